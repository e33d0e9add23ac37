#include "askedboxes.h"
#include "dialogdriver.h"
#include "filesizelimit.h"
#include "logcapture.h"
#include "testfiles.h"
#include "vaultviews.h"
#include "vaultwindow.h"
#include "vekfilesystemtreemodel.h"
#include "vekmessagebox.h"

#include <QDirIterator>
#include <QFileSystemModel>
#include <QtTest>

#include <memory>

// New folder, rename and delete on the vault side and on the computer side, over the vaults of
// VaultWindow: Work (a.txt, Letters with b.txt, Taxes) and Home (empty).
class TestItemCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newFolder_data();
    void newFolder();
    void newLocalFolder_data();
    void newLocalFolder();
    void rename_data();
    void rename();
    void renameSavesItsVaultOnce();
    void renameVault();
    void deleteItems_data();
    void deleteItems();
    void deleteVaults_data();
    void deleteVaults();
    void deleteVaultWritesTheListFirst();
    void localRename_data();
    void localRename();
    void localDelete();

private:
    MainWindow &window() { return *m_fixture->window; }
    VEKItem *item(const QString &path) { return VEKFileSystem::getInstance()->findContainer(path); }
    void run(const char *slot) { QVERIFY(QMetaObject::invokeMethod(&window(), slot)); }
    // Runs the command with its name dialog answered (a null name closes the dialog).
    void runNamed(const char *slot, const QString &name);
    // Work read again from its folder: what the command saved.
    void reloadWork();
    // The names of Work's items as saved, sorted.
    QStringList savedWorkNames();
    QString localFolder() const { return m_fixture->drive.root() + QStringLiteral("/local"); }

    std::unique_ptr<VaultWindow> m_fixture;
};

void TestItemCommands::init()
{
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->start());
    QVERIFY(QDir().mkpath(localFolder()));
    // Listed in the drive's vault list, as an unlock leaves them.
    VEKFileSystem *root = VEKFileSystem::getInstance();
    root->getVaultList().clear();
    QCOMPARE(root->addVaultItem(m_fixture->work), 0);
    QCOMPARE(root->addVaultItem(m_fixture->home), 0);
}

void TestItemCommands::cleanup()
{
    m_fixture.reset();
    VEKFileSystem::getInstance()->getVaultList().clear();
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

void TestItemCommands::runNamed(const char *slot, const QString &name)
{
    DialogDriver driver(QStringLiteral("itemNameDialog"), [name](QWidget *dialog) { answerNameDialog(dialog, name); });
    run(slot);
    QVERIFY(driver.wasRun());
}

void TestItemCommands::reloadWork()
{
    window().showContainer(VEKFileSystem::getInstance());
    VEKFileSystemTreeModel::getInstance()->refresh();
    m_fixture->work->unload();
    QCOMPARE(m_fixture->work->load(), 0);
}

QStringList TestItemCommands::savedWorkNames()
{
    reloadWork();
    QStringList names;
    for (VEKItem *child : m_fixture->work->getChildren())
        names << child->getName();
    names.sort(Qt::CaseInsensitive);
    return names;
}

// ---- New folder ----

void TestItemCommands::newFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("created");
    QTest::addColumn<QString>("message");

    QTest::newRow("new") << " Reports " << "Reports" << QString();
    QTest::newRow("taken in another case") << "taxes" << QString()
                                           << "A folder with the name you specified already exists. Specify a "
                                              "different folder name and try again.";
    QTest::newRow("not allowed everywhere") << "a:b" << QString()
                                            << "The folder a:b contains characters that are not allowed on all "
                                               "platforms.";
    QTest::newRow("dialog closed") << QString() << QString() << QString();
}

void TestItemCommands::newFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, created);
    QFETCH(QString, message);

    window().showContainer(m_fixture->work);
    runNamed("on_actionNew_Folder_triggered", name);
    const QStringList texts = askedTexts();
    QCOMPARE(texts, message.isEmpty() ? QStringList{} : QStringList{message});
    reloadWork();
    QCOMPARE(m_fixture->work->getItemCount(), created.isEmpty() ? 3 : 4);
    if (!created.isEmpty()) {
        VEKItem *folder = item("Work/" + created);
        QVERIFY(folder && folder->className() == VEKItem::FolderClass);
        QCOMPARE(folder->getName(), created);
    }
}

void TestItemCommands::newLocalFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("created");

    QTest::newRow("one name") << "fresh" << true;
    QTest::newRow("a path") << "../escape" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("exists") << "old" << false;
}

void TestItemCommands::newLocalFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, created);

    QVERIFY(QDir().mkpath(localFolder() + "/old"));
    // The computer side is the pane in use, its folder current in the folder tree.
    auto *tree = window().findChild<QFileSystemModel *>(QStringLiteral("localDirModel"));
    QVERIFY(QMetaObject::invokeMethod(&window(), "on_fsDirView_clicked", Q_ARG(QModelIndex, tree->index(localFolder()))));
    const QStringList before = QDir(localFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    runNamed("on_actionNew_Folder_triggered", name);
    const QStringList texts = askedTexts();
    QCOMPARE(texts, created ? QStringList{} : QStringList{QStringLiteral("Failed to create the '%1' directory").arg(name)});
    QVERIFY(!QFileInfo::exists(m_fixture->drive.root() + "/escape"));
    QStringList expected = before;
    if (created)
        expected << name;
    expected.sort();
    QCOMPARE(QDir(localFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), expected);
    QCOMPARE(m_fixture->work->getItemCount(), 3);
}

// ---- Rename ----

void TestItemCommands::rename_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer"); // for the extension question
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("extension, no") << "a.txt" << "a.doc" << "No"
                                   << "The file name extension is going to be changed. Do you really want to rename it?"
                                   << QStringList{"a.txt", "Letters", "Taxes"};
    QTest::newRow("extension, yes") << "a.txt" << "a.doc" << "Yes"
                                    << "The file name extension is going to be changed. Do you really want to rename it?"
                                    << QStringList{"a.doc", "Letters", "Taxes"};
    QTest::newRow("letter case only") << "a.txt" << "A.txt" << QString() << QString()
                                      << QStringList{"A.txt", "Letters", "Taxes"};
    QTest::newRow("taken by a folder") << "Taxes" << "LETTERS" << QString()
                                       << "An item with the name you specified already exists. Please try again."
                                       << QStringList{"a.txt", "Letters", "Taxes"};
    QTest::newRow("folder") << "Letters" << " Bills " << QString() << QString()
                            << QStringList{"a.txt", "Bills", "Taxes"};
    QTest::newRow("not allowed everywhere") << "a.txt" << "a?.txt" << QString()
                                            << "The filename a?.txt contains characters that are not allowed on all "
                                               "platforms."
                                            << QStringList{"a.txt", "Letters", "Taxes"};
}

void TestItemCommands::rename()
{
    QFETCH(QString, selected);
    QFETCH(QString, name);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(QStringList, names);

    QVERIFY(selectVaultItems(window(), m_fixture->work, {selected}));
    if (!answer.isEmpty())
        VEKMessageBox::pushAnswer(answer == "Yes" ? QMessageBox::Yes : QMessageBox::No);
    runNamed("on_actionRenameItem_triggered", name);
    const QStringList texts = askedTexts();
    QCOMPARE(texts, message.isEmpty() ? QStringList{} : QStringList{message});

    QCOMPARE(savedWorkNames(), names);
    QVERIFY(item("Work/" + names.at(1) + "/b.txt"));
}

void TestItemCommands::renameSavesItsVaultOnce()
{
    QVERIFY(selectVaultItems(window(), m_fixture->work, {"Letters"}));
    LogCapture log;
    runNamed("on_actionRenameItem_triggered", "Bills");
    QCOMPARE(log.newLines().filter(QStringLiteral("saving vault")).size(), 1);
    QCOMPARE(savedWorkNames(), (QStringList{"a.txt", "Bills", "Taxes"}));
}

void TestItemCommands::renameVault()
{
    QVERIFY(selectVaultItems(window(), VEKFileSystem::getInstance(), {"Work"}));
    runNamed("on_actionRenameItem_triggered", "Office");
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
    QCOMPARE(m_fixture->work->getName(), QStringLiteral("Office"));
    QStringList listed;
    for (const VEKFileSystemEntry &entry : VEKFileSystem::getInstance()->getVaultList())
        listed << entry.name;
    listed.sort();
    QCOMPARE(listed, (QStringList{"Home", "Office"}));
    QUuid id;
    QString stored;
    int cipher = 0;
    QCOMPARE(VEKFileSystem::getVaultInfo(m_fixture->work->getPhysicalPath() + "/version.dat", id, stored, cipher), 0);
    QCOMPARE(stored, QStringLiteral("Office"));
}

// ---- Delete ----

void TestItemCommands::deleteItems_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("yes") << int(QMessageBox::Yes) << QStringList{"Taxes"};
    QTest::newRow("no") << int(QMessageBox::No) << QStringList{"a.txt", "Letters", "Taxes"};
}

void TestItemCommands::deleteItems()
{
    QFETCH(int, answer);
    QFETCH(QStringList, names);

    QVERIFY(selectVaultItems(window(), m_fixture->work, {"a.txt", "Letters"}));
    VEKMessageBox::pushAnswer(QMessageBox::StandardButton(answer));
    run("on_actionDeleteItem_triggered");
    // One question for all of them.
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("Do you really want to delete the selected item(s)?"));
    QCOMPARE(savedWorkNames(), names);
}

void TestItemCommands::deleteVaults_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked"); // one question per vault, in the view's order
    QTest::addColumn<bool>("homeFolderGone");
    QTest::addColumn<QStringList>("vaults");

    QTest::newRow("both") << QList<int>{QMessageBox::Yes, QMessageBox::Yes} << QStringList{"Home", "Work"} << false
                          << QStringList{};
    QTest::newRow("only the second") << QList<int>{QMessageBox::No, QMessageBox::Yes} << QStringList{"Home", "Work"}
                                     << false << QStringList{"Home"};
    // A vault whose folder is gone is not asked about.
    QTest::newRow("folder already gone") << QList<int>{QMessageBox::Yes} << QStringList{"Work"} << true
                                         << QStringList{};
}

void TestItemCommands::deleteVaults()
{
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, homeFolderGone);
    QFETCH(QStringList, vaults);

    const QString workFolder = m_fixture->work->getPhysicalPath();
    const QString homeFolder = m_fixture->home->getPhysicalPath();
    // The user's own files in the vault's folder, and the files a vault has besides its index.
    QVERIFY(writeAll(workFolder + "/notes.txt", "mine"));
    for (const QString name : {"keychain.dat", "vekkey.dat", "synclist.dat", "0123456789abcdef0123456789abcdef.sync"})
        QVERIFY(writeAll(workFolder + "/" + name, "vault's"));
    QVERIFY(QDir().mkpath(workFolder + "/ab") && writeAll(workFolder + "/ab/strangers.txt", "theirs"));
    if (homeFolderGone)
        QVERIFY(QDir(homeFolder).removeRecursively());

    QVERIFY(selectVaultItems(window(), VEKFileSystem::getInstance(), {"Work", "Home"}));
    for (int answer : answers)
        VEKMessageBox::pushAnswer(QMessageBox::StandardButton(answer));
    run("on_actionDeleteItem_triggered");
    const QStringList texts = askedTexts();
    QStringList expected;
    for (const QString &name : asked)
        expected << QStringLiteral("You have choosen to delete the vault titled [%1]. All files within this vault will "
                                   "also be deleted. Do you wish to continue?")
                        .arg(name);
    QCOMPARE(texts, expected);

    QStringList left;
    for (VEKItem *child : VEKFileSystem::getInstance()->getChildren())
        left << child->getName();
    QCOMPARE(left, vaults);
    QCOMPARE(QFileInfo::exists(homeFolder + "/index.dat"), vaults.contains("Home"));
    if (!vaults.contains("Home"))
        QVERIFY(!QFileInfo::exists(homeFolder));
    // Only the vault's own files went: the user's files keep the folder.
    QCOMPARE(QDir(workFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"ab", "notes.txt"}));
    QCOMPARE(QDir(workFolder + "/ab").entryList(QDir::Files), QStringList{"strangers.txt"});

    // The vault list on the drive follows.
    VEKFileSystemEntryList list;
    QCOMPARE(list.readFromFile(m_fixture->drive.settingsFolder() + "/filesystem.dat", sessionKey()), 0);
    QStringList listed;
    for (const VEKFileSystemEntry &entry : qAsConst(list))
        listed << entry.name;
    QCOMPARE(listed, vaults);
}

void TestItemCommands::deleteVaultWritesTheListFirst()
{
    // The drive is full when the list without Work is written: Work stays listed and whole.
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QString workFolder = m_fixture->work->getPhysicalPath();
    const QString listPath = m_fixture->drive.settingsFolder() + "/filesystem.dat";
    QCOMPARE(root->saveToFile(listPath, sessionKey()), 0);
    const QByteArray listBefore = readAll(listPath);
    QHash<QString, QByteArray> filesBefore;
    QDirIterator it(workFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        filesBefore.insert(path, readAll(path));
    }
    QVERIFY(filesBefore.contains(workFolder + "/index.dat"));

    QVERIFY(selectVaultItems(window(), root, {"Work"}));
    VEKMessageBox::pushAnswer(QMessageBox::Yes);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    {
        FileSizeLimit full{64};
        QVERIFY(full.isActive());
        run("on_actionDeleteItem_triggered");
    }
    const QStringList texts = askedTexts();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.last().startsWith("The list of vaults could not be saved"), qPrintable(texts.last()));

    QVERIFY(root->getVaultByName("Work"));
    QStringList listed;
    for (const VEKFileSystemEntry &entry : qAsConst(root->getVaultList()))
        listed << entry.name;
    QCOMPARE(listed, (QStringList{"Work", "Home"}));
    QCOMPARE(readAll(listPath), listBefore);
    QHash<QString, QByteArray> filesAfter;
    QDirIterator again(workFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (again.hasNext()) {
        const QString path = again.next();
        filesAfter.insert(path, readAll(path));
    }
    QVERIFY(filesAfter == filesBefore);
    QCOMPARE(savedWorkNames(), (QStringList{"a.txt", "Letters", "Taxes"}));
}

// ---- The computer side ----

void TestItemCommands::localRename_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("names"); // typed, one per dialog
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("renamed") << QStringList{"x.txt"} << QStringList{"w.txt"} << QString()
                             << QStringList{"w.txt", "y.txt"};
    QTest::newRow("taken") << QStringList{"x.txt"} << QStringList{"y.txt"}
                           << "An item with the name you specified already exists. Please try again."
                           << QStringList{"x.txt", "y.txt"};
    QTest::newRow("a path") << QStringList{"x.txt"} << QStringList{"../x.txt"} << "The application can not rename a file"
                            << QStringList{"x.txt", "y.txt"};
    QTest::newRow("one dialog each") << QStringList{"x.txt", "y.txt"} << QStringList{"p.txt", "q.txt"} << QString()
                                     << QStringList{"p.txt", "q.txt"};
}

void TestItemCommands::localRename()
{
    QFETCH(QStringList, selected);
    QFETCH(QStringList, names);
    QFETCH(QString, message);
    QFETCH(QStringList, files);

    QVERIFY(writeAll(localFolder() + "/x.txt", "x") && writeAll(localFolder() + "/y.txt", "y"));
    QVERIFY(selectLocalEntries(window(), localFolder(), selected));
    // Each selected entry gets a dialog of its own.
    int dialogs = 0;
    QTimer answerer;
    answerer.setInterval(0);
    connect(&answerer, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->objectName() == QLatin1String("itemNameDialog")) {
                answerNameDialog(widget, names.value(dialogs++));
                return;
            }
        }
    });
    answerer.start();
    run("on_actionLocalRenameItem_triggered");
    QCOMPARE(dialogs, names.size());
    const QStringList texts = askedTexts();
    QCOMPARE(texts, message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(QDir(localFolder()).entryList(QDir::Files), files);
    QVERIFY(!QFileInfo::exists(m_fixture->drive.root() + "/x.txt"));
}

void TestItemCommands::localDelete()
{
    QVERIFY(writeAll(localFolder() + "/x.txt", "x") && writeAll(localFolder() + "/y.txt", "y"));
    QVERIFY(selectLocalEntries(window(), localFolder(), {"x.txt"}));
    VEKMessageBox::pushAnswer(QMessageBox::No);
    run("on_actionLocalDeleteItem_triggered");
    QCOMPARE(VEKMessageBox::takeAsked().size(), 1);
    QVERIFY(QFileInfo::exists(localFolder() + "/x.txt"));

    VEKMessageBox::pushAnswer(QMessageBox::Yes);
    run("on_actionLocalDeleteItem_triggered");
    QTRY_VERIFY(!QFileInfo::exists(localFolder() + "/x.txt"));
    QVERIFY(QFileInfo::exists(localFolder() + "/y.txt"));
}

QTEST_MAIN(TestItemCommands)
#include "tst_itemcommands.moc"
