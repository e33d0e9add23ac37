#include "syncfixture.h"

#include "dialogdriver.h"
#include "fileutils.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekfolderproperty.h"
#include "vekinputdialog.h"
#include "vekkeychain.h"
#include "vekmessagebox.h"
#include "vekvaultproperty.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using Hollin::FileUtils;

namespace {

QString labelText(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name))->text();
}

bool buttonShown(QWidget *dialog, const char *name)
{
    return !dialog->findChild<QPushButton *>(QLatin1String(name))->isHidden();
}

// Answers the next folder dialog with the folder.
std::unique_ptr<DialogDriver> chooseFolder(const QString &folder)
{
    return std::make_unique<DialogDriver>(QStringLiteral("syncFolderDialog"), [folder](QWidget *w) {
        auto *dialog = static_cast<QFileDialog *>(w);
        dialog->setDirectory(QFileInfo(folder).path());
        dialog->selectFile(QFileInfo(folder).fileName());
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

std::unique_ptr<DialogDriver> enterPassword(const QString &text, bool accept = true)
{
    return std::make_unique<DialogDriver>(QStringLiteral("vaultPasswordInput"), [text, accept](QWidget *w) {
        auto *input = static_cast<QInputDialog *>(w);
        input->setTextValue(text);
        if (accept)
            input->accept();
        else
            input->reject();
    });
}

} // namespace

class TestProperties : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void infoPage();
    void unopenedVaultOffersNoKeyActions();
    void vaultPassword_data();
    void vaultPassword();
    void peers();
    void peerInsideAVaultIsRefused_data();
    void peerInsideAVaultIsRefused();
    void peerOverlappingAnotherIsRefused_data();
    void peerOverlappingAnotherIsRefused();
    void synchronizeSendsThisVault();
    void repairThroughTheDialog();
    void cancelledRepairNamesWhatItRemoved();
    void folderProperties();
};

void TestProperties::init()
{
    VEKMessageBox::setAnswersRequired(true);
    VEKMessageBox::takeAsked();
}

void TestProperties::cleanup()
{
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
    VEKMessageBox::setAnswersRequired(false);
}

void TestProperties::infoPage()
{
    SyncFixture f;
    VekVaultProperty dialog(nullptr);
    dialog.setVault(f.vault);
    QCOMPARE(labelText(&dialog, "lbVaultVersion"), QStringLiteral("Vault version: 3"));
    QCOMPARE(labelText(&dialog, "lbencryption"), QStringLiteral("Type of encryption: AES128"));
    // The figures and the path are isolated from the sentence: the path reads left to right,
    // its leading slash first, in every language.
    QCOMPARE(labelText(&dialog, "lbNumItem"), QStringLiteral("Total number of files: \u20680\u2069"));
    QCOMPARE(labelText(&dialog, "lbFullPhysicalPath"),
             QStringLiteral("Full Physical Path: \u2066") + f.vault->getPhysicalPath() + QStringLiteral("\u2069"));
    QVERIFY(dialog.keyActionsOffered());
    QVERIFY(buttonShown(&dialog, "btnCopyKey"));
    QVERIFY(!buttonShown(&dialog, "btnUpgrade"));

    f.vault->setFormatVersion(2);
    VekVaultProperty older(nullptr);
    older.setVault(f.vault);
    QCOMPARE(labelText(&older, "lbVaultVersion"), QStringLiteral("Vault version: 2"));
    QVERIFY(buttonShown(&older, "btnUpgrade"));
    f.vault->setFormatVersion(3);

    QVERIFY(QFile::remove(f.vault->indexFilePath()));
    VekVaultProperty noIndex(nullptr);
    noIndex.setVault(f.vault);
    QCOMPARE(labelText(&noIndex, "lbencryption"), QStringLiteral("Type of encryption:"));
    QVERIFY(!noIndex.keyActionsOffered());
}

void TestProperties::unopenedVaultOffersNoKeyActions()
{
    SyncFixture f;
    // As the vault list has it before an unlock, or with an unchecked key.
    VEKVault unopened(nullptr, QStringLiteral("Home"), f.vault->getPhysicalPath(), 1, VEKKey());
    unopened.setFormatVersion(2);
    VekVaultProperty dialog(nullptr);
    dialog.setVault(&unopened);
    QVERIFY(!dialog.keyActionsOffered());
    QVERIFY(!buttonShown(&dialog, "btnCopyKey"));
    QVERIFY(!buttonShown(&dialog, "btnUpgrade"));

    VEKVault wrongKey(nullptr, QStringLiteral("Home"), f.vault->getPhysicalPath(), 1, VEKKey());
    wrongKey.setLoaded(true);
    VekVaultProperty loadedWrong(nullptr);
    loadedWrong.setVault(&wrongKey);
    QVERIFY(!loadedWrong.keyActionsOffered());
}

void TestProperties::vaultPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("stored");
    QTest::newRow("cancelled") << "secret" << false << false;
    QTest::newRow("blanks only") << "   " << true << false;
    QTest::newRow("a password") << "  secret  " << true << true;
}

void TestProperties::vaultPassword()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(bool, stored);
    SyncFixture f;
    const QByteArray salt = VEKKey::generateSalt();
    VekVaultProperty dialog(nullptr);
    dialog.setKeyDerivation(1000, salt);
    int ranOnRunner = 0;
    dialog.setRunner([&ranOnRunner](const VekVaultProperty::Work &work) -> std::optional<int> {
        ++ranOnRunner;
        return work.run();
    });
    dialog.setVault(f.vault);
    if (!stored)
        VEKMessageBox::pushAnswer(QMessageBox::Ok);
    auto driver = enterPassword(typed, accepted);
    QMetaObject::invokeMethod(&dialog, "on_btnCopyKey_clicked");
    QVERIFY(driver->wasRun());
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(QFileInfo::exists(f.vault->keychainFilePath()), stored);
    if (!stored) {
        QCOMPARE(asked.value(0).text, QStringLiteral("Please try again and enter a password"));
        return;
    }
    QVERIFY(asked.isEmpty());
    QCOMPARE(ranOnRunner, 1);
    VEKKeyChain chain(f.vault->keychainFilePath());
    QCOMPARE(chain.read(), 0);
    VEKKey wrapped;
    QCOMPARE(chain.getKey(QString(), &wrapped), 0);
    QCOMPARE(wrapped.decryptKey(VEKKey(QStringLiteral("secret"), 1000, salt, true)), 0);
    QVERIFY(wrapped == f.vault->getKey());
}

void TestProperties::peers()
{
    SyncFixture f;
    QVERIFY(f.addPeer(QStringLiteral("beta"), QStringLiteral("/home/b/Docs")));
    VekVaultProperty dialog(nullptr);
    dialog.setVault(f.vault);
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("beta"));

    // Remove with no current row does nothing.
    QMetaObject::invokeMethod(&dialog, "on_btnRemove_clicked");
    QCOMPARE(tree->topLevelItemCount(), 1);

    auto driver = chooseFolder(f.pc());
    QMetaObject::invokeMethod(&dialog, "on_btnadd_clicked");
    QVERIFY(driver->wasRun());
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("alpha"));
    QCOMPARE(tree->topLevelItem(1)->text(1), f.pc());
    QCOMPARE(tree->topLevelItem(1)->text(2), QStringLiteral("/"));
    QCOMPARE(f.peers().size(), 2);

    // The same folder again is shown as refused.
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    auto again = chooseFolder(f.pc());
    QMetaObject::invokeMethod(&dialog, "on_btnadd_clicked");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(VEKMessageBox::takeAsked().size(), 1);

    tree->setCurrentItem(tree->topLevelItem(0));
    QMetaObject::invokeMethod(&dialog, "on_btnRemove_clicked");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(f.peers().size(), 1);
    QCOMPARE(f.peers().at(0).host, QStringLiteral("alpha"));
}

void TestProperties::peerInsideAVaultIsRefused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("the vault") << "vault";
    QTest::newRow("inside the vault") << "vault/ab";
    QTest::newRow("holding the vault") << "";
    QTest::newRow("the settings folder") << "settings";
}

void TestProperties::peerInsideAVaultIsRefused()
{
    QFETCH(QString, folder);
    SyncFixture f;
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("vault/ab"))));
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("settings"))));
    VekVaultProperty dialog(nullptr);
    dialog.setSettingsFile(f.dir.filePath(QStringLiteral("settings/filesystem.dat")));
    dialog.setVault(f.vault);
    const QString chosen = folder.isEmpty() ? f.dir.path() : f.dir.filePath(folder);
    QVERIFY(!dialog.peerFolderRefusal(chosen).isEmpty());
    QVERIFY(dialog.peerFolderRefusal(f.pc()).isEmpty());
    // Through a link too.
    QVERIFY(QFile::link(chosen, f.dir.filePath(QStringLiteral("link"))));
    QVERIFY(!dialog.peerFolderRefusal(f.dir.filePath(QStringLiteral("link"))).isEmpty());

    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    auto driver = chooseFolder(chosen);
    QMetaObject::invokeMethod(&dialog, "on_btnadd_clicked");
    QVERIFY(driver->wasRun());
    QCOMPARE(VEKMessageBox::takeAsked().size(), 1);
    QVERIFY(f.peers().isEmpty());
}

void TestProperties::peerOverlappingAnotherIsRefused_data()
{
    QTest::addColumn<QString>("known"); // the folder of a peer of this computer
    QTest::addColumn<bool>("thisVault"); // the peer is this vault's, not another's
    QTest::addColumn<QString>("chosen");
    QTest::newRow("same folder, another vault") << "pc" << false << "pc";
    QTest::newRow("inside another vault's peer") << "pc" << false << "pc/sub";
    QTest::newRow("around another vault's peer") << "pc/sub" << false << "pc";
    QTest::newRow("inside this vault's peer") << "pc" << true << "pc/sub";
}

// Two vault folders paired with one computer folder would merge.
void TestProperties::peerOverlappingAnotherIsRefused()
{
    QFETCH(QString, known);
    QFETCH(bool, thisVault);
    QFETCH(QString, chosen);
    SyncFixture f;
    QVERIFY(QDir().mkpath(f.pc(QStringLiteral("sub"))));
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("pc2"))));
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("other"))));
    VEKVault *other = VEKFileSystem::getInstance()->addVault(QStringLiteral("Other"), f.dir.filePath(QStringLiteral("other")),
                                                             1, VEKKey());
    QVERIFY(other);
    const auto dropOther = qScopeGuard([other] { VEKFileSystem::getInstance()->detachChild_imp(other); });
    QCOMPARE(VEKSync::addSyncPeer(thisVault ? f.vault : other, QStringLiteral("alpha"), f.dir.filePath(known),
                                  QStringLiteral("/")), 0);
    // Another computer's peer of a folder of that name is not this computer's folder.
    QCOMPARE(VEKSync::addSyncPeer(other, QStringLiteral("beta"), f.dir.filePath(QStringLiteral("pc2")),
                                  QStringLiteral("/")), 0);

    VekVaultProperty dialog(nullptr);
    dialog.setVault(f.vault);
    QVERIFY(dialog.peerFolderRefusal(f.dir.filePath(chosen)).isEmpty());
    QVERIFY(VEKSync::peerOverlap(f.vault, QStringLiteral("alpha"), f.dir.filePath(QStringLiteral("pc2"))).isEmpty());
    const QString refusal = VEKSync::peerOverlap(f.vault, QStringLiteral("alpha"), f.dir.filePath(chosen));
    QVERIFY(refusal.contains(thisVault ? QStringLiteral("Home") : QStringLiteral("Other")));

    const int peersBefore = f.peers().size();
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    auto driver = chooseFolder(f.dir.filePath(chosen));
    QMetaObject::invokeMethod(&dialog, "on_btnadd_clicked");
    QVERIFY(driver->wasRun());
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).text, refusal);
    QCOMPARE(f.peers().size(), peersBefore);
}

void TestProperties::synchronizeSendsThisVault()
{
    SyncFixture f;
    VekVaultProperty dialog(nullptr);
    dialog.setVault(f.vault);
    QList<VEKVault *> sent;
    connect(&dialog, &VekVaultProperty::syncNow, &dialog, [&sent](QList<VEKVault *> &list) { sent = list; });
    QMetaObject::invokeMethod(&dialog, "on_btnSyncNow_clicked");
    QCOMPARE(sent, QList<VEKVault *>{f.vault});
}

void TestProperties::repairThroughTheDialog()
{
    SyncFixture f;
    const QString local = f.dir.filePath(QStringLiteral("a.txt"));
    QVERIFY(writeAll(local, "a"));
    QVERIFY(f.store(QString(), local));
    f.vault->detachChild_imp(QStringLiteral("a.txt"));
    QCOMPARE(f.vault->save(), 0);

    VekVaultProperty dialog(nullptr); // never shown, as the damaged-vault offer uses it
    dialog.setVault(f.vault);
    QSignalSpy lines(&dialog, &VekVaultProperty::repairProgress);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    dialog.on_btnRepair_clicked();
    QCOMPARE(VEKMessageBox::takeAsked().value(0).text, QStringLiteral("Repair completed successfully."));
    QVERIFY(f.vault->childByName(QStringLiteral("a.txt")));
    QCOMPARE(lines.first().at(0).toString(), QStringLiteral("Start repair index file"));
    QCOMPARE(lines.last().at(0).toString(), QStringLiteral("Done"));
}

// Cancelled once it has removed a file whose data file is gone: the repair keeps that, leaves the
// orphan for the next one, and says it stopped before its end, naming what it removed.
void TestProperties::cancelledRepairNamesWhatItRemoved()
{
    SyncFixture f;
    const QString orphan = f.dir.filePath(QStringLiteral("a.txt"));
    const QString dataless = f.dir.filePath(QStringLiteral("b.txt"));
    QVERIFY(writeAll(orphan, "a"));
    QVERIFY(writeAll(dataless, "b"));
    QVERIFY(f.store(QString(), orphan));
    QVERIFY(f.store(QString(), dataless));
    f.vault->detachChild_imp(QStringLiteral("a.txt"));
    QCOMPARE(f.vault->save(), 0);
    auto *file = static_cast<VEKFile *>(f.vault->childByName(QStringLiteral("b.txt")));
    QVERIFY(file && QFile::remove(file->getFullPhysicalFileName()));

    // Without a runner the repair runs in place: the user cancels as the removal is listed.
    VekVaultProperty dialog(nullptr);
    dialog.setVault(f.vault);
    connect(&dialog, &VekVaultProperty::repairProgress, &dialog, [&dialog](const QString &line) {
        if (!line.startsWith(QLatin1String("Removed ")))
            return;
        auto *progress = dialog.findChild<QWidget *>(QStringLiteral("repairProgress"));
        auto *cancel = progress->findChild<QPushButton *>(QStringLiteral("btnCancel"));
        QVERIFY(cancel->isVisible() && cancel->isEnabled());
        cancel->click();
    });
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    dialog.on_btnRepair_clicked();
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("The repair of the vault “Home” stopped before its end; what it had "
                                                "done is saved. Repair the vault again to finish it.\n\nOne item was "
                                                "removed from the vault because its data file was missing:\nHome/b.txt"));
    QVERIFY(!f.vault->childByName(QStringLiteral("b.txt")));
    QVERIFY(!f.vault->childByName(QStringLiteral("a.txt")));
}

void TestProperties::folderProperties()
{
    SyncFixture f;
    VEKFolder *photos = f.vault->addFolder(QStringLiteral("Photos"));
    VekFolderProperty dialog(nullptr);
    dialog.setFolder(photos);
    QCOMPARE(labelText(&dialog, "lbName"), QStringLiteral("Folder name: \u2068Photos\u2069"));
    QCOMPARE(labelText(&dialog, "lbFullPath"), QStringLiteral("Full path: \u2066Home/Photos\u2069"));
    QCOMPARE(labelText(&dialog, "lbNumItem"), QStringLiteral("Total number of files: \u20680\u2069"));
    QCOMPARE(labelText(&dialog, "lbTotalSpace"),
             QStringLiteral("Total storage space: \u2068") + FileUtils::formatSize(0) + QStringLiteral("\u2069"));
}

QTEST_MAIN(TestProperties)
#include "tst_properties.moc"
