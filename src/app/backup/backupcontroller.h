#ifndef BACKUPCONTROLLER_H
#define BACKUPCONTROLLER_H

#include "restorewizard.h"

#include <QFuture>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class Backup;
class MainWindow;
class QProgressDialog;
class VEKItemContainer;
class VEKVault;

// The window's backup and restore commands: a backup of the current vault on the pool behind
// its progress dialog, the restore wizard and the revision dialog. A running copy is one of the
// window's running commands: the lock cancels it and waits for it (a cancelled restore rolls
// back), drive events wait meanwhile and the idle lock is held off.
class BackupController : public QObject
{
    Q_OBJECT

public:
    explicit BackupController(MainWindow *window);

    void backupVault();
    void backupAllVaults();
    void restoreVault();
    void restoreItem();
    // After the wizard restored a vault and was closed with Close.
    void updateRestore();


public slots:
    void backupVaultProgress(qint64 value);

private:
    QString productTitle() const;
    VEKVault *vaultToBackUp();
    QProgressDialog *showProgress(Backup *engine);
    void waitForCopy(const QFuture<int> &future, Backup *engine, const QString &name);
    void inform(const QString &text);
    void warn(const QString &text);
    // The bytes still to come of a running backup stop moving for this long: it counts as hung.
    static constexpr int StallMs = 120000;

    MainWindow *m_window;
    qint64 m_done = 0;
    qint64 m_total = 0;
    QPointer<QProgressDialog> m_progress;
};

#endif // BACKUPCONTROLLER_H
