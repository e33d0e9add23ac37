#ifndef VEKVAULTPROPERTY_H
#define VEKVAULTPROPERTY_H

#include "vekdialog.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class VEKVault;
class VEKVaultRepair;

namespace Ui {
class VekVaultProperty;
}

// The properties of one vault: what it is, its own password, the repair, the upgrade, and
// its synchronisation peers.
class VekVaultProperty : public VEKDialog
{
    Q_OBJECT

public:
    // Work the dialog hands its runner.
    struct Work
    {
        QString what;              // the wait's name for it
        std::function<int()> run;  // runs off the GUI thread and holds copies of all it uses
        std::function<void()> stop = {}; // asks run to stop
        QWidget *shownBy = nullptr; // the dialog that shows the wait, if any
        // The work reports its progress through workProgressed(): its wait gives up on it only
        // when it makes none for the bound, not when it takes longer in all.
        bool reportsProgress = false;
        // For work that outlived its wait: what the user is told then (empty: that it goes on
        // in the background), and the text of its result once it has ended (no text: nothing
        // to tell). Neither reaches into the dialog.
        QString cutOff = {};
        std::function<QString(int result)> outcome = {};
    };
    // Runs work off the GUI thread and waits for it, bounded; the window hands in its one wait.
    // Gives the work's result, or nothing when it did not end in time: then it has been told to
    // stop, goes on by itself, and the user has been told. Without a runner the work runs where
    // it is called.
    using Runner = std::function<std::optional<int>(const Work &work)>;

    explicit VekVaultProperty(QWidget *mainWindow);
    ~VekVaultProperty() override;

    void setSettingsFile(const QString &path);
    // The drive's key derivation, for the vault's own password.
    void setKeyDerivation(int iterations, const QByteArray &salt);
    void setRunner(const Runner &value) { runner = value; }
    // Fills both pages; once per dialog.
    void setVault(VEKVault *vault);
    // The password and the upgrade are offered only for a vault whose key opens its index:
    // the key of any other would be wrapped over the real key-chain entry.
    bool keyActionsOffered() const { return keyOpensIndex; }
    // Empty when the folder may be a peer, else why not: it is, holds or lies in a vault or the
    // settings folder. The overlap with other peers is checked as the peer is added.
    QString peerFolderRefusal(const QString &folder) const;

signals:
    void syncNow(QList<VEKVault *> &vaultList);
    void repairProgress(QString name);
    void repairDone();
    // The running work has moved on (see Work::reportsProgress).
    void workProgressed();

public slots:
    void on_btnRepair_clicked();

private slots:
    void on_btnClose_clicked();
    void on_btnadd_clicked();
    void on_btnRemove_clicked();
    void on_btnCopyKey_clicked();
    void on_btnSyncNow_clicked();
    void on_btnUpgrade_clicked();
    void cancel_repair();

private:
    std::optional<int> runWork(const Work &work);
    void showFailure(const QString &text);
    static QString repairFailure(int result, const QString &failure);
    void appendPeerRow(const QString &host, const QString &diskFolder, const QString &vaultFolder);

    Ui::VekVaultProperty *ui;
    bool cancelled = false;
    VEKVault *vault = nullptr;
    QWidget *mainWindow;
    QString settingsFile;
    int iterations = 0;
    QByteArray salt;
    Runner runner;
    bool keyOpensIndex = false;
    std::weak_ptr<VEKVaultRepair> runningRepair;
};

#endif // VEKVAULTPROPERTY_H
