#include "transferfolder.h"

#include "dropsupport.h"
#include "fileutils.h"
#include "mainwindowbase.h"
#include "vekmessagebox.h"
#include "veklogger.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QUuid>
#include <QtConcurrent>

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

// Waits for the future while the GUI thread takes events.
template <typename T>
void waitTakingEvents(const QFuture<T> &future)
{
    if (future.isFinished())
        return;
    QFutureWatcher<T> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (!future.isFinished())
        loop.exec();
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
    if (!filled) {
        transfer->end();
        transfer->deleteLater();
        return nullptr;
    }
    return transfer;
}

bool TransferFolder::fill(const VaultItemRefs &refs)
{
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    const QString folder = m_folder;
    std::atomic<bool> *cancel = &m_cancel;
    m_future = QtConcurrent::run([refs, folder, cancel, &done, &total]() {
        total = ItemExtractor::totalSize(refs);
        ItemExtractor extractor(cancel);
        extractor.setProgress([&done](qint64 bytes) { done = bytes; });
        return extractor.extract(refs, folder);
    });

    // Shown only when the decryption takes more than a second.
    QProgressDialog progress(QCoreApplication::translate("TransferFolder", "Decrypting items..."),
                             QCoreApplication::translate("MainWindowClass", "Cancel"), 0, 1000, m_window);
    progress.setWindowTitle(messageTitle(m_window));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    connect(&progress, &QProgressDialog::canceled, this, [this]() { m_cancel = true; });
    QTimer tick;
    connect(&tick, &QTimer::timeout, &progress, [&]() {
        const qint64 all = total;
        progress.setValue(all > 0 ? int(qMin<qint64>(1000, done * 1000 / all)) : 0);
    });
    tick.start(100);
    waitTakingEvents(m_future);
    tick.stop();
    // Closing the dialog reports a cancel of its own.
    progress.disconnect(this);
    progress.close();

    const QVector<ItemExtractor::Entry> entries = m_future.result();
    if (m_ended)
        return false;
    for (const ItemExtractor::Entry &entry : entries) {
        if (entry.complete)
            m_entries << entry;
    }
    reportFailures(entries, m_cancel);
    return !m_cancel && !m_entries.isEmpty();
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
    if (m_ended)
        return;
    m_ended = true;
    m_cancel = true;
    // Before the wipe, which would otherwise look like a delivery.
    stopWatching();
    registry().removeAll(this);
    waitTakingEvents(m_future);
    if (entryExists(m_folder) && !FileUtils::removeDir(m_folder, true))
        VEKLOG(VEKLogger::Error) << "a transfer folder could not be wiped completely";
    // While filling, create() is still on the stack and deletes it afterwards.
    if (!m_filling)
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
