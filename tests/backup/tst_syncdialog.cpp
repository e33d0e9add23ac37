#include "syncfixture.h"

#include "dialogdriver.h"
#include "vekclock.h"
#include "vekfile.h"
#include "vekitemtrylocker.h"
#include "vekmessagebox.h"
#include "veksyncprogressdialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QtConcurrent>
#include <QtTest>

#include <atomic>

class TestSyncDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void countsVaults();
    void repairMode();
    void emptyLineAndEmptyLists();
    void twoLocalPeersCountOnce();
    void rememberPerList();
    void enterKeeps();
    void foldersGoOnlyWhenEmpty();
    void busyItemIsAskedAboutLater_data();
    void busyItemIsAskedAboutLater();
    void onlyAnswersSettleTheState();
    void cancelReachesTheRun();
    void completionTellsTheOutcome();
};

void TestSyncDialog::init()
{
    VEKMessageBox::setAnswersRequired(true);
    VEKMessageBox::takeAsked();
}

void TestSyncDialog::cleanup()
{
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
    VEKMessageBox::setAnswersRequired(false);
}

void TestSyncDialog::countsVaults()
{
    VEKSyncProgressDialog dialog(nullptr, 3);
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("label"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Synchronizing vault 1 of 3"));
    QCOMPARE(label->text(), QStringLiteral("Synchronizing vault 1 of 3"));
    dialog.show();
    dialog.progressComplete();
    QCOMPARE(label->text(), QStringLiteral("Synchronizing vault 2 of 3"));
    dialog.progressComplete();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Synchronizing vault 3 of 3"));
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    dialog.progressComplete();
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).text, QStringLiteral("Synchronization completed successfully."));
    QVERIFY(!dialog.isVisible());

    // One vault: the constructor's title and label stay.
    VEKSyncProgressDialog single(nullptr, 1);
    QVERIFY(single.windowTitle().endsWith(QStringLiteral(" - Synchronization")));
    QCOMPARE(single.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Synchronization progress:"));
    QCOMPARE(single.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Cancel"));
}

void TestSyncDialog::repairMode()
{
    VEKSyncProgressDialog dialog(nullptr, 1);
    QSignalSpy cancels(&dialog, &VEKSyncProgressDialog::on_Cancel);
    QSignalSpy repairCancels(&dialog, &VEKSyncProgressDialog::cancelRepair);
    dialog.setOperationTitle(QStringLiteral("Repair Progress"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Repair Progress:"));
    dialog.show();
    QVERIFY(!dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->isVisible());
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
    QCOMPARE(repairCancels.size(), 1);
    QCOMPARE(cancels.size(), 0);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    dialog.progressComplete();
    QCOMPARE(VEKMessageBox::takeAsked().value(0).text, QStringLiteral("Repair completed successfully."));
}

void TestSyncDialog::emptyLineAndEmptyLists()
{
    SyncFixture f;
    VEKSyncProgressDialog dialog(nullptr, 1);
    connect(f.vault, &VEKVault::itemSyncProgress, &dialog, &VEKSyncProgressDialog::addSyncProgress);
    QSignalSpy answered(&dialog, &VEKSyncProgressDialog::deletionsDone);
    dialog.addSyncProgress(QString());
    dialog.syncRemoveItem(f.vault, 0, {}, {});
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
    QCOMPARE(answered.size(), 1);
    QCOMPARE(dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), 100);
    QCOMPARE(dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))->toPlainText(),
             QStringLiteral("No items is synced\nDone\n"));
}

void TestSyncDialog::twoLocalPeersCountOnce()
{
    SyncFixture f;
    QVERIFY(f.vault->addFolder(QStringLiteral("Docs")));
    QVERIFY(f.addPeer());
    const QString second = f.dir.filePath(QStringLiteral("pc2"));
    QVERIFY(QDir().mkpath(second));
    QVERIFY(f.addPeer(QStringLiteral("alpha"), second, QStringLiteral("/Docs")));

    VEKSyncProgressDialog dialog(nullptr, 1);
    VEKSync engine;
    engine.setWaitForAnswers(false);
    connect(&engine, &VEKSync::syncItemRemove, &dialog, &VEKSyncProgressDialog::syncRemoveItem);
    connect(&engine, &VEKSync::syncFinished, &dialog, &VEKSyncProgressDialog::progressComplete);
    QSignalSpy reports(&engine, &VEKSync::syncItemRemove);
    dialog.show();
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QCOMPARE(engine.syncFolders(f.vault), 0);
    QCOMPARE(reports.size(), 2);
    QCOMPARE(dialog.finishedCount(), 1);
    QCOMPARE(VEKMessageBox::takeAsked().size(), 1);
    QVERIFY(!dialog.isVisible());
}

void TestSyncDialog::rememberPerList()
{
    SyncFixture f;
    QStringList fromVault;
    for (const QString &name : {QStringLiteral("v1.txt"), QStringLiteral("v2.txt"), QStringLiteral("v3.txt")}) {
        const QString local = f.dir.filePath(name);
        QVERIFY(writeAll(local, name.toUtf8()));
        QVERIFY(f.store(QString(), local));
        fromVault << QLatin1Char('/') + name;
    }
    QStringList fromDisk;
    for (const QString &name : {QStringLiteral("d1.txt"), QStringLiteral("d2.txt")}) {
        QVERIFY(f.write(name, "d"));
        fromDisk << f.pc(name);
    }
    VEKSyncProgressDialog dialog(nullptr, 1);
    VEKMessageBox::pushAnswer(QStringLiteral("Delete"), true);
    VEKMessageBox::pushAnswer(QStringLiteral("Don't Delete"));
    VEKMessageBox::pushAnswer(QStringLiteral("Delete"));
    dialog.syncRemoveItem(f.vault, 0, fromVault, fromDisk);
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 3);
    QVERIFY(asked.at(0).text.endsWith(QStringLiteral(" /v1.txt")));
    // Each question names the side that loses the item.
    QVERIFY(asked.at(0).text.startsWith(QStringLiteral("The file listed below will be permanently deleted from the vault.")));
    QVERIFY(asked.at(1).text.startsWith(QStringLiteral("The file listed below will be permanently deleted from the computer.")));
    QCOMPARE(asked.at(0).buttons, (QStringList{"Delete", "Don't Delete"}));
    for (const QString &path : fromVault)
        QVERIFY(!VEKSync::findVaultItemByPath(f.vault, path));
    QVERIFY(QFileInfo::exists(fromDisk.at(0)));
    QVERIFY(!QFileInfo::exists(fromDisk.at(1)));
}

void TestSyncDialog::enterKeeps()
{
    SyncFixture f;
    QVERIFY(f.write(QStringLiteral("k.txt"), "k"));
    VEKSyncProgressDialog dialog(nullptr, 1);
    VEKMessageBox::pushDefaultAnswer();
    dialog.syncRemoveItem(f.vault, 0, {}, {f.pc(QStringLiteral("k.txt"))});
    QCOMPARE(VEKMessageBox::takeAsked().size(), 1);
    QVERIFY(QFileInfo::exists(f.pc(QStringLiteral("k.txt"))));
}

void TestSyncDialog::foldersGoOnlyWhenEmpty()
{
    SyncFixture f;
    QVERIFY(f.write(QStringLiteral("F/a.txt"), "a"));
    QVERIFY(f.write(QStringLiteral("F/b.txt"), "b"));
    QVERIFY(f.write(QStringLiteral("F/.dot"), "hidden"));
    QVERIFY(f.write(QStringLiteral("E/c.txt"), "c"));
    QVERIFY(f.vault->addFolder(QStringLiteral("G")));
    const QString local = f.dir.filePath(QStringLiteral("g.txt"));
    QVERIFY(writeAll(local, "g"));
    QVERIFY(f.store(QStringLiteral("G"), local));

    VEKSyncProgressDialog dialog(nullptr, 1);
    // Vault: keep G/g.txt, so G stays without a question. Computer: delete F/b.txt, keep
    // F/a.txt; F stays (a.txt and the hidden file are in it); E goes once c.txt went.
    VEKMessageBox::pushAnswer(QStringLiteral("Don't Delete"));
    VEKMessageBox::pushAnswer(QStringLiteral("Delete"));
    VEKMessageBox::pushAnswer(QStringLiteral("Don't Delete"));
    VEKMessageBox::pushAnswer(QStringLiteral("Delete"));
    VEKMessageBox::pushAnswer(QStringLiteral("Delete"));
    dialog.syncRemoveItem(f.vault, 0, {QStringLiteral("/G/g.txt"), QStringLiteral("/G")},
                          {f.pc(QStringLiteral("F/b.txt")), f.pc(QStringLiteral("F/a.txt")), f.pc(QStringLiteral("E/c.txt")),
                           f.pc(QStringLiteral("F")), f.pc(QStringLiteral("E"))});
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 5);
    QVERIFY(asked.at(4).text.startsWith(QStringLiteral("The folder listed below will be permanently deleted from the computer.")));
    QVERIFY(asked.at(4).text.contains(QStringLiteral("You will not be able to recover this folder")));
    QVERIFY(VEKSync::findVaultItemByPath(f.vault, QStringLiteral("/G/g.txt")));
    QVERIFY(!QFileInfo::exists(f.pc(QStringLiteral("F/b.txt"))));
    QVERIFY(QFileInfo::exists(f.pc(QStringLiteral("F/a.txt"))));
    QVERIFY(QFileInfo::exists(f.pc(QStringLiteral("F/.dot"))));
    QVERIFY(!QFileInfo::exists(f.pc(QStringLiteral("E"))));
}

void TestSyncDialog::busyItemIsAskedAboutLater_data()
{
    QTest::addColumn<bool>("outlasts");
    QTest::newRow("folder let go") << false;
    QTest::newRow("folder held past the bound") << true;
}

// A vault item whose folder a copy holds: its question waits while the dialog goes on, and
// comes once the folder is free, or the item is skipped once the engine's lock time-out passed.
void TestSyncDialog::busyItemIsAskedAboutLater()
{
    QFETCH(bool, outlasts);
    SyncFixture f;
    QVERIFY(f.vault->addFolder(QStringLiteral("G")));
    const QString local = f.dir.filePath(QStringLiteral("g.txt"));
    QVERIFY(writeAll(local, "g"));
    QVERIFY(f.store(QStringLiteral("G"), local));
    VEKItemContainer *folder = VEKSync::findVaultContainerByPath(f.vault, QStringLiteral("/G"));
    QVERIFY(folder);
    VEKClock::freeze();
    const auto thaw = qScopeGuard([] { VEKClock::unfreeze(); });

    QSemaphore taken;
    QSemaphore letGo;
    std::atomic<bool> gaveUp{false};
    QFuture<void> holder = QtConcurrent::run([folder, &taken, &letGo, &gaveUp] {
        VEKItemTryLocker lock(folder, true, 0);
        taken.release();
        // A dialog that waits for the folder on its own thread would hang the test: let go late.
        gaveUp = !letGo.tryAcquire(1, 10000);
    });
    taken.acquire();
    QSignalSpy lines(f.vault, &VEKVault::itemSyncProgress);
    VEKSyncProgressDialog dialog(nullptr, 1);
    if (!outlasts)
        VEKMessageBox::pushAnswer(QStringLiteral("Delete"));
    dialog.syncRemoveItem(f.vault, 0, {QStringLiteral("/G/g.txt")}, {});
    // Back at once, nothing asked yet.
    QVERIFY(!gaveUp);
    QCOMPARE(VEKMessageBox::takeAsked().size(), 0);
    if (outlasts) {
        VEKClock::advance(VEKItem::LockTimeout + 1);
        QTRY_VERIFY(!lines.isEmpty());
        QVERIFY2(lines.first().first().toString().startsWith(QStringLiteral("Skipped /G/g.txt: ")),
                 qPrintable(lines.first().first().toString()));
    }
    letGo.release();
    holder.waitForFinished();
    if (outlasts) {
        QCOMPARE(VEKMessageBox::takeAsked().size(), 0);
        QVERIFY(VEKSync::findVaultItemByPath(f.vault, QStringLiteral("/G/g.txt")));
    } else {
        QTRY_VERIFY(!VEKSync::findVaultItemByPath(f.vault, QStringLiteral("/G/g.txt")));
        QCOMPARE(VEKMessageBox::takeAsked().size(), 1);
    }
}

// Three deletions from the vault and two from the computer: "Delete", "Don't Delete", and the
// dialog stops while the third question is open. The next run copies back only what the user
// kept; the deleted item is gone for good, and what nobody answered is offered again on both
// sides.
void TestSyncDialog::onlyAnswersSettleTheState()
{
    SyncFixture f;
    QVERIFY(f.addPeer());
    const QStringList names{"v1.txt", "v2.txt", "v3.txt", "d1.txt", "d2.txt"};
    for (const QString &name : names)
        QVERIFY(f.write(name, name.toUtf8()));
    QCOMPARE(SyncRun(f.vault).result, 0);
    for (const QString &name : names.mid(0, 3))
        QVERIFY(QFile::remove(f.pc(name)));
    for (const QString &name : names.mid(3))
        QVERIFY(f.vault->removeItemByPath(QLatin1Char('/') + name));

    VEKSyncProgressDialog dialog(nullptr, 1);
    dialog.show();
    VEKSync engine;
    connect(&engine, &VEKSync::syncItemRemove, &dialog, &VEKSyncProgressDialog::syncRemoveItem);
    connect(&dialog, &VEKSyncProgressDialog::deletionSettled, &engine, &VEKSync::deletionSettled);
    QString deleted;
    QString kept;
    connect(f.vault, &VEKVault::itemSyncProgress, &dialog, [&](const QString &line) {
        if (line.startsWith(QLatin1String("Delete from vault ")))
            deleted = line.section(QLatin1Char(' '), -1);
        if (line.startsWith(QLatin1String("Don't delete from vault ")))
            kept = line.section(QLatin1Char(' '), -1);
    });
    // The third question shows and meets the stop.
    VEKMessageBox::pushAnswer(QStringLiteral("Delete"));
    VEKMessageBox::pushAnswer(QStringLiteral("Don't Delete"));
    VEKMessageBox::setAnswersRequired(false);
    DialogDriver stopAtQuestion(QStringLiteral("syncDeleteQuestion"), [&dialog](QWidget *) { dialog.reject(); });
    QCOMPARE(engine.syncFolders(f.vault), 0);
    VEKMessageBox::setAnswersRequired(true);
    QCOMPARE(stopAtQuestion.runs(), 1);
    QCOMPARE(VEKMessageBox::takeAsked().size(), 3);
    QVERIFY(!deleted.isEmpty() && !kept.isEmpty());
    QStringList unanswered{"/v1.txt", "/v2.txt", "/v3.txt"};
    unanswered.removeOne(deleted);
    unanswered.removeOne(kept);

    SyncRun again(f.vault);
    QCOMPARE(again.result, 0);
    QCOMPARE(again.fromVault(), unanswered);
    QStringList fromDisk = again.fromDisk();
    fromDisk.sort();
    QCOMPARE(fromDisk, (QStringList{f.pc(QStringLiteral("d1.txt")), f.pc(QStringLiteral("d2.txt"))}));
    QCOMPARE(again.progressLines().filter(QStringLiteral("Copy ")),
             QStringList{QStringLiteral("Copy %1 from vault to disk %2").arg(kept, f.pc(kept.mid(1)))});
    QVERIFY(QFileInfo::exists(f.pc(kept.mid(1))));
    QVERIFY(!VEKSync::findVaultItemByPath(f.vault, deleted));
    QVERIFY(!QFileInfo::exists(f.pc(deleted.mid(1))));
    QVERIFY(!f.vault->childByName(QStringLiteral("d1.txt")) && !f.vault->childByName(QStringLiteral("d2.txt")));
}

void TestSyncDialog::cancelReachesTheRun()
{
    VEKSync engine;
    {
        VEKSyncProgressDialog dialog(nullptr, 1);
        connect(&dialog, &VEKSyncProgressDialog::on_Cancel, &engine, &VEKSync::Cancel);
    }
    QVERIFY(engine.isCancelled());
}

// A run that stopped short is not announced as a success, and its log stays to be read; a
// cancelled synchronisation announces nothing.
void TestSyncDialog::completionTellsTheOutcome()
{
    SyncFixture f;
    QVERIFY(f.addPeer(QStringLiteral("alpha"), f.dir.filePath(QStringLiteral("nowhere"))));
    VEKSyncProgressDialog dialog(nullptr, 1);
    VEKSync engine;
    connect(&engine, &VEKSync::syncFinished, &dialog, &VEKSyncProgressDialog::vaultFinished);
    dialog.show();
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QCOMPARE(engine.syncFolders(f.vault), 1);
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).icon, QMessageBox::Warning);
    QCOMPARE(asked.at(0).text, QStringLiteral("The synchronization did not complete. The progress log shows why."));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Close"));

    // A run that went through every peer but whose copy failed is no success either.
    QCOMPARE(VEKSync::delSyncPeer(f.vault, QStringLiteral("alpha"), f.dir.filePath(QStringLiteral("nowhere")),
                                  QStringLiteral("/")),
             0);
    QVERIFY(f.addPeer());
    const QString local = f.dir.filePath(QStringLiteral("lost.txt"));
    QVERIFY(writeAll(local, "lost"));
    QVERIFY(f.store(QString(), local));
    QVERIFY(QFile::remove(static_cast<VEKFile *>(f.vault->childByName(QStringLiteral("lost.txt")))
                              ->getFullPhysicalFileName()));
    VEKSyncProgressDialog failedCopy(nullptr, 1);
    VEKSync copyEngine;
    connect(&copyEngine, &VEKSync::syncFinished, &failedCopy, &VEKSyncProgressDialog::vaultFinished);
    failedCopy.show();
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QCOMPARE(copyEngine.syncFolders(f.vault), 1);
    const auto told = VEKMessageBox::takeAsked();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.at(0).icon, QMessageBox::Warning);
    QVERIFY(failedCopy.isVisible());

    VEKSyncProgressDialog cancelled(nullptr, 1);
    cancelled.show();
    cancelled.reject();
    QVERIFY(cancelled.isStopped());
    cancelled.vaultFinished(f.vault, 1);
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

QTEST_MAIN(TestSyncDialog)
#include "tst_syncdialog.moc"
