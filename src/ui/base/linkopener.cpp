#include "linkopener.h"

#include "fileopener.h"
#include "vekmessagebox.h"

#include <QDesktopServices>
#include <QLabel>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

LinkOpener::Wait &installedWait()
{
    static LinkOpener::Wait wait;
    return wait;
}

} // namespace

void LinkOpener::setWait(const Wait &wait)
{
    installedWait() = wait;
}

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
    // Qt's own services answer at once and belong to the GUI thread.
    if (!opener)
        return QDesktopServices::openUrl(url);
    const Wait &wait = installedWait();
    if (!wait)
        return opener->openUrl(url);
    const QFuture<bool> answer = QtConcurrent::run(QThreadPool::globalInstance(), [opener, url] {
        return opener->openUrl(url);
    });
    return wait(answer).value_or(false);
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
