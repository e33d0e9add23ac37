#include "linkopener.h"

#include "fileopener.h"
#include "vekmessagebox.h"

#include <QDesktopServices>
#include <QLabel>

bool LinkOpener::open(QWidget *parent, const QUrl &url)
{
    if (tryOpen(url))
        return true;
    tellNoBrowser(parent, url);
    return false;
}

bool LinkOpener::tryOpen(const QUrl &url)
{
    FileOpener *opener = FileOpener::instance();
    return opener ? opener->openUrl(url) : QDesktopServices::openUrl(url);
}

void LinkOpener::tellNoBrowser(QWidget *parent, const QUrl &url)
{
    VEKMessageBox box(QMessageBox::Information, QStringLiteral("Lockora") + QChar(0x2122),
                      tr("There is no web browser on this computer to open the page. Its address is:\n%1")
                          .arg(url.toString()),
                      QMessageBox::Ok, parent);
    // The address is there to be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

void LinkOpener::connectLabel(QLabel *label)
{
    label->setOpenExternalLinks(false);
    connect(label, &QLabel::linkActivated, label, [label](const QString &link) {
        open(label->window(), QUrl(link, QUrl::StrictMode));
    });
}
