#ifndef COLEDATA_H
#define COLEDATA_H

#include "mainwindowbase.h"
#include "transferfolder.h"
#include "vaultitemref.h"

#include <QMimeData>
#include <QPointer>

class VEKItem;

// Vault items on their way out of a view: dragged, copied or cut. It holds the items' paths
// and ids, never pointers, and offers per mode:
//   drag: "application/x-vekitem" and "text/uri-list";
//   copy: the Copy format, "text/uri-list" and "x-special/gnome-copied-files" ("copy");
//   cut:  the Cut format, "text/uri-list", "x-special/gnome-copied-files" ("cut") and
//         "application/x-kde-cutselection" ("1").
// The path formats carry the item paths joined by "|" as UTF-16 with a byte-order mark.
// They mean something only inside this process: readers take them from our own object
// (ownData), never from another program.
//
// File URLs are made on the first request: the items are decrypted into a transfer folder
// (TransferFolder) and the answer names its top-level entries. Our own views read the path
// format first and so never decrypt anything.
class COLEData : public QMimeData
{
    Q_OBJECT

public:
    enum Mode { CopyMode = 0, CutMode = 1, DragMode = 2 };

    // cut: delivering the items moves them out of the vault.
    explicit COLEData(bool cut);
    ~COLEData() override;

    // Takes the selected top-level items. False, and nothing taken, when a name holds "|",
    // which the path format cannot carry; refusedName then gets it.
    bool setItems(const QList<VEKItem *> &items, QString *refusedName = nullptr);
    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }
    bool isCut() const { return m_cut; }
    // For messages, and for the refresh after a delivered cut or move.
    void setMainWindow(MainWindowBase *window) { m_window = window; }

    VaultItemRefs items() const { return m_items; }
    QStringList itemPaths() const;
    // The transfer folder once URLs were asked for, else null.
    TransferFolder *transfer() const { return m_transfer; }

    // A drag ended with a move: the items leave the vault once the receiver took them away.
    void finishMove();

    QStringList formats() const override;

    static QString itemFormat();
    static QString copyFormat();
    static QString cutFormat();
    // FF FE, then the paths joined by "|" in UTF-16 little-endian; no terminator.
    static QByteArray encodePaths(const QStringList &paths);
    // The paths of such bytes (empty parts kept); empty for bytes without the byte-order mark.
    static QStringList decodePaths(const QByteArray &bytes);
    // The message for an item whose name the path format cannot carry.
    static QString refusedNameText(const QString &name);

    // Our own data object behind the data, or null for data of any other origin.
    static const COLEData *ownData(const QMimeData *mime);
    // Our data object on the clipboard, or null.
    static const COLEData *fromClipboard();
    // Lock, quit and start-up: clears the clipboard when it holds our object (once its answer
    // to another program is over, when it is giving one), ends pending deliveries and wipes
    // the transfer folders.
    static void endTransfers();

protected:
    QVariant retrieveData(const QString &mimeType, QVariant::Type type) const override;

private:
    QList<QUrl> transferUrls() const;

    bool m_cut;
    int m_mode = DragMode;
    VaultItemRefs m_items;
    QPointer<MainWindowBase> m_window;
    mutable QPointer<TransferFolder> m_transfer;
    mutable bool m_transferTried = false;
    // Inside retrieveData, which may wait for a decryption: a clear of the clipboard then waits
    // until it returned, so the object is never freed under its own call.
    mutable int m_retrieving = 0;
    mutable bool m_clearPending = false;
};

#endif // COLEDATA_H
