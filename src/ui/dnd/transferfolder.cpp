#include "transferfolder.h"

#include "dropsupport.h"
#include "fileutils.h"
#include "mainwindowbase.h"
#include "vekmessagebox.h"
#include "veklogger.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QMimeData>
#include <QUuid>

#include <sys/stat.h>

using Hollin::FileUtils;

namespace {

const char folderPrefix[] = "transfer-";

QList<TransferFolder *> &registry()
{
    static QList<TransferFolder *> transfers; // GUI thread only
    return transfers;
}

bool entryExists(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

TransferFolder::TransferFolder(const QString &folder, MainWindowBase *window, const QMimeData *owner)
    : QObject(QCoreApplication::instance())
    , m_folder(folder)
    , m_window(window)
    , m_owner(owner)
{
    registry() << this;
}

TransferFolder *TransferFolder::create(const VaultItemRefs &refs, MainWindowBase *window, const QMimeData *owner)
{
    const QString temp = FileUtils::tempPath();
    if (temp.isEmpty() || refs.isEmpty() || (window && window->isLocked()))
        return nullptr;
    const QString folder = temp + QLatin1Char('/') + QLatin1String(folderPrefix)
        + QUuid::createUuid().toString(QUuid::Id128);
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0) {
        VEKLOG(VEKLogger::Error) << "the transfer folder could not be created";
        return nullptr;
    }
    auto *transfer = new TransferFolder(folder, window, owner);
    transfer->m_filling = true;
    const bool filled = transfer->fill(refs);
    transfer->m_filling = false;
    if (!filled || transfer->m_ended) {
        transfer->end();
        return nullptr;
    }
    return transfer;
}

bool TransferFolder::fill(const VaultItemRefs &refs)
{
    if (!m_window)
        return false;
    const QVector<ItemExtractor::Entry> entries = m_window->extractForTransfer(refs, m_folder, m_cancel);
    if (m_ended)
        return false;
    for (const ItemExtractor::Entry &entry : entries) {
        if (entry.complete)
            m_entries << entry;
    }
    reportFailures(entries, *m_cancel);
    return !*m_cancel && !m_entries.isEmpty();
}

void TransferFolder::reportFailures(const QVector<ItemExtractor::Entry> &entries, bool cancelled) const
{
    if (cancelled)
        return;
    QStringList errors;
    for (const ItemExtractor::Entry &entry : entries) {
        if (!entry.complete)
            errors << entry.error;
    }
    if (errors.isEmpty())
        return;
    const QString text = QCoreApplication::translate("TransferFolder", "Some items could not be handed over:")
        + QLatin1Char('\n') + errors.join(QLatin1Char('\n'));
    const QString ok = QCoreApplication::translate("MainWindowClass", "OK");
    if (m_window)
        m_window->showMessage(MainWindowBase::WarningIcon, messageTitle(m_window), text, { ok });
    else
        VEKMessageBox::show(nullptr, QMessageBox::Warning, messageTitle(nullptr), text);
}

QStringList TransferFolder::localPaths() const
{
    QStringList paths;
    for (const ItemExtractor::Entry &entry : m_entries)
        paths << entry.localPath;
    return paths;
}

QList<QUrl> TransferFolder::urls() const
{
    QList<QUrl> urls;
    for (const ItemExtractor::Entry &entry : m_entries)
        urls << QUrl::fromLocalFile(entry.localPath);
    return urls;
}

VaultItemRefs TransferFolder::items() const
{
    VaultItemRefs refs;
    for (const ItemExtractor::Entry &entry : m_entries)
        refs << entry.ref;
    return refs;
}

void TransferFolder::awaitDelivery()
{
    if (m_ended || m_watcher)
        return;
    // An entry of a name taken before lies one level down: its folder is watched too.
    QStringList folders{ m_folder };
    for (const ItemExtractor::Entry &entry : qAsConst(m_entries))
        folders << QFileInfo(entry.localPath).absolutePath();
    folders.removeDuplicates();
    m_watcher = new QFileSystemWatcher(folders, this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &TransferFolder::checkDelivery);
    checkDelivery();
}

void TransferFolder::checkDelivery()
{
    if (m_ended || !m_watcher)
        return;
    for (const ItemExtractor::Entry &entry : qAsConst(m_entries)) {
        if (entryExists(entry.localPath))
            return;
    }
    stopWatching();
    VEKLOG(VEKLogger::Info) << "the receiver took every transferred item; they leave the vault";
    // The window takes events while it commits; a lock then may end this transfer.
    const QPointer<TransferFolder> self(this);
    if (m_window)
        m_window->removeVaultItems(items());
    if (!self)
        return;
    if (m_owner && qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        && QGuiApplication::clipboard()->mimeData() == m_owner)
        QGuiApplication::clipboard()->clear();
    emit delivered();
    end();
}

void TransferFolder::stopWatching()
{
    if (!m_watcher)
        return;
    // Called from the watcher's own signal too: it must outlive the notice it is sending.
    m_watcher->disconnect(this);
    m_watcher->deleteLater();
    m_watcher = nullptr;
}

void TransferFolder::end()
{
    if (!m_ended) {
        m_ended = true;
        *m_cancel = true;
        // Before the wipe, which would otherwise look like a delivery.
        stopWatching();
        registry().removeAll(this);
    }
    // While filling, create() is still on the stack: it ends the transfer once the fill is over.
    if (m_filling || m_wiped)
        return;
    m_wiped = true;
    if (entryExists(m_folder) && !FileUtils::removeDir(m_folder, true))
        VEKLOG(VEKLogger::Error) << "a transfer folder could not be wiped completely";
    deleteLater();
}

QList<TransferFolder *> TransferFolder::all()
{
    return registry();
}

void TransferFolder::endAll()
{
    const QList<TransferFolder *> transfers = registry();
    for (TransferFolder *transfer : transfers)
        transfer->end();
    // What a run that ended without its clean-up left behind.
    const QString temp = FileUtils::tempPath();
    if (temp.isEmpty())
        return;
    const QFileInfoList leftovers = QDir(temp).entryInfoList(
        { QLatin1String(folderPrefix) + QLatin1Char('*') }, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &leftover : leftovers)
        FileUtils::removeDir(leftover.absoluteFilePath(), true);
}
