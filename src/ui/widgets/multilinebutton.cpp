#include "multilinebutton.h"

MultiLineButton::MultiLineButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(parent)
{
    // Clicks on the picture reach the button.
    m_iconLabel.setEnabled(false);

    QFont mainFont = font();
    mainFont.setPointSize(8);
    mainFont.setWeight(QFont::Bold);
    QFont italicFont = font();
    italicFont.setPointSize(8);
    italicFont.setItalic(true);
    for (QLabel *label : {&m_topLabel, &m_mainLabel, &m_subLabel}) {
        label->setStyleSheet(QStringLiteral("color:white;"));
        label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
        label->setFont(label == &m_mainLabel ? mainFont : italicFont);
    }

    m_layout.addWidget(&m_iconLabel, 0, 0, 3, 1);
    m_layout.addWidget(&m_topLabel, 0, 1);
    m_layout.addWidget(&m_mainLabel, 1, 1);
    m_layout.addWidget(&m_subLabel, 2, 1);
    m_layout.setContentsMargins(0, 0, 0, 0);
    m_layout.setSpacing(0);
    setLayout(&m_layout);

    setFlat(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    setStyleSheet(QStringLiteral("QPushButton:pressed{ background-color: transparent; }"));

    m_mainLabel.setText(text);
    const QList<QSize> sizes = icon.availableSizes();
    if (!sizes.isEmpty()) {
        QPixmap pixmap = icon.pixmap(sizes.last());
        pixmap.setDevicePixelRatio(sizes.size());
        m_iconLabel.setPixmap(pixmap);
    }
}

void MultiLineButton::setText(const QString &text)
{
    m_mainLabel.setText(text);
}

void MultiLineButton::setSubText(const QString &text)
{
    m_subLabel.setText(text);
}
