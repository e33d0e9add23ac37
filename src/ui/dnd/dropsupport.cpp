#include "dropsupport.h"

#include "coledata.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QUuid>


QString localPathOfUrl(const QUrl &url)
{
    if (!url.isLocalFile())
        return QString();
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return QString();
    const QString path = url.toLocalFile();
    return path.startsWith(QLatin1Char('/')) ? path : QString();
}

QStringList localPathsOf(const QMimeData *mime)
{
    // Asking our own data object for URLs would decrypt its items.
    if (!mime || COLEData::ownData(mime) || !mime->hasUrls())
        return {};
    QStringList paths;
    for (const QUrl &url : mime->urls()) {
        const QString path = localPathOfUrl(url);
        if (path.isEmpty())
            return {};
        paths << path;
    }
    return paths;
}

QStringList ownItemPaths(const QMimeData *mime)
{
    const COLEData *own = COLEData::ownData(mime);
    if (!own || !own->hasFormat(COLEData::itemFormat()))
        return {};
    return COLEData::decodePaths(own->data(COLEData::itemFormat()));
}

bool isFileManagerCut(const QMimeData *mime)
{
    if (!mime || COLEData::ownData(mime))
        return false;
    const QByteArray gnome = mime->data(QStringLiteral("x-special/gnome-copied-files"));
    if (gnome.split('\n').value(0).trimmed() == "cut")
        return true;
    return mime->data(QStringLiteral("application/x-kde-cutselection")).trimmed() == "1";
}

bool isInsideAny(const QString &path, const QStringList &roots)
{
    for (QString root : roots) {
        while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
            root.chop(1);
        if (path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool isFolderWritable(const QFileInfo &entry)
{
    if (!entry.isDir())
        return false;
    QDir folder(entry.absoluteFilePath());
    const QString probe = QUuid::createUuid().toString();
    if (!folder.mkdir(probe))
        return false;
    folder.rmdir(probe);
    return true;
}

bool WritableProbeCache::isWritable(const QFileInfo &entry)
{
    const QString key = entry.absoluteFilePath();
    auto it = m_answers.constFind(key);
    if (it != m_answers.constEnd())
        return it.value();
    const bool writable = isFolderWritable(entry);
    m_answers.insert(key, writable);
    return writable;
}

void forgetShownItems(VEKItemContainer *container)
{
    VEKFileSystemModel::getInstance()->forgetItems(container);
    VEKFileSystemTreeModel::getInstance()->forgetItems(container);
}

void forgetShownItems(const QString &containerPath)
{
    VEKItem *item = VEKFileSystem::getInstance()->findContainer(containerPath);
    if (item && item->className() != VEKItem::FileClass)
        forgetShownItems(static_cast<VEKItemContainer *>(item));
}

QString messageTitle(const QWidget *window)
{
    if (window && !window->windowTitle().isEmpty())
        return window->windowTitle();
    return QCoreApplication::applicationName() + QChar(0x2122);
}
