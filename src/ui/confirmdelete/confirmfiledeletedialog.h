#ifndef CONFIRMFILEDELETEDIALOG_H
#define CONFIRMFILEDELETEDIALOG_H

#include "vekdialog.h"

#include <functional>
#include <memory>

namespace Ui {
class ConfirmFileDeleteDialog;
}

// Asks before the originals of a move are deleted, and offers to stop asking ("DoNotAsk").
class ConfirmFileDeleteDialog : public VEKDialog
{
    Q_OBJECT

public:
    explicit ConfirmFileDeleteDialog(QWidget *mainWindow);
    ~ConfirmFileDeleteDialog() override;

    bool isDoNotAskChecked() const;
    // Stores "DoNotAsk" true and writes the settings file at once.
    void saveDoNotAsk();

    // The whole question as the main window asks it: yes at once while "DoNotAsk" is set;
    // otherwise the dialog, titled for the program, whose Yes answers yes (remembering the
    // ticked box) and whose No, Escape, close or lock answer no (the box then counts for
    // nothing). prepare runs before the dialog does; the main window connects its lock to the
    // dialog's reject there. The idle timer is left alone: this question does not restart it.
    static bool confirm(QWidget *mainWindow, const std::function<void(ConfirmFileDeleteDialog *)> &prepare = {});

private slots:
    void on_btnYes_clicked();
    void on_btnNo_clicked();

private:
    std::unique_ptr<Ui::ConfirmFileDeleteDialog> ui;
};

#endif // CONFIRMFILEDELETEDIALOG_H
