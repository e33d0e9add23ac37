#ifndef RESTOTEITEMDIALOG_H
#define RESTOTEITEMDIALOG_H

#include <QDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPair>

#include <atomic>
#include <memory>

class QTreeWidgetItem;
class VEKItem;
class VEKVault;

namespace Ui {
class RestoteItemDialog;
}

// Puts an earlier revision of one vault file back in place of its data file. Revisions are
// looked for beside the data file (format 3 on) and in the "archive" folder of the vault's
// backups. The copy runs on a pool thread into a temporary beside the data file, which
// replaces the data file only when complete; the item is write-locked meanwhile.
class RestoteItemDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RestoteItemDialog(QWidget *parent);
    ~RestoteItemDialog() override;

    // The file and its own vault (vault is only a hint: the item's vault is taken).
    void fillRevisions(VEKVault *vault, VEKItem *item);

    // A copy is running.
    bool isRestoring() const { return copyWatcher.isRunning(); }
    // Stops a running copy (the data file stays as it was) and closes the dialog once it has.
    void stop();

signals:
    // A running copy has ended, done or not.
    void restoreEnded();

public slots:
    void reject() override;

private slots:
    void on_btnCancel_clicked();
    void on_btnRestore_clicked();
    void restoreItemClicked(QTreeWidgetItem *item, int currentItem);
    void copyFinished();

protected:
    void changeEvent(QEvent *event) override;

private:
    void addRow(const QFileInfo &entry, int revision);

    Ui::RestoteItemDialog *ui;
    QString dataFilePath;
    VEKItem *item = nullptr;
    VEKVault *vault = nullptr;
    QFutureWatcher<QPair<int, QString>> copyWatcher;
    std::shared_ptr<std::atomic<bool>> cancelFlag;
    bool stopRequested = false;
};

#endif // RESTOTEITEMDIALOG_H
