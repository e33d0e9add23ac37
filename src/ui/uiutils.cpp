#include "uiutils.h"

#include "iconprovider.h"
#include "uiresources.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>

namespace {
const char *const syncImage = ":/res/refresh_32.png";
}

QIcon UiUtils::syncIcon(int pending)
{
    ensureUiResources();
    const QString path = QString::fromLatin1(syncImage);
    return pending > 0 ? IconProvider::getBadgeIcon(path, quint32(pending)) : QIcon(path);
}

QString UiUtils::syncToolTip(int pending)
{
    if (pending > 0)
        return QCoreApplication::translate("Utils", "There are %n file(s) to be synchronized.", nullptr, pending);
    return QCoreApplication::translate("Utils", "Start synchronizing files now.");
}

void UiUtils::getSyncIcon(QAction *action, int pending)
{
    action->setIcon(syncIcon(pending));
    action->setToolTip(syncToolTip(pending));
}

void UiUtils::getSyncIcon(QAbstractButton *button, int pending)
{
    button->setIcon(syncIcon(pending));
    button->setToolTip(syncToolTip(pending));
}
