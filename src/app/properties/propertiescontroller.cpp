#include "propertiescontroller.h"

#include "devicecontroller.h"
#include "guiwait.h"
#include "mainwindow.h"
#include "processvalues.h"
#include "runningcommand.h"
#include "runningcommands.h"
#include "synccontroller.h"
#include "vaultrefreshcontroller.h"
#include "vekcheck.h"
#include "vekexception.h"
#include "vekfolderproperty.h"
#include "vekitemcontainer.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "vekvault.h"
#include "vekvaultproperty.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QtConcurrent>

namespace {

QString productTitle()
{
    return QStringLiteral("Lockora") + QChar(0x2122);
}

// These boxes' buttons carry a space either side, as the window's own do.
QString padded(const QString &text)
{
    return QStringLiteral(" %1 ").arg(text);
}

} // namespace

PropertiesController::PropertiesController(MainWindow *window) : QObject(window), window(window) {}

void PropertiesController::prepare(VekVaultProperty &dialog)
{
    dialog.setWindowTitle(productTitle() + tr(" - Vault Property"));
    dialog.setSettingsFile(window->settingFilePath);
    dialog.setKeyDerivation(keyIterations, keySalt);
    // One bounded wait: work that outlives it is told to stop and stays one of the running
    // commands, so the stop path waits for it; it holds nothing of the dialog's frame.
    dialog.setRunner([this, &dialog](const VekVaultProperty::Work &work) -> std::optional<int> {
        // The idle lock waits while the vault's work runs, not while the dialog sits open.
        MainWindow::IdleGuard idle(window);
        std::function<void(int)> lateResult;
        if (work.outcome) {
            // Told once the window has settled; a lock or a close meanwhile drops it.
            lateResult = [window = QPointer<MainWindow>(window), outcome = work.outcome](int result) {
                VEKLOG(VEKLogger::Info) << "work past its wait ended:" << result;
                const QString text = outcome(result);
                if (!window || text.isEmpty())
                    return;
                window->commands().defer(window, [window, result, text] {
                    if (window)
                        window->okMessage(result == 0 ? QMessageBox::Information : QMessageBox::Warning, text);
                });
            };
        }
        const std::optional<int> result = window->commands().runBounded(
            work.what, [run = work.run](const std::atomic_bool &) { return run(); }, work.shownBy,
            work.reportsProgress ? GuiWait::progressOf(&dialog, &VekVaultProperty::workProgressed)
                                 : GuiWait::ProgressSource(),
            lateResult);
        if (result)
            return result;
        if (work.stop)
            work.stop();
        VEKMessageBox::show(dialog.isVisible() ? static_cast<QWidget *>(&dialog) : window, QMessageBox::Warning,
                            productTitle(),
                            work.cutOff.isEmpty() ? MainWindow::vaultTaskError(MainWindow::VaultTaskTimedOut)
                                                  : work.cutOff);
        return std::nullopt;
    });
    connect(window, &MainWindow::appLocked, &dialog, &QDialog::reject);
    connect(&dialog, &VekVaultProperty::userAction, window, &MainWindow::userActivity);
}

void PropertiesController::showProperties()
{
    MainWindow::IdleGuard idle(window);
    try {
        const QList<VEKItem *> items = window->selectedItems();
        if (items.size() == 1 && items.first()->className() == VEKItem::FolderClass) {
            VekFolderProperty dialog(window);
            dialog.setWindowTitle(productTitle() + tr(" - Folder Property"));
            connect(window, &MainWindow::appLocked, &dialog, &QDialog::reject);
            connect(&dialog, &VekFolderProperty::userAction, window, &MainWindow::userActivity);
            dialog.setFolder(static_cast<VEKItemContainer *>(items.first()));
            VEKItem *folderVault = nullptr;
            if (getVault(items.first(), folderVault) == 0 && folderVault)
                VaultRefreshController::setDialogFolder(&dialog, static_cast<VEKVault *>(folderVault)->getPhysicalPath());
            window->startTimeOut();
            dialog.exec();
            return;
        }
        VEKItemContainer *container = window->currentContainer();
        VEK_CHECK(container);
        VEKItem *vault = nullptr;
        if (getVault(container, vault) != 0 || !vault) {
            VEKLOG(VEKLogger::Error) << "getVault failed";
            return;
        }
        // The device's vault gets its key from the cloud account first.
        const QUuid id = static_cast<VEKVault *>(vault)->getId();
        if (window->pellmorDevice && !static_cast<VEKVault *>(vault)->isLoaded()
            && (!window->deviceController->unlockForProperties(static_cast<VEKVault *>(vault))
                || !(vault = window->vaultWithId(id))))
            return;
        VekVaultProperty dialog(window);
        prepare(dialog);
        connect(&dialog, &VekVaultProperty::syncNow, window->syncController, &SyncController::syncVaults);
        dialog.setVault(static_cast<VEKVault *>(vault));
        VaultRefreshController::setDialogFolder(&dialog, static_cast<VEKVault *>(vault)->getPhysicalPath());
        // An untouched dialog locks with the window; its activity and its work hold it off.
        window->startTimeOut();
        dialog.exec();
    } catch (const VEKException &e) {
        VEKMessageBox::show(window, QMessageBox::Warning, productTitle(), e.message());
    }
}

bool PropertiesController::repair(VEKVault *vault)
{
    VekVaultProperty dialog(window);
    prepare(dialog);
    dialog.setVault(vault);
    bool cancelled = false;
    RunningCommand command(window->commands(), tr("Repairing the vault"), [&dialog, &cancelled] {
        cancelled = true;
        QMetaObject::invokeMethod(&dialog, "cancel_repair");
    });
    dialog.on_btnRepair_clicked();
    return !cancelled;
}

bool PropertiesController::offerRepair(VEKVault *vault)
{
    VEKMessageBox box(QMessageBox::Question, QStringLiteral("%1 - %2").arg(productTitle(), tr("Load Vault")),
                      tr("The vault's location is accessible but the vault could not be loaded. Do you want to try "
                         "to repair the vault?"),
                      QMessageBox::Yes | QMessageBox::Cancel, window);
    box.button(QMessageBox::Yes)->setText(padded(tr("Yes")));
    box.button(QMessageBox::Cancel)->setText(padded(tr("No")));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    connect(window, &MainWindow::appLocked, &box, &QMessageBox::reject);
    if (box.exec() != QMessageBox::Yes)
        return false;
    repair(vault);
    return true;
}

void PropertiesController::vaultDamaged(VEKVault *vault)
{
    VEK_CHECK(vault);
    // One question at a time; reports that come meanwhile are dropped.
    if (damageQuestionOpen)
        return;
    damageQuestionOpen = true;
    try {
        VEKMessageBox box(QMessageBox::Warning, QStringLiteral("%1 - %2").arg(productTitle(), tr("Vault Damaged!")),
                          QStringLiteral("%1 %2").arg(vault->getName(),
                                                      tr("vault damage detected. Do you want to try repairing the vault now?")),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Discard, window);
        box.button(QMessageBox::Yes)->setText(QStringLiteral(" %1 ").arg(tr("Recover now")));
        box.button(QMessageBox::No)->setText(QStringLiteral(" %1 ").arg(tr("Recover later")));
        box.button(QMessageBox::Discard)->setText(QStringLiteral(" %1 ").arg(tr("Remove orphaned files")));
        connect(window, &MainWindow::appLocked, &box, &QMessageBox::reject);
        const QPointer<VEKVault> guarded(vault);
        box.exec();
        const QMessageBox::StandardButton answer = box.clickedButton() ? box.standardButton(box.clickedButton())
                                                                       : QMessageBox::NoButton;
        if (guarded) {
            if (answer == QMessageBox::Yes) {
                vault->clearDamagedIndexes();
                repair(vault);
            } else if (answer == QMessageBox::Discard) {
                vault->removeDamagedContainers();
            } else {
                vault->dropDamagedIndexes();
            }
        }
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << e.message();
        VEKMessageBox::show(window, QMessageBox::Warning, window->windowTitle(), e.message());
    }
    damageQuestionOpen = false;
}
