#include "dropsupport.h"

#include "coledata.h"
#include "mainwindowbase.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekitemcontainer.h"
#include "veklogger.h"
#include "vekvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QUuid>
#include <QtConcurrent>

#include <sys/stat.h>
#include <unistd.h>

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

namespace {

bool isPlainEntry(const QString &path, struct stat &info)
{
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISLNK(info.st_mode);
}

// The files of a moved folder as adding sees them: no hidden entries.
void removeMovedFolder(const QString &folder)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::DirsLast);
    for (const QFileInfo &entry : entries) {
        struct stat info = {};
        if (!isPlainEntry(entry.absoluteFilePath(), info))
            continue;
        if (S_ISDIR(info.st_mode))
            removeMovedFolder(entry.absoluteFilePath());
        else if (S_ISREG(info.st_mode) && ::unlink(QFile::encodeName(entry.absoluteFilePath()).constData()) != 0)
            VEKLOG(VEKLogger::Warning) << "a moved file could not be deleted";
    }
    // Fails, as it should, while something skipped is still inside.
    ::rmdir(QFile::encodeName(folder).constData());
}

} // namespace

QFuture<void> removeMovedSources(const QStringList &paths)
{
    return QtConcurrent::run([paths]() {
        for (const QString &path : paths) {
            struct stat info = {};
            if (!isPlainEntry(path, info))
                continue;
            if (S_ISDIR(info.st_mode))
                removeMovedFolder(path);
            else if (::unlink(QFile::encodeName(path).constData()) != 0)
                VEKLOG(VEKLogger::Warning) << "a moved file could not be deleted";
        }
    });
}

bool removeMovedSourcesIfAgreed(MainWindowBase *window, bool complete, const QStringList &added)
{
    if (!complete || added.isEmpty() || window->isLocked() || !window->confirmFileDelete())
        return false;
    removeMovedSources(added);
    return true;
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

int removeVaultItems(const VaultItemRefs &refs, MainWindowBase *window)
{
    int removed = 0;
    QPointer<VEKItemContainer> lastParent;
    for (const VaultItemRef &ref : refs) {
        if (window && window->isLocked())
            break;
        try {
            LockedItemRef locked(ref, true);
            if (!locked.item() || !locked.parent()) {
                VEKLOG(VEKLogger::Info) << "an item to remove is gone or is a vault; left alone";
                continue;
            }
            VEKItemContainer *parent = locked.parent();
            forgetShownItems(parent);
            const bool gone = parent->removeItem_imp(locked.item()->getName());
            forgetShownItems(parent);
            if (!gone)
                continue;
            ++removed;
            lastParent = parent;
            VEKItem *vault = nullptr;
            if (getVault(parent, vault) == 0)
                static_cast<VEKVault *>(vault)->setSaveNeeded();
            if (window)
                window->commitContainerChange(parent);
        } catch (const VEKException &error) {
            if (window) {
                window->showMessage(MainWindowBase::WarningIcon, messageTitle(window), error.message(),
                                    { QCoreApplication::translate("MainWindowClass", "OK") });
            } else {
                VEKLOG(VEKLogger::Error) << "removing a delivered item failed:" << error.message();
            }
        }
    }
    if (window && removed > 0 && !window->isLocked()) {
        VEKItemContainer *shown = VEKFileSystemModel::getInstance()->container();
        window->showContainer(shown ? shown : lastParent.data());
        window->selectCurrentDirViewItem();
    }
    return removed;
}

QString messageTitle(const QWidget *window)
{
    if (window && !window->windowTitle().isEmpty())
        return window->windowTitle();
    return QCoreApplication::applicationName() + QChar(0x2122);
}
