#ifndef TRANSFERFOLDER_H
#define TRANSFERFOLDER_H

#include "itemextractor.h"
#include "mainwindowbase.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <memory>

class QFileSystemWatcher;
class QMimeData;

// Decrypted copies of vault items that another program (the file manager) takes: a new folder
// inside the private temporary folder, one entry per item. After a cut, or a drag that ended
// with a move, an item leaves the vault only once its entry is gone from the folder: the
// receiver moved it away. Entries still there mean nothing was delivered.
//
// Every transfer lives until delivery, or until lock, quit or start-up end them all; the
// folder is then wiped. Watching stops before that, so our own clean-up never counts as a
// delivery.
class TransferFolder : public QObject
{
    Q_OBJECT

public:
    // Decrypts the items through the window (MainWindowBase::extractForTransfer). Null when there is no temporary folder, the window is locked, the user
    // cancelled or no entry came out whole; entries that failed are named in one message.
    // owner is the data object that asked; a delivery clears the clipboard when it still
    // holds it.
    static TransferFolder *create(const VaultItemRefs &refs, MainWindowBase *window, const QMimeData *owner);

    // Ends every transfer and wipes its folder, and every folder a former run left behind.
    static void endAll();
    // The transfers not ended yet.
    static QList<TransferFolder *> all();

    QString folder() const { return m_folder; }
    // The complete top-level entries, in the order of the items.
    QStringList localPaths() const;
    QList<QUrl> urls() const;
    // The items of the complete entries.
    VaultItemRefs items() const;

    // Starts watching for the delivery (once; a delivery that already happened counts at once).
    void awaitDelivery();
    bool isAwaitingDelivery() const { return m_watcher != nullptr; }

signals:
    // Every entry was taken away and the items left the vault.
    void delivered();

private slots:
    void checkDelivery();

private:
    TransferFolder(const QString &folder, MainWindowBase *window, const QMimeData *owner);

    bool fill(const VaultItemRefs &refs);
    void reportFailures(const QVector<ItemExtractor::Entry> &entries, bool cancelled) const;
    void stopWatching();
    void end();

    QString m_folder;
    QPointer<MainWindowBase> m_window;
    QPointer<const QMimeData> m_owner;
    QVector<ItemExtractor::Entry> m_entries;
    QFileSystemWatcher *m_watcher = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancel = std::make_shared<std::atomic<bool>>(false);
    bool m_ended = false;
    bool m_filling = false;
    bool m_wiped = false;
};

#endif // TRANSFERFOLDER_H
