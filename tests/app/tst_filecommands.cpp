#include "askedboxes.h"
#include "dialogdriver.h"
#include "fileopener.h"
#include "guiwait.h"
#include "localfilesystemmodel.h"
#include "filesizelimit.h"
#include "processvalues.h"
#include "runningcommands.h"
#include "treefiles.h"
#include "vaultwindow.h"
#include "vekcryptothread.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekfilewatcher.h"
#include "vekclock.h"
#include "vekmessagebox.h"
#include "vekprogressdialog.h"
#include "veksettings.h"
#include "vaultdrops.h"
#include "vaultviews.h"
#include "vektreeview.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <utime.h>

#include <atomic>
#include <memory>

namespace {

// Stands in for the desktop: records what it was asked to open and answers as told.
class RecordingOpener final : public FileOpener
{
public:
    bool open(const QString &absolutePath) override
    {
        QMutexLocker lock(&guard);
        opened << absolutePath;
        return answer;
    }
    QStringList openedPaths()
    {
        QMutexLocker lock(&guard);
        return opened;
    }
    void clear()
    {
        QMutexLocker lock(&guard);
        opened.clear();
    }

    bool answer = true;

private:
    QMutex guard;
    QStringList opened;
};

} // namespace

// Adding, extracting, opening and copying through the main window, over the vaults of
// VaultWindow: files go into the empty vault Home.
class TestFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addFolderTree();
    void hiddenEntriesToldOnce();
    void replacePrompt_data();
    void replacePrompt();
    void replaceQuestionTimeNotCounted();
    void missingLocalFile_data();
    void missingLocalFile();
    void percentageOnlyForSeveralFiles();
    void writeFailureDuringAdd();
    void fileChangedWhileAdded();

    void extractTreeWithAndWithoutSlash_data();
    void extractTreeWithAndWithoutSlash();
    void extractNoSkipsOneFile_data();
    void extractNoSkipsOneFile();
    void damagedDataFile_data();
    void damagedDataFile();
    void retryThatSucceedsExtractsTheRest();
    void writeFailureDuringExtract();
    void extractTooLargeForTheDrive();
    void extractRefusesTargetOutsideFolder();
    void extractStopsAtFolderThatCannotBeMade();
    void targetChangedDuringExtract_data();
    void targetChangedDuringExtract();

    void openCopiesDecryptsAndWatches();
    void openWithoutProgramLeavesNoCopy();
    void openAgainReplacesCopy();
    void editedCopyFlowsBack();
    void storedCopyShowsInItsRow();
    void openUndecryptable_data();
    void openUndecryptable();

    void lockDuringAdd();
    void lockWhileTheWorkerRuns();
    void cancelDuringLargeFile();
    void cancelWhileReplacing();

    void copyLocalItems_data();
    void copyLocalItems();
    void failedCopyKeepsSource();
    void confirmFileDelete();

    void mainRoadThroughTheCommands();

private:
    MainWindow &window() { return *m_fixture->window; }
    QString local(const QString &name) const { return m_fixture->drive.root() + QStringLiteral("/local/") + name; }
    VEKItem *item(const QString &path) { return VEKFileSystem::getInstance()->findContainer(path); }
    // A tree in local/tree: a.txt, b/c.txt, b/d/e.txt.
    QString makeTree();
    // Adds the tree to Home: true when the add succeeded.
    bool addTree();
    QString dataFile(const QString &itemPath);
    // Extracts the items of Home into the folder as a user does: through Save File(s) to and
    // its folder dialog, or dragged onto the local list showing the folder. False when the
    // window did not take them.
    bool extractThrough(const QString &way, const QStringList &names, const QString &folder);
    // Home read again from its folder.
    void reloadHome();

    std::unique_ptr<VaultWindow> m_fixture;
    RecordingOpener m_opener;
};

void TestFileCommands::init()
{
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->start());
    QVERIFY(QDir().mkpath(local(QString())));
    m_opener.answer = true;
    m_opener.clear();
    FileOpener::setInstance(&m_opener);
}

void TestFileCommands::cleanup()
{
    FileOpener::setInstance(nullptr);
    m_fixture.reset();
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

QString TestFileCommands::makeTree()
{
    const QString tree = local(QStringLiteral("tree"));
    writeTree(tree, {{"a.txt", "alpha"}, {"b/c.txt", randomBytes(70000)}, {"b/d/e.txt", "echo"}});
    return tree;
}

bool TestFileCommands::addTree()
{
    const bool added = window().encryptItems(QStringLiteral("Home"), {makeTree()});
    VEKMessageBox::takeAsked();
    return added;
}

void TestFileCommands::reloadHome()
{
    window().showContainer(VEKFileSystem::getInstance());
    VEKFileSystemTreeModel::getInstance()->refresh();
    m_fixture->home->unload();
    QCOMPARE(m_fixture->home->load(), 0);
}

QString TestFileCommands::dataFile(const QString &itemPath)
{
    auto *file = qobject_cast<VEKFile *>(item(itemPath));
    return file ? file->getFullPhysicalFileName() : QString();
}

// ---- Adding ----

void TestFileCommands::addFolderTree()
{
    const QString tree = makeTree();
    QStringList added;
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {tree, local("missing-folder-is-not-here")}, &added) == false);
    // The missing path was offered again and ignored; the tree went in whole.
    QCOMPARE(added, QStringList{tree});
    QCOMPARE(VEKMessageBox::takeAsked().size(), 1);
    const QMap<QString, QByteArray> expected = readTree(tree);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(vaultFileContent("Home/tree/" + it.key()), it.value());
    QVERIFY(!window().copyInProgress);
}

// Hidden files stay out of an add, and the user is told how many and where, once per add.
void TestFileCommands::hiddenEntriesToldOnce()
{
    const QString tree = local(QStringLiteral("tree"));
    QVERIFY(writeTree(tree, {{"a.txt", "alpha"}, {".env", "secret"}, {"b/c.txt", "charlie"}, {"b/.cache/x", "x"},
                             {"b/.notes", "n"}, {".git/HEAD", "ref"}}));
    const QString loose = local(QStringLiteral(".profile"));
    QVERIFY(writeTree(local(QString()), {{".profile", "given"}}));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {tree, loose}));

    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().icon, QMessageBox::Information);
    QCOMPARE(asked.first().text, QStringLiteral("Hidden files and folders are not added to the vault. Left out: 4, in:\n")
                                     + tree + "\n" + tree + "/b");
    QCOMPARE(vaultFileContent("Home/tree/a.txt"), QByteArray("alpha"));
    QCOMPARE(vaultFileContent("Home/tree/b/c.txt"), QByteArray("charlie"));
    // A hidden file given by name is meant: it goes in.
    QCOMPARE(vaultFileContent("Home/.profile"), QByteArray("given"));
    for (const char *path : {"Home/tree/.env", "Home/tree/.git", "Home/tree/b/.cache", "Home/tree/b/.notes"})
        QVERIFY2(!item(QString::fromLatin1(path)), path);

    // Nothing hidden: nothing said.
    const QString plain = local(QStringLiteral("plain"));
    QVERIFY(writeTree(plain, {{"p.txt", "p"}}));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {plain}));
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestFileCommands::replacePrompt_data()
{
    QTest::addColumn<QStringList>("answers"); // empty: the box is closed
    QTest::addColumn<QStringList>("asked");   // the files asked about, in order
    QTest::addColumn<QStringList>("replaced");
    QTest::addColumn<bool>("result");

    // Files go in descending order of their relative paths: e, c, then a.
    QTest::newRow("yes each") << QStringList{" Yes ", " Yes ", " Yes "} << QStringList{"b/d/e.txt", "b/c.txt", "a.txt"}
                              << QStringList{"b/d/e.txt", "b/c.txt", "a.txt"} << true;
    QTest::newRow("yes to all") << QStringList{" Yes ", "Yes to All"} << QStringList{"b/d/e.txt", "b/c.txt"}
                                << QStringList{"b/d/e.txt", "b/c.txt", "a.txt"} << true;
    QTest::newRow("no ends the batch") << QStringList{" Yes ", " No "} << QStringList{"b/d/e.txt", "b/c.txt"}
                                       << QStringList{"b/d/e.txt"} << false;
    QTest::newRow("closed box ends it too") << QStringList{QString()} << QStringList{"b/d/e.txt"} << QStringList{}
                                            << false;
}

void TestFileCommands::replacePrompt()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, replaced);
    QFETCH(bool, result);

    QVERIFY(addTree());
    const QString tree = local("tree");
    const QMap<QString, QByteArray> old = readTree(tree);
    writeTree(tree, {{"a.txt", "new alpha"}, {"b/c.txt", "new c"}, {"b/d/e.txt", "new echo"}});
    for (const QString &answer : answers) {
        if (answer.isNull())
            VEKMessageBox::pushCloseAnswer();
        else
            VEKMessageBox::pushAnswer(answer);
    }
    QStringList added;
    QCOMPARE(window().encryptItems(QStringLiteral("Home"), {tree}, &added), result);
    QCOMPARE(added, result ? QStringList{tree} : QStringList{});

    const QStringList texts = askedTexts();
    QCOMPARE(texts.size(), asked.size());
    // The question names the item's path in the vault.
    for (int i = 0; i < asked.size(); ++i)
        QCOMPARE(texts.at(i), QStringLiteral("Lockora") + QChar(0x2122) + " already contains a file named '/Home/tree/"
                                  + asked.at(i) + "'. Would you like to replace the existing file?");
    const QMap<QString, QByteArray> now = readTree(tree);
    for (const QString path : {"a.txt", "b/c.txt", "b/d/e.txt"})
        QCOMPARE(vaultFileContent("Home/tree/" + path), replaced.contains(path) ? now.value(path) : old.value(path));
}

void TestFileCommands::replaceQuestionTimeNotCounted()
{
    // The time left goes by the time the files took, not by the minute the question was open.
    QVERIFY(writeAll(local("z.bin"), randomBytes(1 << 20)));
    QVERIFY(writeAll(local("a.bin"), randomBytes(4 << 20)));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("z.bin")}));
    VEKClock::freeze();
    VEKMessageBox::setAnswersRequired(false);
    // The question about z.bin (it goes first) is open for a minute, then answered Yes.
    QTimer answer;
    answer.setInterval(0);
    connect(&answer, &QTimer::timeout, [&answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        answer.stop();
        VEKClock::advance(60000);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QLatin1String(" Yes "))
                button->click();
        }
    });
    answer.start();
    // The work time the dialog went by when the runs after the question began.
    QList<qint64> workTimes;
    QObject watch;
    GuiWait::addObserver(&watch, [this, &workTimes](bool waiting) {
        if (auto *dialog = window().findChild<VEKProgressDialog *>(); dialog && waiting)
            workTimes << dialog->elapsedMs();
    });
    const bool added = window().encryptItems(QStringLiteral("Home"), {local("z.bin"), local("a.bin")});
    VEKMessageBox::setAnswersRequired(true);
    VEKClock::unfreeze();
    QVERIFY(added);
    QVERIFY(!answer.isActive());
    QCOMPARE(askedTexts().size(), 1);
    QVERIFY(!workTimes.isEmpty());
    for (const qint64 ms : qAsConst(workTimes))
        QVERIFY2(ms < 60000, qPrintable(QString::number(ms)));
    QCOMPARE(vaultFileContent("Home/z.bin"), readAll(local("z.bin")));
}

void TestFileCommands::missingLocalFile_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("otherAdded");

    QTest::newRow("ignore") << QStringList{"Ignore"} << 1 << true;
    QTest::newRow("try again, then ignore") << QStringList{"Try Again", "Ignore"} << 2 << true;
    QTest::newRow("cancel") << QStringList{"Cancel"} << 1 << false;
    QTest::newRow("try again, then cancel") << QStringList{"Try Again", "Cancel"} << 2 << false;
    QTest::newRow("closed box goes on") << QStringList{QString()} << 1 << true;
}

void TestFileCommands::missingLocalFile()
{
    QFETCH(QStringList, answers);
    QFETCH(int, asked);
    QFETCH(bool, otherAdded);

    // Descending order: z.txt (missing) comes before present.txt.
    QVERIFY(writeAll(local("present.txt"), "here"));
    for (const QString &answer : answers) {
        if (answer.isNull())
            VEKMessageBox::pushCloseAnswer();
        else
            VEKMessageBox::pushAnswer(answer);
    }
    QVERIFY(!window().encryptItems(QStringLiteral("Home"), {local("present.txt"), local("z.txt")}));
    const QStringList texts = askedTexts();
    QCOMPARE(texts.size(), asked);
    for (const QString &text : texts)
        QCOMPARE(text, QStringLiteral("File %1 does not exist").arg(local("z.txt")));
    QCOMPARE(vaultFileContent("Home/present.txt"), otherAdded ? QByteArray("here") : QByteArray());
    QVERIFY(!item("Home/z.txt"));
}

void TestFileCommands::percentageOnlyForSeveralFiles()
{
    for (const char *name : {"one.bin", "two.bin", "three.bin"})
        QVERIFY(writeAll(local(name), randomBytes(9 << 20)));
    for (const QStringList &names : {QStringList{"one.bin"}, QStringList{"two.bin", "three.bin"}}) {
        // What the dialog shows while the files go in.
        QStringList seen;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            if (auto *dialog = window().findChild<VEKProgressDialog *>())
                seen << dialog->findChild<QLabel *>("lblFilePercent")->text();
        });
        watch.start();
        QStringList paths;
        for (const QString &name : names)
            paths << local(name);
        QVERIFY(window().encryptItems(QStringLiteral("Home"), paths));
        watch.stop();
        QVERIFY(!seen.isEmpty());
        seen.removeAll(QString());
        QCOMPARE(seen.isEmpty(), names.size() == 1);
    }
}

void TestFileCommands::writeFailureDuringAdd()
{
    QVERIFY(writeAll(local("doc.txt"), "the old content"));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("doc.txt")}));
    QVERIFY(writeAll(local("doc.txt"), randomBytes(2 << 20)));
    VEKMessageBox::pushAnswer(" Yes ");
    {
        FileSizeLimit limit(256 * 1024);
        QVERIFY(limit.isActive());
        QVERIFY(!window().encryptItems(QStringLiteral("Home"), {local("doc.txt")}));
    }
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.last().icon, QMessageBox::Warning);
    QVERIFY2(asked.last().text.contains(local("doc.txt")), qPrintable(asked.last().text));
    QCOMPARE(vaultFileContent("Home/doc.txt"), QByteArray("the old content"));
    // What the vault keeps on disk still loads.
    QCOMPARE(m_fixture->home->save(), 0);
    reloadHome();
    QCOMPARE(vaultFileContent("Home/doc.txt"), QByteArray("the old content"));
}

// A file saved again while it is read in: the user is told which one, and the files after it
// still go in.
void TestFileCommands::fileChangedWhileAdded()
{
    QVERIFY(writeAll(local("m.txt"), "stored"));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("m.txt")}));
    QVERIFY(writeAll(local("m.txt"), "newer"));
    // Descending order: z.txt goes first; m.txt, whose name is taken, is asked about after it.
    const QString changing = local("z.txt");
    QVERIFY(writeAll(changing, "first save"));
    const auto saved = std::make_shared<std::atomic<bool>>(false);
    VEKCryptoThread::setBeforeSourceRead([changing, saved](const QString &path, qint64) {
        if (path == changing && !saved->exchange(true))
            writeAll(changing, "second save, longer");
    });
    const auto unhook = qScopeGuard([] { VEKCryptoThread::setBeforeSourceRead(nullptr); });
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    VEKMessageBox::pushAnswer(" Yes ");
    QVERIFY(!window().encryptItems(QStringLiteral("Home"), {local("m.txt"), changing}));
    QVERIFY(*saved);
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.first().icon, QMessageBox::Warning);
    QCOMPARE(asked.first().text, QStringLiteral("The file %1 changed while it was being added, so it was not "
                                                "stored. Add it again once it no longer changes.")
                                     .arg(changing));
    QVERIFY(!item("Home/z.txt"));
    QCOMPARE(vaultFileContent("Home/m.txt"), QByteArray("newer"));
}

// ---- Extracting ----

void TestFileCommands::extractTreeWithAndWithoutSlash_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("plain") << QString();
    QTest::newRow("trailing slash") << QStringLiteral("/");
}

void TestFileCommands::extractTreeWithAndWithoutSlash()
{
    QFETCH(QString, suffix);
    QVERIFY(addTree());
    const QString out = m_fixture->drive.root() + "/out";
    QStringList extracted;
    QVERIFY(window().decryptItems({item("Home/tree")}, out + suffix, &extracted));
    QCOMPARE(extracted, QStringList{"Home/tree"});
    QCOMPARE(readTree(out + "/tree"), readTree(local("tree")));
    const QStringList texts = askedTexts();
    QCOMPARE(texts, QStringList{QStringLiteral("Selected files are extracted to: [%1]").arg(out + suffix)});
}

void TestFileCommands::extractNoSkipsOneFile_data()
{
    QTest::addColumn<QString>("answer"); // null: the box is closed
    QTest::newRow("no") << QStringLiteral(" No ");
    QTest::newRow("closed box") << QString();
}

void TestFileCommands::extractNoSkipsOneFile()
{
    QFETCH(QString, answer);
    QVERIFY(addTree());
    const QString out = m_fixture->drive.root() + "/out";
    QVERIFY(writeTree(out, {{"tree/b/c.txt", "mine"}}));
    if (answer.isNull())
        VEKMessageBox::pushCloseAnswer();
    else
        VEKMessageBox::pushAnswer(answer);
    QStringList extracted;
    QVERIFY(window().decryptItems({item("Home/tree")}, out, &extracted));
    QMap<QString, QByteArray> expected = readTree(local("tree"));
    expected.insert("b/c.txt", "mine");
    QCOMPARE(readTree(out + "/tree"), expected);
    // Not extracted whole, yet the batch succeeded.
    QVERIFY(extracted.isEmpty());
    const QStringList texts = askedTexts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0), QStringLiteral("The folder already contains a file '%1'. Would you like to replace the "
                                         "existing file?")
                              .arg(out + "/tree/b/c.txt"));
    QVERIFY(texts.at(1).startsWith("Selected files are extracted to"));
}

void TestFileCommands::damagedDataFile_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<bool>("itemStays");

    QTest::newRow("ignore") << QStringList{"Ignore"} << 1 << true;
    QTest::newRow("cancel") << QStringList{"Cancel"} << 1 << true;
    QTest::newRow("closed") << QStringList{QString()} << 1 << true;
    QTest::newRow("try again, ignore") << QStringList{"Try Again", "Ignore"} << 2 << true;
    QTest::newRow("delete file reference") << QStringList{"Delete file reference"} << 1 << false;
}

void TestFileCommands::damagedDataFile()
{
    QFETCH(QStringList, answers);
    QFETCH(int, prompts);
    QFETCH(bool, itemStays);

    QVERIFY(addTree());
    // e.txt comes last in the listing; the damaged a.txt first.
    QFile data(dataFile("Home/tree/a.txt"));
    QVERIFY(data.resize(100));
    for (const QString &answer : answers) {
        if (answer.isNull())
            VEKMessageBox::pushCloseAnswer();
        else
            VEKMessageBox::pushAnswer(answer);
    }
    const QString out = m_fixture->drive.root() + "/out";
    QVERIFY(!window().decryptItems({item("Home/tree/a.txt"), item("Home/tree/b")}, out));
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), prompts);
    for (const VEKMessageBox::Asked &box : asked) {
        QVERIFY(box.text.startsWith("The file [Home/tree/a.txt] is invalid and cannot be opened or decrypted."));
        QCOMPARE(box.buttons, (QStringList{"Try Again", "Ignore", "Cancel", "Delete file reference"}));
    }
    QCOMPARE(item("Home/tree/a.txt") != nullptr, itemStays);
    if (!itemStays) {
        // The removal was saved.
        reloadHome();
        QVERIFY(!item("Home/tree/a.txt"));
        QCOMPARE(vaultFileContent("Home/tree/b/d/e.txt"), QByteArray("echo"));
    }
}

void TestFileCommands::retryThatSucceedsExtractsTheRest()
{
    QVERIFY(addTree());
    // a.txt, first of the run, is damaged when the worker reads it, whole again for Try Again.
    const QString data = dataFile("Home/tree/a.txt");
    QVERIFY(QFile::copy(data, data + ".whole"));
    QVERIFY(QFile(data).resize(100));
    VEKMessageBox::setAnswersRequired(false);
    int boxes = 0;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            if (!box->text().startsWith("The file [Home/tree/a.txt]")) {
                box->reject();
                continue;
            }
            ++boxes;
            QFile::remove(data);
            QFile::rename(data + ".whole", data);
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == "Try Again")
                    button->click();
            }
        }
    });
    driver.start(0);
    const QString out = m_fixture->drive.root() + "/out";
    const bool extracted = window().decryptItems({item("Home/tree/a.txt"), item("Home/tree/b")}, out);
    driver.stop();
    VEKMessageBox::setAnswersRequired(true);
    QCOMPARE(boxes, 1);
    QVERIFY(extracted);
    QCOMPARE(readAll(out + "/a.txt"), QByteArray("alpha"));
    QCOMPARE(readAll(out + "/b/c.txt"), readAll(local("tree/b/c.txt")));
    QCOMPARE(readAll(out + "/b/d/e.txt"), QByteArray("echo"));
    const QStringList texts = askedTexts();
    QVERIFY2(texts.last().startsWith("Selected files are extracted to"), qPrintable(texts.join('\n')));
}

void TestFileCommands::writeFailureDuringExtract()
{
    QVERIFY(writeAll(local("big.bin"), randomBytes(2 << 20)));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("big.bin")}));
    const QString out = m_fixture->drive.root() + "/out";
    QVERIFY(writeTree(out, {{"big.bin", "keep me"}}));
    VEKMessageBox::pushAnswer(" Yes ");
    {
        FileSizeLimit limit(256 * 1024);
        QVERIFY(limit.isActive());
        QVERIFY(!window().decryptItems({item("Home/big.bin")}, out));
    }
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.last().icon, QMessageBox::Warning);
    QVERIFY2(asked.last().text.contains("Home/big.bin"), qPrintable(asked.last().text));
    QCOMPARE(readAll(out + "/big.bin"), QByteArray("keep me"));
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{"big.bin"});
    QCOMPARE(vaultFileContent("Home/big.bin"), readAll(local("big.bin")));
}

void TestFileCommands::extractTooLargeForTheDrive()
{
    QVERIFY(writeAll(local("big.bin"), "small now"));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("big.bin")}));
    // Its data file grows sparse to 4 GiB of plain bytes; the chosen folder lies on FAT.
    QVERIFY(QFile::resize(dataFile("Home/big.bin"), (qint64(1) << 32) + VEKCryptoThread::HeaderSize));
    const QString out = m_fixture->drive.root() + "/out";
    QVERIFY(QDir().mkpath(out));
    m_fixture->drive.writeMountTable("22 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n23 22 8:17 / "
                                     + QFile::encodeName(out) + " rw,relatime - vfat /dev/sdb1 rw\n");
    VEKMessageBox::takeAsked();
    {
        // Past the check a copy would write this far and fail as a write does.
        FileSizeLimit limit(1 << 20);
        QVERIFY(limit.isActive());
        QVERIFY(!window().decryptItems({item("Home/big.bin")}, out));
    }
    const QStringList texts = askedTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains("The file system of the target drive cannot hold a file this large")
                 && texts.first().contains("Home/big.bin"),
             qPrintable(texts.first()));
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestFileCommands::extractRefusesTargetOutsideFolder()
{
    QVERIFY(addTree());
    const QString out = m_fixture->drive.root() + "/out";
    const QString elsewhere = m_fixture->drive.root() + "/elsewhere";
    QVERIFY(QDir().mkpath(out) && QDir().mkpath(elsewhere));
    // A link in the chosen folder where the vault folder would go.
    QVERIFY(QFile::link(elsewhere, out + "/tree"));
    QVERIFY(!window().decryptItems({item("Home/tree")}, out));
    QVERIFY(QDir(elsewhere).isEmpty());
    const QStringList texts = askedTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first().contains("Home/tree"));
}

void TestFileCommands::extractStopsAtFolderThatCannotBeMade()
{
    QVERIFY(addTree());
    const QString out = m_fixture->drive.root() + "/out";
    // A file where the vault folder b would go: nothing of the tree is written.
    QVERIFY(writeTree(out, {{"tree/b", "in the way"}}));
    QVERIFY(!window().decryptItems({item("Home/tree")}, out));
    const QStringList texts = askedTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains("can not create a directory"), qPrintable(texts.first()));
    QCOMPARE(readAll(out + "/tree/b"), QByteArray("in the way"));
    QCOMPARE(QDir(out + "/tree").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"b"});
}

bool TestFileCommands::extractThrough(const QString &way, const QStringList &names, const QString &folder)
{
    if (way == QLatin1String("save to")) {
        QAction *saveTo = window().findChild<QAction *>(QStringLiteral("actionDecrypt_File"));
        if (!selectVaultItems(window(), m_fixture->home, names) || !saveTo->isEnabled())
            return false;
        DialogDriver pickFolder("extractFolderDialog", [folder](QWidget *dialog) {
            auto *folders = static_cast<QFileDialog *>(dialog);
            folders->setDirectory(folder);
            folders->selectFile(folder);
            QMetaObject::invokeMethod(folders, "accept");
        });
        saveTo->trigger();
        return pickFolder.wasRun();
    }
    auto *list = window().findChild<QAbstractItemView *>(QStringLiteral("fsTreeView"));
    qobject_cast<LocalFileSystemModel *>(list->model())->setRootPath(folder);
    window().resize(900, 600);
    window().show();
    if (!QTest::qWaitForWindowExposed(&window()))
        return false;
    QList<VEKItem *> items;
    for (const QString &name : names)
        items << item("Home/" + name);
    // Below the rows: the folder the list shows.
    return dragVaultItemsTo(list->viewport(), items, QPoint(10, list->viewport()->height() - 5));
}

void TestFileCommands::targetChangedDuringExtract_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("names"); // items of Home, extracted in this order
    QTest::addColumn<bool>("agreed");       // the later targets are there, agreed to be replaced
    QTest::addColumn<bool>("removed");      // they go meanwhile, else a file is written at each
    QTest::addColumn<QString>("answer");    // to the question asked once one changed; null: closed
    QTest::addColumn<bool>("replaced");     // the later targets have the vault's bytes then

    const QStringList two{"a.bin", "b.bin"};
    for (const QString way : {"save to", "dropped"}) {
        QTest::addRow("%s: appeared, no", qPrintable(way)) << way << two << false << false << " No " << false;
        QTest::addRow("%s: agreed, changed, no", qPrintable(way)) << way << two << true << false << " No " << false;
    }
    QTest::newRow("appeared, box closed") << "save to" << two << false << false << QString() << false;
    QTest::newRow("appeared, yes replaces it") << "save to" << two << false << false << " Yes " << true;
    QTest::newRow("agreed, changed, yes to all") << "dropped" << two << true << false << "Yes to All" << true;
    // Yes to All covers the next target that changes too.
    QTest::newRow("appeared twice, yes to all") << "save to" << QStringList{"a.bin", "b.bin", "c.bin"} << false
                                                << false << "Yes to All" << true;
    // Nothing is there to replace any more: no question, no answer.
    QTest::newRow("agreed, removed") << "save to" << two << true << true << QString("") << true;
    QTest::newRow("one file: agreed, changed") << "save to" << QStringList{"b.bin"} << true << false << " No "
                                               << false;
}

// A target the user was not asked about as it is now is never replaced unasked: a file that
// appears at a later target while the run goes on, or a file agreed to be replaced that
// changes meanwhile. The run goes on with the other files.
void TestFileCommands::targetChangedDuringExtract()
{
    QFETCH(QString, way);
    QFETCH(QStringList, names);
    QFETCH(bool, agreed);
    QFETCH(bool, removed);
    QFETCH(QString, answer);
    QFETCH(bool, replaced);

    // Large enough to go block by block, one after the other.
    QMap<QString, QByteArray> plain;
    QStringList sources;
    for (const QString &name : names) {
        plain.insert(name, randomBytes(VEKCryptoThread::BlockSize + 4096));
        QVERIFY(writeAll(local(name), plain.value(name)));
        sources << local(name);
    }
    QVERIFY(window().encryptItems(QStringLiteral("Home"), sources));
    VEKMessageBox::takeAsked();
    const QString out = m_fixture->drive.root() + "/out";
    QVERIFY(QDir().mkpath(out));
    // The targets after the first; with one file, its own.
    const QStringList later = names.size() == 1 ? names : names.mid(1);
    QStringList targets;
    for (const QString &name : later) {
        targets << out + "/" + name;
        if (agreed) {
            QVERIFY(writeAll(targets.last(), "the user's old version"));
            VEKMessageBox::pushAnswer(" Yes ");
        }
    }
    // While the first file is read, another program writes (or removes) the later targets.
    const QString firstData = QFileInfo(dataFile("Home/" + names.first())).fileName();
    const auto written = std::make_shared<std::atomic<bool>>(false);
    VEKCryptoThread::setBeforeSourceRead([firstData, targets, removed, written](const QString &path, qint64) {
        if (QFileInfo(path).fileName() != firstData || written->exchange(true))
            return;
        for (const QString &target : targets) {
            if (removed)
                QFile::remove(target);
            else
                writeAll(target, "written meanwhile, keep me");
        }
    });
    const auto unhook = qScopeGuard([] { VEKCryptoThread::setBeforeSourceRead(nullptr); });
    if (answer.isNull())
        VEKMessageBox::pushCloseAnswer();
    else if (!removed)
        VEKMessageBox::pushAnswer(answer);

    QVERIFY(extractThrough(way, names, out));
    QVERIFY(*written);
    for (const QString &name : names) {
        const bool changed = later.contains(name);
        QCOMPARE(readAll(out + "/" + name), changed && !replaced ? QByteArray("written meanwhile, keep me")
                                                                : plain.value(name));
    }
    QStringList texts = askedTexts();
    QVERIFY2(!texts.isEmpty() && texts.takeLast().startsWith("Selected files are extracted to: [" + out),
             qPrintable(texts.join('\n')));
    QStringList asked;
    const auto question = [](const QString &target) {
        return QStringLiteral("The folder already contains a file '%1'. Would you like to replace the existing file?")
            .arg(target);
    };
    if (agreed) {
        for (const QString &target : targets)
            asked << question(target);
    }
    if (!removed)
        asked << question(targets.first());
    QCOMPARE(texts, asked);
    // Nothing unfinished is left beside them.
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), names.size());
}

// ---- Opening ----

void TestFileCommands::openCopiesDecryptsAndWatches()
{
    QVERIFY(writeAll(local("doc.txt"), "plain words"));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("doc.txt")}));
    auto *file = qobject_cast<VEKFile *>(item("Home/doc.txt"));
    QVERIFY(file);
    window().openFileInEditor(file);

    const QString copy = tempCopiesPath + "/" + m_fixture->home->getId().toString() + "/Home/doc.txt";
    QCOMPARE(m_opener.openedPaths(), QStringList{copy});
    QCOMPARE(readAll(copy), QByteArray("plain words"));
    QCOMPARE(QFileInfo(copy).lastModified().toSecsSinceEpoch(), file->getModified().toSecsSinceEpoch());
    QCOMPARE(QFileInfo(copy).permissions() & 0x7777,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    QVERIFY(window().findChild<VEKFileWatcher *>()->isWatched(copy));
    QVERIFY(window().isEnabled());
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestFileCommands::openWithoutProgramLeavesNoCopy()
{
    QVERIFY(writeAll(local("doc.txt"), "plain words"));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("doc.txt")}));
    m_opener.answer = false;
    window().openFileInEditor(qobject_cast<VEKFile *>(item("Home/doc.txt")));
    QCOMPARE(m_opener.openedPaths().size(), 1);
    QVERIFY(!QFileInfo::exists(m_opener.openedPaths().first()));
    // The folders made for the copy went with it.
    QVERIFY(!QFileInfo::exists(tempCopiesPath + "/" + m_fixture->home->getId().toString()));
    QCOMPARE(askedTexts(), QStringList{"The application can not open it because it can not find any editors for this "
                                       "type of file."});
}

void TestFileCommands::openAgainReplacesCopy()
{
    QVERIFY(writeAll(local("doc.txt"), "first"));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("doc.txt")}));
    auto *file = qobject_cast<VEKFile *>(item("Home/doc.txt"));
    window().openFileInEditor(file);
    const QString copy = m_opener.openedPaths().value(0);
    QCOMPARE(readAll(copy), QByteArray("first"));

    // The vault's file changes behind the copy's back; the next opening shows the vault's.
    QVERIFY(writeAll(local("doc.txt"), "second version"));
    VEKMessageBox::pushAnswer(" Yes ");
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("doc.txt")}));
    VEKMessageBox::takeAsked();
    window().openFileInEditor(file);
    QCOMPARE(m_opener.openedPaths(), (QStringList{copy, copy}));
    QCOMPARE(readAll(copy), QByteArray("second version"));
    QVERIFY(window().findChild<VEKFileWatcher *>()->isWatched(copy));
}

void TestFileCommands::editedCopyFlowsBack()
{
    QVERIFY(writeAll(local("doc.txt"), "before"));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("doc.txt")}));
    window().openFileInEditor(qobject_cast<VEKFile *>(item("Home/doc.txt")));
    const QString copy = m_opener.openedPaths().value(0);

    QSignalSpy stored(window().findChild<VEKFileWatcher *>(), &VEKFileWatcher::fileStored);
    QVERIFY(writeAll(copy, "after the edit"));
    // Another second than the item's, as a later save has.
    const utimbuf later{QDateTime::currentSecsSinceEpoch() + 60, QDateTime::currentSecsSinceEpoch() + 60};
    QCOMPARE(::utime(QFile::encodeName(copy).constData(), &later), 0);
    QVERIFY(stored.wait(10000));
    QCOMPARE(vaultFileContent("Home/doc.txt"), QByteArray("after the edit"));
}

void TestFileCommands::storedCopyShowsInItsRow()
{
    QVERIFY(writeAll(local("doc.txt"), "short"));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("doc.txt")}));
    auto *file = qobject_cast<VEKFile *>(item("Home/doc.txt"));
    window().showContainer(m_fixture->home);
    window().openFileInEditor(file);
    const QString copy = m_opener.openedPaths().value(0);

    VEKFileSystemModel *model = VEKFileSystemModel::getInstance();
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy stored(window().findChild<VEKFileWatcher *>(), &VEKFileWatcher::fileStored);
    QVERIFY(writeAll(copy, "a good deal longer after the edit"));
    const utimbuf later{QDateTime::currentSecsSinceEpoch() + 60, QDateTime::currentSecsSinceEpoch() + 60};
    QCOMPARE(::utime(QFile::encodeName(copy).constData(), &later), 0);
    QVERIFY(stored.wait(10000));

    // The views hear of the row, which reads the stored size and date.
    bool rowTold = false;
    for (const QList<QVariant> &signal : qAsConst(changed)) {
        const QModelIndex from = signal.at(0).toModelIndex();
        const QModelIndex to = signal.at(1).toModelIndex();
        rowTold = rowTold
                  || (VEKFileSystemModel::itemFromIndex(from) == file && from.column() == 0
                      && to.column() == VEKFileSystemModel::ColumnCount - 1);
    }
    QVERIFY(rowTold);
    QCOMPARE(file->getSize(), qint64(33));
    QCOMPARE(file->getModified().toSecsSinceEpoch(), later.modtime);
}

void TestFileCommands::openUndecryptable_data()
{
    QTest::addColumn<bool>("driveGone");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("itemStays");

    QTest::newRow("delete it") << false << " Yes " << false;
    QTest::newRow("keep it") << false << " No " << true;
    QTest::newRow("drive gone for a moment") << true << QString() << true;
}

void TestFileCommands::openUndecryptable()
{
    QFETCH(bool, driveGone);
    QFETCH(QString, answer);
    QFETCH(bool, itemStays);

    QVERIFY(writeAll(local("doc.txt"), "words"));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("doc.txt")}));
    const QString vaultFolder = m_fixture->home->getPhysicalPath();
    if (driveGone)
        QVERIFY(QDir().rename(vaultFolder, vaultFolder + ".away"));
    else
        QVERIFY(QFile::remove(dataFile("Home/doc.txt")));
    if (!answer.isEmpty())
        VEKMessageBox::pushAnswer(answer);
    window().openFileInEditor(qobject_cast<VEKFile *>(item("Home/doc.txt")));
    if (driveGone)
        QVERIFY(QDir().rename(vaultFolder + ".away", vaultFolder));

    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    if (driveGone) {
        QCOMPARE(asked.first().icon, QMessageBox::Warning);
        QCOMPARE(asked.first().buttons, QStringList{"OK"});
    } else {
        QCOMPARE(asked.first().text, QStringLiteral("The file [doc.txt] is invalid and cannot be opened or decrypted."));
    }
    QVERIFY(m_opener.openedPaths().isEmpty());
    QCOMPARE(item("Home/doc.txt") != nullptr, itemStays);
    QVERIFY(!QFileInfo::exists(tempCopiesPath + "/" + m_fixture->home->getId().toString() + "/Home/doc.txt"));
}

// ---- The lock during a batch ----

void TestFileCommands::lockDuringAdd()
{
    // Home/many holds f15 already; the add of many asks about it after f29 to f16 went in.
    QVERIFY(writeTree(local("before"), {{"many/f15.txt", "the vault's f15"}}));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("before/many")}));
    QMap<QString, QByteArray> files;
    for (int i = 0; i < 30; ++i)
        files.insert(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')), randomBytes(3000 + i));
    QVERIFY(writeTree(local("many"), files));

    // The lock comes while the question is open: it closes the box and cancels the batch, and
    // unloads the vaults once the add has ended.
    VEKMessageBox::setAnswersRequired(false);
    bool locked = false;
    QTimer lock;
    lock.setInterval(0);
    connect(&lock, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!locked && widget->isVisible() && qobject_cast<VEKMessageBox *>(widget)) {
                locked = true;
                QVERIFY(window().fileBatchRunning());
                window().on_actionLock_triggered();
                QVERIFY(!window().isLocked());
            }
        }
    });
    lock.start();
    QStringList added;
    const bool result = window().encryptItems(QStringLiteral("Home"), {local("many")}, &added);
    lock.stop();
    VEKMessageBox::setAnswersRequired(true);
    QVERIFY(locked);
    QVERIFY(!result);
    QVERIFY(added.isEmpty());
    QVERIFY(!window().fileBatchRunning());
    QVERIFY(!window().copyInProgress);
    QTRY_VERIFY(window().isLocked());
    QVERIFY(!m_fixture->home->isLoaded());
    QVERIFY(!m_fixture->work->isLoaded());

    // What is on disk: the files before the question, whole, and nothing after it.
    reloadHome();
    auto *folder = qobject_cast<VEKItemContainer *>(item("Home/many"));
    QVERIFY(folder);
    QCOMPARE(folder->getItemCount(), 15);
    QCOMPARE(vaultFileContent("Home/many/f15.txt"), QByteArray("the vault's f15"));
    for (int i = 16; i < 30; ++i) {
        const QString name = QStringLiteral("f%1.txt").arg(i);
        QCOMPARE(vaultFileContent("Home/many/" + name), files.value(name));
    }
}

void TestFileCommands::lockWhileTheWorkerRuns()
{
    // Small files go in before the large one (descending names); the lock comes while the large
    // one is ciphered, so the add looks at the small ones' results after the lock.
    QMap<QString, QByteArray> files;
    for (int i = 0; i < 20; ++i)
        files.insert(QStringLiteral("s%1.txt").arg(i, 2, 10, QLatin1Char('0')), randomBytes(2000 + i));
    QVERIFY(writeTree(local("many"), files));
    QFile big(local("many/a-big.bin"));
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(256 << 20));
    big.close();

    bool locked = false;
    QTimer lock;
    lock.setInterval(0);
    connect(&lock, &QTimer::timeout, [&] {
        auto *dialog = window().findChild<VEKProgressDialog *>();
        if (!locked && dialog && dialog->findChild<QProgressBar *>("progBarMain")->value() > 0) {
            locked = true;
            window().on_actionLock_triggered();
        }
    });
    lock.start();
    QVERIFY(!window().encryptItems(QStringLiteral("Home"), {local("many")}));
    lock.stop();
    QVERIFY(locked);
    QVERIFY(!window().fileBatchRunning());
    QTRY_VERIFY(window().isLocked());
    QVERIFY(!m_fixture->home->isLoaded());

    // The small files, written before the cancel, are in and whole; the large one never went in.
    reloadHome();
    auto *folder = qobject_cast<VEKItemContainer *>(item("Home/many"));
    QVERIFY(folder);
    QVERIFY(!item("Home/many/a-big.bin"));
    QCOMPARE(folder->getItemCount(), files.size());
    for (VEKItem *child : folder->getChildren())
        QCOMPARE(vaultFileContent("Home/many/" + child->getName()), files.value(child->getName()));
}

void TestFileCommands::cancelDuringLargeFile()
{
    // Its holes read as zeros: a large file that takes no room.
    QFile big(local("big.bin"));
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(256 << 20));
    big.close();
    bool cancelled = false;
    QTimer lock;
    lock.setInterval(0);
    connect(&lock, &QTimer::timeout, [&] {
        auto *dialog = window().findChild<VEKProgressDialog *>();
        if (!cancelled && dialog && dialog->findChild<QProgressBar *>("progBarMain")->value() > 0) {
            cancelled = true;
            window().commands().cancelAll();
            QVERIFY(!window().findChild<VEKProgressDialog *>()->isHidden());
        }
    });
    lock.start();
    QVERIFY(!window().encryptItems(QStringLiteral("Home"), {local("big.bin")}));
    lock.stop();
    QVERIFY(cancelled);
    QVERIFY(!item("Home/big.bin"));
    reloadHome();
    QVERIFY(!item("Home/big.bin"));
}

void TestFileCommands::cancelWhileReplacing()
{
    QVERIFY(writeTree(local("old"), {{"big.bin", "the vault's big.bin"}}));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("old/big.bin")}));
    QVERIFY(writeTree(local("new"), {{"z-new.txt", "new"}}));
    QFile big(local("new/big.bin"));
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(256 << 20));
    big.close();

    // z-new.txt goes in first; big.bin is asked about, replaced, and cancelled while it is
    // ciphered. Its bytes are still to do then: the bar and the time left count them.
    VEKMessageBox::pushAnswer(" Yes ");
    int barAtCancel = -1;
    QTimer cancel;
    cancel.setInterval(0);
    connect(&cancel, &QTimer::timeout, [&] {
        auto *dialog = window().findChild<VEKProgressDialog *>();
        const int bar = dialog ? dialog->findChild<QProgressBar *>("progBarMain")->value() : 0;
        if (barAtCancel < 0 && VEKMessageBox::pendingAnswers() == 0 && bar > 0) {
            barAtCancel = bar;
            dialog->cancel();
        }
    });
    cancel.start();
    QVERIFY(!window().encryptItems(QStringLiteral("Home"), {local("new/z-new.txt"), local("new/big.bin")}));
    cancel.stop();
    VEKMessageBox::takeAsked();
    QVERIFY(barAtCancel > 0);
    QVERIFY2(barAtCancel < 100, qPrintable(QString::number(barAtCancel)));

    // What was written whole stays; the file that was cut short keeps the vault's version.
    for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(vaultFileContent("Home/z-new.txt"), QByteArray("new"));
        QCOMPARE(vaultFileContent("Home/big.bin"), QByteArray("the vault's big.bin"));
        reloadHome();
    }
}

// ---- The computer side ----

void TestFileCommands::copyLocalItems_data()
{
    QTest::addColumn<bool>("move");
    QTest::newRow("copy") << false;
    QTest::newRow("move") << true;
}

void TestFileCommands::copyLocalItems()
{
    QFETCH(bool, move);
    const QString source = local("src");
    const QString target = local("dst");
    QVERIFY(writeTree(source, {{"one.txt", "1"}, {"folder/two.txt", "2"}, {"folder/empty/", {}}}));
    QVERIFY(writeTree(target, {{"one.txt", "old"}}));
    const QMap<QString, QByteArray> before = readTree(source);

    QVERIFY(window().copyLocalItems({source + "/one.txt", source + "/folder"}, target, move));
    const QMap<QString, QByteArray> copied = readTree(target);
    QCOMPARE(copied, before);
    QCOMPARE(readTree(source).isEmpty(), move);

    // Onto the folder it is in: nothing changes, nothing is lost.
    QVERIFY(window().copyLocalItems({target + "/one.txt", target + "/folder"}, target, move));
    QCOMPARE(readTree(target), copied);

    // A folder into itself is refused, and a move keeps it.
    QVERIFY(!window().copyLocalItems({target + "/folder"}, target + "/folder/empty", move));
    QCOMPARE(readTree(target), copied);
    const QStringList texts = askedTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first().contains("cannot be copied into itself"));
}

void TestFileCommands::failedCopyKeepsSource()
{
    QVERIFY(writeAll(local("small.txt"), "small"));
    QVERIFY(writeAll(local("big.bin"), randomBytes(1 << 20)));
    const QString target = local("dst");
    QVERIFY(QDir().mkpath(target));
    {
        FileSizeLimit limit(256 * 1024);
        QVERIFY(limit.isActive());
        QVERIFY(!window().copyLocalItems({local("small.txt"), local("big.bin")}, target, true));
    }
    QCOMPARE(readAll(local("big.bin")).size(), 1 << 20);
    QVERIFY(!QFileInfo::exists(target + "/big.bin"));
    QCOMPARE(readAll(target + "/small.txt"), QByteArray("small"));
    QVERIFY(!QFileInfo::exists(local("small.txt")));
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.contains(local("big.bin")));
    QVERIFY(!asked.first().text.contains(local("small.txt")));
}

void TestFileCommands::confirmFileDelete()
{
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue("DoNotAsk", false);

    // Asked, ticked and answered yes: not asked again.
    DialogDriver tick("ConfirmFileDeleteDialog", [](QWidget *dialog) {
        dialog->findChild<QCheckBox *>("chkDoNotAsk")->setChecked(true);
        DialogDriver::click(dialog, "btnYes");
    });
    QVERIFY(window().confirmFileDelete());
    QVERIFY(tick.wasRun());
    QVERIFY(settings->value("DoNotAsk", false).toBool());

    {
        DialogDriver never("ConfirmFileDeleteDialog", [](QWidget *dialog) { DialogDriver::click(dialog, "btnNo"); });
        QVERIFY(window().confirmFileDelete());
        QVERIFY(!never.wasRun());
    }

    // The lock answers no.
    settings->setValue("DoNotAsk", false);
    DialogDriver locked("ConfirmFileDeleteDialog", [this](QWidget *) { emit window().appLocked(); });
    QVERIFY(!window().confirmFileDelete());
    QVERIFY(locked.wasRun());
}

// The commands as the menus and the views start them, one after another, and the vault read
// again from its folder as the next unlock does.
void TestFileCommands::mainRoadThroughTheCommands()
{
    const auto action = [this](const char *name) { return window().findChild<QAction *>(QLatin1String(name)); };
    const auto names = [this](const QString &path) {
        QStringList list;
        for (VEKItem *child : qobject_cast<VEKItemContainer *>(item(path))->getChildren())
            list << child->getName();
        list.sort();
        return list;
    };
    QVERIFY(writeAll(local("report.txt"), "quarterly numbers"));

    // Add Files, through its file dialog.
    QVERIFY(selectVaultItems(window(), m_fixture->home, {}));
    QVERIFY(action("actionAdd_Files")->isEnabled());
    DialogDriver pickFile("addFilesDialog", [this](QWidget *dialog) {
        auto *files = static_cast<QFileDialog *>(dialog);
        files->setDirectory(local(QString()));
        files->selectFile(local("report.txt"));
        QMetaObject::invokeMethod(files, "accept");
    });
    action("actionAdd_Files")->trigger();
    QVERIFY(pickFile.wasRun());
    QCOMPARE(vaultFileContent("Home/report.txt"), QByteArray("quarterly numbers"));
    QCOMPARE(VEKFileSystemModel::getInstance()->container(), m_fixture->home);

    // Save File(s) to, through its folder dialog.
    QVERIFY(selectVaultItems(window(), m_fixture->home, {"report.txt"}));
    QVERIFY(action("actionDecrypt_File")->isEnabled());
    const QString out = m_fixture->drive.root() + "/out";
    QVERIFY(QDir().mkpath(out));
    QString startedIn;
    DialogDriver pickFolder("extractFolderDialog", [out, &startedIn](QWidget *dialog) {
        auto *folders = static_cast<QFileDialog *>(dialog);
        startedIn = folders->directory().absolutePath();
        folders->setDirectory(out);
        folders->selectFile(out);
        QMetaObject::invokeMethod(folders, "accept");
    });
    action("actionDecrypt_File")->trigger();
    QVERIFY(pickFolder.wasRun());
    QCOMPARE(readAll(out + "/report.txt"), QByteArray("quarterly numbers"));
    QCOMPARE(askedTexts(), QStringList{QStringLiteral("Selected files are extracted to: [%1]").arg(out)});
    // The first time at home, then where the last extract went.
    QCOMPARE(startedIn, QDir::homePath());
    {
        DialogDriver again("extractFolderDialog", [&startedIn](QWidget *dialog) {
            startedIn = static_cast<QFileDialog *>(dialog)->directory().absolutePath();
            dialog->close();
        });
        action("actionDecrypt_File")->trigger();
        QVERIFY(again.wasRun());
        QCOMPARE(startedIn, out);
    }

    // A double click opens it in its program.
    QVERIFY(selectVaultItems(window(), m_fixture->home, {"report.txt"}));
    QAbstractItemView *view = activeVaultView(window());
    emit view->doubleClicked(view->currentIndex());
    QCOMPARE(m_opener.openedPaths().size(), 1);
    QCOMPARE(readAll(m_opener.openedPaths().first()), QByteArray("quarterly numbers"));

    // New folder, rename and delete.
    QVERIFY(selectVaultItems(window(), m_fixture->home, {}));
    {
        DialogDriver name("itemNameDialog", [](QWidget *dialog) { answerNameDialog(dialog, "Archive"); });
        action("actionNew_Folder")->trigger();
        QVERIFY(name.wasRun());
        // The new folder is the one selection, ready for a rename or a drop.
        QAbstractItemView *shown = activeVaultView(window());
        QCOMPARE(shown->currentIndex().data().toString(), QString("Archive"));
        QCOMPARE(shown->selectionModel()->selectedRows().size(), 1);
    }
    QVERIFY(selectVaultItems(window(), m_fixture->home, {"report.txt"}));
    {
        DialogDriver name("itemNameDialog", [](QWidget *dialog) { answerNameDialog(dialog, "report 2024.txt"); });
        action("actionRenameItem")->trigger();
        QVERIFY(name.wasRun());
    }
    QCOMPARE(names("Home"), (QStringList{"Archive", "report 2024.txt"}));
    QVERIFY(selectVaultItems(window(), m_fixture->home, {"Archive"}));
    VEKMessageBox::pushAnswer(QMessageBox::Yes);
    action("actionDeleteItem")->trigger();
    QCOMPARE(askedTexts(), QStringList{"Do you really want to delete the selected item(s)?"});

    // Locked and unlocked: what the vault holds on disk.
    reloadHome();
    QCOMPARE(names("Home"), QStringList{"report 2024.txt"});
    QCOMPARE(vaultFileContent("Home/report 2024.txt"), QByteArray("quarterly numbers"));
}

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
