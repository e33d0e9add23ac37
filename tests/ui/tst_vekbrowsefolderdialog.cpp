#include "recordingwindow.h"
#include "shownvaults.h"
#include "vekbrowsefolderdialog.h"
#include "vekfolder.h"
#include "vekvault.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

// The folder picker of the move command over a vault made through the engine.
class TestVEKBrowseFolderDialog : public QObject
{
    Q_OBJECT

private slots:
    void listsOnlyFoldersAndReturnsThePath();
};

void TestVEKBrowseFolderDialog::listsOnlyFoldersAndReturnsThePath()
{
    QTemporaryDir dir;
    VEKVault *vault = addRootVault(dir.path(), QStringLiteral("V"));
    QVERIFY(vault);
    vault->addFolder(QStringLiteral("beta"));
    storeFile(vault, QStringLiteral("file.txt"), "f", dir.filePath(QStringLiteral("scratch")));
    VEKFolder *alpha = vault->addFolder(QStringLiteral("Alpha"));
    alpha->addFolder(QStringLiteral("Inner"));
    storeFile(alpha, QStringLiteral("inner.txt"), "i", dir.filePath(QStringLiteral("scratch")));

    RecordingWindow window;
    VEKBrowseFolderDialog dialog(&window);
    dialog.setVault(vault);
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("folderTreeView"));
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    QVERIFY(tree && ok);
    QCOMPARE(dialog.size(), QSize(392, 303));
    QVERIFY(dialog.windowTitle().isEmpty());

    // The vault on top, its folders in the vault's own order below, no files.
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *top = tree->topLevelItem(0);
    QCOMPARE(top->text(0), QStringLiteral("V"));
    QCOMPARE(top->childCount(), 2);
    QCOMPARE(top->child(0)->text(0), QStringLiteral("beta"));
    QCOMPARE(top->child(1)->text(0), QStringLiteral("Alpha"));
    QCOMPARE(top->child(1)->childCount(), 1);
    QCOMPARE(top->child(1)->child(0)->data(0, Qt::UserRole).toString(), QStringLiteral("V/Alpha/Inner"));
    QVERIFY(!top->isExpanded());

    // OK waits for a current folder; the vault itself is a choice too.
    QVERIFY(!tree->currentItem());
    QVERIFY(!ok->isEnabled());
    tree->setCurrentItem(top->child(1)->child(0));
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.getSelectedPath(), QStringLiteral("V/Alpha/Inner"));
    tree->setCurrentItem(top);
    QCOMPARE(dialog.getSelectedPath(), QStringLiteral("V"));
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    clearRootVaults();
}

QTEST_MAIN(TestVEKBrowseFolderDialog)
#include "tst_vekbrowsefolderdialog.moc"
