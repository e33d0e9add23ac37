#ifndef MULTILINEBUTTON_H
#define MULTILINEBUTTON_H

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// A flat push button with an icon on the left and lines of text on the right: a bold main
// line and an italic line below it.
class MultiLineButton : public QPushButton
{
    Q_OBJECT

public:
    MultiLineButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

    // The main line; the button's own text stays empty.
    virtual void setText(const QString &text);
    void setSubText(const QString &text);

    QString mainText() const { return m_mainLabel.text(); }
    QString subText() const { return m_subLabel.text(); }

private:
    QGridLayout m_layout;
    QLabel m_iconLabel;
    QLabel m_topLabel;
    QLabel m_mainLabel;
    QLabel m_subLabel;
};

#endif // MULTILINEBUTTON_H
