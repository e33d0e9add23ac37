#ifndef VEKSYNCPROGRESSDIALOG_H
#define VEKSYNCPROGRESSDIALOG_H

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class VEKMessageBox;
class VEKVault;

namespace Ui {
class VEKSyncProgressDialog;
}

// The log, progress bar and Cancel button of a synchronisation of one or more vaults, and the
// questions about the deletions a run found. A repair shows its progress in it too (repair
// mode, no progress bar).
class VEKSyncProgressDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Removal { Removed, Busy, Failed };
    // Removes an item at a path inside the vault without waiting: Busy when its folder is in
    // use (a save writes it), and the dialog tries again until the engine's lock time-out.
    using VaultRemover = std::function<Removal(VEKVault *vault, const QString &path)>;

    VEKSyncProgressDialog(QWidget *parent, int vaultCount);
    ~VEKSyncProgressDialog() override;

    void setOperationTitle(const QString &title);
    // Repair mode: what the completion message tells besides the success (empty: nothing).
    void setRepairReport(const QString &report) { repairReport = report; }
    // Whoever shows vault items removes them, so the views let go first. Without one the
    // vault removes the item itself.
    void setVaultRemover(const VaultRemover &remover) { vaultRemover = remover; }
    int finishedCount() const { return finished; }
    // Cancelled, locked or closed: no more questions, no completion message.
    bool isStopped() const { return stopped; }

signals:
    void cancelRepair();
    void on_Cancel();
    // The questions of one deletion report are answered and carried out.
    void deletionsDone();
    // An offered path (inVault: of the report's vault list) was deleted, or stays where it
    // is by the user's answer (or, a folder, for what stays in it). A deletion stopped before
    // its answer settles nothing.
    void deletionSettled(const QString &path, bool inVault, bool deleted);

public slots:
    void addSyncProgress(QString name);
    void progressComplete();
    // A vault's run ended with its result (0: every peer handled).
    void vaultFinished(VEKVault *vault, int result);
    void updateProgress(int value);
    void syncRemoveItem(VEKVault *v, qlonglong totalSize, QStringList fromVault, QStringList fromDisk);

private slots:
    void on_btnCancel_clicked();

private:
    enum Answer { Keep, Delete, Unanswered };
    enum Side { FromVault, FromComputer };
    struct Remember
    {
        bool on = false;
        Answer last = Keep;
    };
    // One deletion report, asked item by item.
    struct Report
    {
        VEKVault *vault;
        qint64 totalSize;
        QStringList fromVault;
        QStringList fromDisk;
        int next = 0; // over fromVault, then fromDisk
        Remember vaultAnswers;
        Remember diskAnswers;
    };
    // A vault deletion answered while its folder was in use.
    struct Pending
    {
        VEKVault *vault;
        QString path;
        qint64 since; // VEKClock
    };

    void updateCounter();
    Answer ask(const QString &path, Side side, bool folder, Remember &remember);
    void stop();
    void advance(qint64 size, qint64 totalSize);
    // Asks on through the reports; it pauses while a deletion below the next folder waits.
    void proceed();
    void endReport(const Report &report);
    bool pendingBelow(const QString &folder) const;
    // False while the item is in use (a copy into its folder): it is looked at again later.
    [[nodiscard]] bool removeFromVault(VEKVault *vault, const QString &path, Remember &remember, qint64 totalSize);
    void removeFromDisk(VEKVault *vault, const QString &path, Remember &remember, qint64 totalSize);
    Removal removeVaultItem(VEKVault *vault, const QString &path);
    void removed(VEKVault *vault, const QString &path, Removal result);
    void retryPending();

    Ui::VEKSyncProgressDialog *ui;
    int mode = 1; // 1 synchronisation, 0 repair
    QString repairReport;
    int vaultCount = 0;
    int finished = 0;
    int failed = 0; // vaults whose run did not handle every peer
    bool stopped = false;
    QPointer<VEKMessageBox> question; // the deletion question open now
    VaultRemover vaultRemover;
    std::deque<Report> reports; // the first is asked; references stay valid as more come
    bool asking = false;
    std::deque<Pending> pending;
    bool retrying = false;
    QTimer retryTimer;
    qint64 lookBusySince = -1; // VEKClock: the next vault item to ask about has been in use since
};

#endif // VEKSYNCPROGRESSDIALOG_H
