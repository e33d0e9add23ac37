#ifndef VEKSYNCPROGRESSDIALOG_H
#define VEKSYNCPROGRESSDIALOG_H

#include <QDialog>
#include <QPointer>
#include <QStringList>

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
    // Removes an item at a path inside the vault; true when it went.
    using VaultRemover = std::function<bool(VEKVault *vault, const QString &path)>;

    VEKSyncProgressDialog(QWidget *parent, int vaultCount);
    ~VEKSyncProgressDialog() override;

    void setOperationTitle(const QString &title);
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
    enum Answer { Keep, Delete };
    enum Side { FromVault, FromComputer };
    struct Remember
    {
        bool on = false;
        Answer last = Keep;
    };

    void updateCounter();
    Answer ask(const QString &path, Side side, bool folder, Remember &remember);
    void stop();
    void advance(qint64 size, qint64 totalSize);
    void removeFromVault(VEKVault *vault, const QString &path, Remember &remember, qint64 totalSize);
    void removeFromDisk(VEKVault *vault, const QString &path, Remember &remember, qint64 totalSize);

    Ui::VEKSyncProgressDialog *ui;
    int mode = 1; // 1 synchronisation, 0 repair
    int vaultCount = 0;
    int finished = 0;
    int failed = 0; // vaults whose run did not handle every peer
    bool stopped = false;
    QPointer<VEKMessageBox> question; // the deletion question open now
    VaultRemover vaultRemover;
};

#endif // VEKSYNCPROGRESSDIALOG_H
