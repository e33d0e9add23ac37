// A vault survives a process that dies in the middle of saving, and writes that fail.
//
// The kill tests run this executable again as a child ("--save-loop", "--move-loop") that
// changes and saves vaults over and over until it is killed with SIGKILL at a random moment;
// the parent then reopens the vaults. The step-kill test's child ("--kill-at-step") dies at
// the first sync to disk of an add or an extract. The write-failure test lowers RLIMIT_FSIZE of this
// process around one operation, so every write beyond the limit fails with EFBIG.
#include "filesizelimit.h"
#include "logcapture.h"
#include "rootvaults.h"
#include "stallwatch.h"
#include "testfiles.h"
#include "testshard.h"
#include "vekcrypto.h"
#include "vekcryptothread.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfolder.h"
#include "vekkey.h"
#include "vekkeychain.h"
#include "vekstoredfile.h"
#include "vekvault.h"
#include "veksettings.h"
#include "vekfilesystementrylist.h"
#include "utils.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const char saveLoopArgument[] = "--save-loop";

VEKKey testKey()
{
    QByteArray material(VEKKey::KeySize, '\0');
    for (int i = 0; i < material.size(); ++i)
        material[i] = char(i * 13 + 7);
    return VEKKey::fromMaterial(material);
}

// The content every stored file of the kill test has: its own name, so any mix-up shows.
QByteArray contentFor(const QString &name)
{
    return (name.toUtf8() + '\n').repeated(300);
}

// A local file named like the item it becomes.
QString makeLocal(const QString &folder, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name;
    return writeAll(path, contentFor(name)) ? path : QString();
}

std::unique_ptr<VEKVault> openVault(const QString &folder)
{
    auto vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), folder, 1, testKey());
    if (vault->readVaultVersion() != 0)
        return nullptr;
    return vault;
}

// The kill test's three containers, each with its own letter: the vault "r", folder "D" in
// it ("d") and "D/E" ("e"). A container at mark m holds exactly <letter>(m-1) and <letter>m.
struct Tree
{
    std::unique_ptr<VEKVault> vault;
    QList<VEKItemContainer *> containers;
};

const char letters[] = { 'r', 'd', 'e' };

QString itemName(int container, int mark)
{
    return QLatin1Char(letters[container]) + QString::number(mark);
}

// Loads the whole tree; an empty list of containers when a part of it does not load.
Tree loadTree(const QString &folder)
{
    Tree tree;
    tree.vault = openVault(folder);
    if (!tree.vault || tree.vault->load() != 0)
        return tree;
    try {
        auto *d = dynamic_cast<VEKItemContainer *>(tree.vault->childByName(QStringLiteral("D")));
        auto *e = d ? dynamic_cast<VEKItemContainer *>(d->childByName(QStringLiteral("E"))) : nullptr;
        if (!e)
            return tree;
        e->ensureLoaded();
        tree.containers = { tree.vault.get(), d, e };
    } catch (const VEKException &) {
    }
    return tree;
}

// The mark of a container whose files form a valid state, else -1.
int markOf(VEKItemContainer *container, int index)
{
    int mark = -1;
    QStringList names;
    for (VEKItem *item : container->getChildren()) {
        if (item->className() != VEKItem::FileClass)
            continue;
        names << item->getName();
        if (item->getName().startsWith(QLatin1Char(letters[index])))
            mark = qMax(mark, item->getName().mid(1).toInt());
    }
    names.sort();
    QStringList expected = { itemName(index, mark - 1), itemName(index, mark) };
    expected.sort();
    return mark > 0 && names == expected ? mark : -1;
}

// The child: adds the next file to every container, removes the oldest, saves; reports each
// completed save as "saved <r> <d> <e>" and goes on until it is killed.
int saveLoop(const QString &vaultFolder, const QString &localFolder)
{
    Tree tree = loadTree(vaultFolder);
    if (tree.containers.isEmpty())
        return 2;
    QVector<int> marks;
    for (int i = 0; i < 3; ++i)
        marks << markOf(tree.containers[i], i);
    if (marks.contains(-1))
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        for (int i = 0; i < 3; ++i) {
            const QString name = itemName(i, marks[i] + 1);
            const QString local = makeLocal(localFolder, name);
            VEKFile *file = tree.containers[i]->addFile(local);
            file->encrypt(local);
            tree.containers[i]->removeItem(itemName(i, marks[i] - 1));
            ++marks[i];
        }
        if (tree.vault->save() != 0)
            return 4;
        std::printf("saved %d %d %d\n", marks[0], marks[1], marks[2]);
        std::fflush(stdout);
    }
}

// The move test: two vaults with fixed folders, and items that move between those folders.
// Files "f<n>" and folders "g<n>" (holding "g<n>a", "g<n>b" and "g<n>b/g<n>c") move; the
// names are unique, so a name tells an item wherever it lands.
const char moveLoopArgument[] = "--move-loop";
const char *const fixedFolders[] = { "Work", "Work/P", "Work/P/S1", "Work/P/S2", "Home", "Home/Q" };
enum { MovingFiles = 6, MovingFolders = 4 };

VEKKey homeKey()
{
    QByteArray material(VEKKey::KeySize, '\0');
    for (int i = 0; i < material.size(); ++i)
        material[i] = char(i * 29 + 3);
    return VEKKey::fromMaterial(material);
}

struct VaultSetup
{
    QString name;
    int cipherId;
    VEKKey key;
};

QList<VaultSetup> moveVaults()
{
    return { { QStringLiteral("Work"), 1, testKey() }, { QStringLiteral("Home"), 4, homeKey() } };
}

QString vaultOfFolder(const QString &folder)
{
    return folder.section(QLatin1Char('/'), 0, 0);
}

// A file or folder that moves (not one of the fixed folders, not an item inside a folder).
bool isMoving(const QString &name)
{
    bool number = false;
    name.midRef(1).toInt(&number);
    return number && (name.startsWith(QLatin1Char('f')) || name.startsWith(QLatin1Char('g')));
}

// Every item of the move test with the name of the folder that must hold it, "" for one that
// moves.
QHash<QString, QString> moveTestItems()
{
    QHash<QString, QString> items;
    for (int n = 0; n < MovingFiles; ++n)
        items.insert(QStringLiteral("f%1").arg(n), QString());
    for (int n = 0; n < MovingFolders; ++n) {
        const QString folder = QStringLiteral("g%1").arg(n);
        items.insert(folder, QString());
        items.insert(folder + QLatin1Char('a'), folder);
        items.insert(folder + QLatin1Char('b'), folder);
        items.insert(folder + QLatin1Char('c'), folder + QLatin1Char('b'));
    }
    return items;
}

struct Placed
{
    QString folder; // "Work/P/S1"
    VEKItem *item;
};

// Every item below the container by name, each with its folder's path; every folder is read.
void collectPlaces(VEKItemContainer *container, const QString &path, QMultiHash<QString, Placed> &places)
{
    container->ensureLoaded();
    for (VEKItem *item : container->getChildren()) {
        places.insert(item->getName(), Placed{ path, item });
        if (item->className() == VEKItem::FolderClass)
            collectPlaces(static_cast<VEKItemContainer *>(item), path + QLatin1Char('/') + item->getName(), places);
    }
}

// The child of the move test: picks an item and a folder at random, prints the step, moves,
// saves every changed vault as the heartbeat would and reports "saved <step>"; until it is
// killed. With exitAfterMove it moves one item to the other vault and ends the process right
// after the move, without any save of its own.
int moveLoop(const QString &workFolder, const QString &homeFolder, quint32 seed, bool exitAfterMove)
{
    // No heartbeat save runs beside the steps.
    VEKVault::UpkeepTiming calm;
    calm.beatMs = calm.saveDelayMs = calm.restartAfterMs = calm.missingMs = 3600 * 1000;
    VEKVault::setUpkeepTiming(calm);
    VEKFileSystem *root = VEKFileSystem::getInstance();
    QList<VEKVault *> vaults;
    const QStringList folders = { workFolder, homeFolder };
    const QList<VaultSetup> setups = moveVaults();
    for (int i = 0; i < setups.size(); ++i) {
        VEKVault *vault = root->addVault(setups[i].name, folders[i], setups[i].cipherId, setups[i].key);
        if (vault->readVaultVersion() != 0 || vault->load() != 0)
            return 2;
        vaults << vault;
    }
    QRandomGenerator random(seed);
    std::printf("ready\n");
    std::fflush(stdout);
    try {
        for (int step = 0;; ++step) {
            QList<QPair<QString, QString>> moving; // folder, name
            for (const char *folder : fixedFolders) {
                auto *container = dynamic_cast<VEKItemContainer *>(root->findContainer(QString::fromLatin1(folder)));
                if (!container)
                    return 3;
                container->ensureLoaded();
                for (VEKItem *item : container->getChildren()) {
                    if (isMoving(item->getName()))
                        moving << qMakePair(QString::fromLatin1(folder), item->getName());
                }
            }
            const QPair<QString, QString> picked = moving.at(int(random.bounded(quint32(moving.size()))));
            // Moves inside a vault are short: they get three of four steps, so that the kills
            // land in both kinds.
            const bool across = exitAfterMove || random.bounded(4u) == 0;
            QStringList targets;
            for (const char *folder : fixedFolders) {
                const QString target = QString::fromLatin1(folder);
                if (target != picked.first && (vaultOfFolder(target) != vaultOfFolder(picked.first)) == across)
                    targets << target;
            }
            const QString target = targets.at(int(random.bounded(quint32(targets.size()))));
            std::printf("step %d %s %s %s\n", step, qPrintable(picked.second), qPrintable(picked.first),
                        qPrintable(target));
            std::fflush(stdout);
            if (!root->moveItem(picked.first + QLatin1Char('/') + picked.second, target))
                return 4;
            if (exitAfterMove) {
                clearRootVaults();
                return 5;
            }
            for (int first = int(random.bounded(2u)), i = 0; i < 2; ++i) {
                VEKVault *vault = vaults[(first + i) % 2];
                if (vault->isSaveNeeded() && vault->save() != 0)
                    return 6;
            }
            std::printf("saved %d\n", step);
            std::fflush(stdout);
        }
    } catch (const VEKException &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 7;
    }
}

const char stepKillArgument[] = "--kill-at-step";

// Dies at the first sync to disk of a file: all of it is written, nothing is in place yet.
int killAtSync(VEKStoredFile::Step step)
{
    if (step == VEKStoredFile::SyncStep)
        ::kill(::getpid(), SIGKILL);
    return 0;
}

// Dies as the file is about to take its name: all of it is written and on disk.
int killAtName(VEKStoredFile::Step step)
{
    if (step == VEKStoredFile::RenameStep)
        ::kill(::getpid(), SIGKILL);
    return 0;
}

// The child of the step-kill test: replaces Work/Docs/a.txt by the local file ("add"), adds the
// local file to Work/Docs as a new item ("new add") or extracts a.txt to the local path
// ("extract"), and is killed on the way ("sync" or "name"); a new copy is unnamed until it is
// whole unless "named" is given.
int stepKill(const QString &operation, const QString &vaultFolder, const QString &localPath, const QString &step,
             const QString &way)
{
    if (way == QLatin1String("named"))
        VEKStoredFile::setNewNameWay(VEKStoredFile::AtomicRename);
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Work"), vaultFolder, 1, testKey());
    if (vault->readVaultVersion() != 0 || vault->load() != 0)
        return 2;
    VEKCryptoThread worker;
    if (operation != QLatin1String("extract")) {
        worker.setMode(VEKCryptoThread::Encrypt);
        worker.setTargetFolder(QStringLiteral("Work/Docs"));
        worker.setReplace(operation == QLatin1String("add"));
        worker.setJob({ localPath, QString(), false, QFileInfo(localPath).size() });
    } else {
        worker.setMode(VEKCryptoThread::Decrypt);
        worker.setJob({ localPath, QStringLiteral("Work/Docs/a.txt"), false, 0 });
    }
    VEKStoredFile::setStepHook(step == QLatin1String("name") ? killAtName : killAtSync);
    worker.start();
    worker.wait();
    return 3;
}

} // namespace

class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void killDuringSavesLeavesOldOrNewTree();
    void killDuringMovesLosesNoItem();
    void failedWritesLoseNothing_data();
    void failedWritesLoseNothing();
    void replaceCutShortAfterRenameKeepsNewSize_data();
    void replaceCutShortAfterRenameKeepsNewSize();
    void killAtAStepLeavesNoCutShortFile_data();
    void killAtAStepLeavesNoCutShortFile();

private:
    QString vaultFolder() const { return dir->filePath(QStringLiteral("vault")); }
    QString localFolder() const { return dir->filePath(QStringLiteral("local")); }
    QString homeFolder() const { return dir->filePath(QStringLiteral("home")); }
    // Every file item of the tree decrypts to its own content. An item whose data file is
    // gone is returned in missing instead.
    void checkData(const Tree &tree, QStringList &missing);
    // Vault "Work" in the root with Docs/a.txt holding the content (from local/a.txt), saved.
    bool storeDocsFile(const QByteArray &content);
    // Opens both vaults of the move test and checks them whole: every item is there, each in
    // a folder it may be in, every data file decrypts to its content. places gets them all.
    void checkMoveVaults(const QHash<QString, QSet<QString>> &allowed, const QString &round,
                         std::vector<std::unique_ptr<VEKVault>> &vaults, QMultiHash<QString, Placed> &places);

    std::unique_ptr<QTemporaryDir> dir;
};

void TestCrashSafety::init()
{
    if (!QByteArray(QTest::currentTestFunction()).startsWith("killDuring") && !TestShard::runsTheRest())
        QSKIP("runs in the first part");
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("vault")));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("local")));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("home")));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("out")));
}

void TestCrashSafety::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    dir.reset();
}

void TestCrashSafety::checkData(const Tree &tree, QStringList &missing)
{
    for (VEKItemContainer *container : tree.containers) {
        for (VEKItem *item : container->getChildren()) {
            if (item->className() != VEKItem::FileClass)
                continue;
            auto *file = static_cast<VEKFile *>(item);
            if (!QFile::exists(file->getFullPhysicalFileName_imp())) {
                missing << file->getVaultPath();
                continue;
            }
            const QString out = dir->filePath(QStringLiteral("out/") + file->getName());
            try {
                file->decrypt(out);
            } catch (const VEKException &e) {
                QFAIL(qPrintable(file->getVaultPath() + QStringLiteral(": ") + e.message()));
            }
            QVERIFY2(readAll(out) == contentFor(file->getName()), qPrintable(file->getVaultPath()));
            QFile::remove(out);
        }
    }
}

bool TestCrashSafety::storeDocsFile(const QByteArray &content)
{
    VEKVault *work = VEKFileSystem::getInstance()->addVault(QStringLiteral("Work"), vaultFolder(), 1, testKey());
    work->setLoaded(true);
    const QString local = localFolder() + QStringLiteral("/a.txt");
    if (work->saveVaultVersion() != 0 || !writeAll(local, content))
        return false;
    work->addFolder(QStringLiteral("Docs"))->addFile(local)->encrypt(local);
    return work->save() == 0;
}

void TestCrashSafety::killDuringSavesLeavesOldOrNewTree()
{
    // The starting tree: every container at mark 1.
    {
        auto vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), vaultFolder(), 1, testKey());
        vault->setLocationType(VEKVault::LocalDisk);
        vault->setLoaded(true);
        QCOMPARE(vault->saveVaultVersion(), 0);
        VEKFolder *d = vault->addFolder(QStringLiteral("D"));
        VEKFolder *e = d->addFolder(QStringLiteral("E"));
        const QList<VEKItemContainer *> containers = { vault.get(), d, e };
        for (int i = 0; i < 3; ++i) {
            for (int mark : { 0, 1 }) {
                const QString local = makeLocal(localFolder(), itemName(i, mark));
                QVERIFY(!local.isEmpty());
                containers[i]->addFile(local)->encrypt(local);
            }
        }
        QCOMPARE(vault->save(), 0);
    }

    QVector<int> marks = { 1, 1, 1 };
    QRandomGenerator random(7);
    int saves = 0;
    int betweenSaves = 0;
    for (int round = 0; round < 200; ++round) {
        if (!TestShard::takesRow(round))
            continue;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    { QString::fromLatin1(saveLoopArgument), vaultFolder(), localFolder() });
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        StallWatch watch(StallWatch::child(child));
        // One whole step and save first: it tells how long one takes, and the kill then lands
        // anywhere in the next one.
        QVector<int> reported = marks;
        QElapsedTimer stepClock;
        qint64 stepTime = -1;
        while (stepTime < 0) {
            QVERIFY2(watch.waitForLine(child),
                     qPrintable(QStringLiteral("round %1: the child stopped (exit code %2) or hangs: %3")
                                    .arg(round).arg(child.exitCode()).arg(watch.why())));
            while (child.canReadLine()) {
                const QList<QByteArray> parts = child.readLine().trimmed().split(' ');
                if (parts.value(0) == "ready") {
                    watch.progressed();
                    stepClock.start();
                } else if (parts.size() == 4 && parts[0] == "saved") {
                    watch.progressed();
                    reported = { parts[1].toInt(), parts[2].toInt(), parts[3].toInt() };
                    stepTime = stepClock.nsecsElapsed() / 1000;
                    ++saves;
                }
            }
        }
        QThread::usleep(random.bounded(quint32(stepTime + stepTime / 4 + 1)));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY2(watch.waitForFinished(child), qPrintable(watch.why()));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 4 && parts[0] == "saved") {
                reported = { parts[1].toInt(), parts[2].toInt(), parts[3].toInt() };
                ++saves;
            }
        }

        const Tree tree = loadTree(vaultFolder());
        QVERIFY2(!tree.containers.isEmpty(), qPrintable(QStringLiteral("round %1: the vault does not load").arg(round)));
        QVector<int> found;
        QSet<int> advanced;
        for (int i = 0; i < 3; ++i) {
            const int mark = markOf(tree.containers[i], i);
            // The last completed save, or the one that was running.
            QVERIFY2(mark == reported[i] || mark == reported[i] + 1,
                     qPrintable(QStringLiteral("round %1, container %2: mark %3, last saved %4")
                                    .arg(round).arg(i).arg(mark).arg(reported[i])));
            found << mark;
            advanced.insert(mark - reported[i]);
        }
        // The running save had put some folders in place but not all of them.
        if (advanced.size() > 1)
            ++betweenSaves;
        QStringList missing;
        checkData(tree, missing);
        if (QTest::currentTestFailed())
            return;
        // A removed item's data file goes only after the index that dropped it is in place.
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("round %1: lost data of %2").arg(round).arg(missing.join(QLatin1Char(' ')))));
        marks = found;
    }
    qInfo("%d saves completed; %d kills came between the folders of one save", saves, betweenSaves);
}

void TestCrashSafety::checkMoveVaults(const QHash<QString, QSet<QString>> &allowed, const QString &round,
                                      std::vector<std::unique_ptr<VEKVault>> &vaults,
                                      QMultiHash<QString, Placed> &places)
{
    const QStringList folders = { vaultFolder(), homeFolder() };
    const QList<VaultSetup> setups = moveVaults();
    for (int i = 0; i < setups.size(); ++i) {
        vaults.push_back(std::make_unique<VEKVault>(nullptr, setups[i].name, folders[i], setups[i].cipherId, setups[i].key));
        VEKVault *vault = vaults.back().get();
        QVERIFY2(vault->readVaultVersion() == 0 && vault->load() == 0,
                 qPrintable(round + QStringLiteral(": vault %1 does not load").arg(setups[i].name)));
        try {
            collectPlaces(vault, setups[i].name, places);
        } catch (const VEKException &e) {
            QFAIL(qPrintable(round + QStringLiteral(": a folder of %1 does not load: ").arg(setups[i].name) + e.message()));
        }
    }

    const QHash<QString, QString> items = moveTestItems();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const QList<Placed> found = places.values(it.key());
        QVERIFY2(!found.isEmpty(), qPrintable(round + QStringLiteral(": %1 is lost").arg(it.key())));
        for (const Placed &place : found) {
            // A moving item only where it was or where it went; the rest only in its own folder.
            const bool rightPlace = it.value().isEmpty() ? allowed.value(it.key()).contains(place.folder)
                                                         : place.folder.section(QLatin1Char('/'), -1) == it.value();
            QVERIFY2(rightPlace, qPrintable(round + QStringLiteral(": %1 turned up in %2").arg(it.key(), place.folder)));
            if (place.item->className() != VEKItem::FileClass)
                continue;
            auto *file = static_cast<VEKFile *>(place.item);
            QVERIFY2(QFile::exists(file->getFullPhysicalFileName_imp()),
                     qPrintable(round + QStringLiteral(": the data of %1/%2 is gone").arg(place.folder, it.key())));
            const QString out = dir->filePath(QStringLiteral("out/") + it.key());
            try {
                file->decrypt(out);
            } catch (const VEKException &e) {
                QFAIL(qPrintable(round + QStringLiteral(": %1/%2: ").arg(place.folder, it.key()) + e.message()));
            }
            QVERIFY2(readAll(out) == contentFor(it.key()), qPrintable(round + QStringLiteral(": ") + it.key()));
            QFile::remove(out);
        }
    }
    for (const QString &name : places.uniqueKeys()) {
        const bool fixed = QStringList{ "P", "S1", "S2", "Q" }.contains(name);
        QVERIFY2(fixed || items.contains(name), qPrintable(round + QStringLiteral(": an item %1 appeared").arg(name)));
    }
}

void TestCrashSafety::killDuringMovesLosesNoItem()
{
    // The starting vaults: the moving items spread over the fixed folders.
    QHash<QString, QSet<QString>> allowed; // the folders each moving item may be in
    {
        const QStringList folders = { vaultFolder(), homeFolder() };
        const QList<VaultSetup> setups = moveVaults();
        std::vector<std::unique_ptr<VEKVault>> vaults;
        QHash<QString, VEKItemContainer *> containers;
        for (int i = 0; i < setups.size(); ++i) {
            vaults.push_back(std::make_unique<VEKVault>(nullptr, setups[i].name, folders[i], setups[i].cipherId, setups[i].key));
            VEKVault *vault = vaults.back().get();
            vault->setLocationType(VEKVault::LocalDisk);
            vault->setLoaded(true);
            QCOMPARE(vault->saveVaultVersion(), 0);
            containers.insert(setups[i].name, vault);
        }
        containers.insert(QStringLiteral("Work/P"), containers.value(QStringLiteral("Work"))->addFolder(QStringLiteral("P")));
        for (const QString &name : { QStringLiteral("S1"), QStringLiteral("S2") })
            containers.insert(QStringLiteral("Work/P/") + name, containers.value(QStringLiteral("Work/P"))->addFolder(name));
        containers.insert(QStringLiteral("Home/Q"), containers.value(QStringLiteral("Home"))->addFolder(QStringLiteral("Q")));
        auto store = [this](VEKItemContainer *container, const QString &name) {
            const QString local = makeLocal(localFolder(), name);
            QVERIFY(!local.isEmpty());
            container->addFile(local)->encrypt(local);
        };
        int next = 0;
        auto nextFolder = [&next] { return QString::fromLatin1(fixedFolders[next++ % std::size(fixedFolders)]); };
        for (int n = 0; n < MovingFiles; ++n) {
            const QString name = QStringLiteral("f%1").arg(n);
            const QString folder = nextFolder();
            store(containers.value(folder), name);
            allowed.insert(name, { folder });
        }
        for (int n = 0; n < MovingFolders; ++n) {
            const QString name = QStringLiteral("g%1").arg(n);
            const QString folder = nextFolder();
            VEKFolder *moving = containers.value(folder)->addFolder(name);
            store(moving, name + QLatin1Char('a'));
            store(moving->addFolder(name + QLatin1Char('b')), name + QLatin1Char('c'));
            allowed.insert(name, { folder });
        }
        if (QTest::currentTestFailed())
            return;
        for (auto &vault : vaults)
            QCOMPARE(vault->save(), 0);
    }

    const int moveRounds = 100;
    QRandomGenerator random(11);
    qint64 stepTimeSum = 0;
    int timedSteps = 0;
    int steps = 0;
    int killsInVault = 0;
    int killsBetweenVaults = 0;
    int bothPlaces = 0;
    int exits = 0;
    for (int round = 0; round < moveRounds; ++round) {
        if (!TestShard::takesRow(round))
            continue;
        // Every fifth round the child ends right after a move to the other vault.
        const bool exitAfterMove = round % 5 == 4;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    { QString::fromLatin1(moveLoopArgument), vaultFolder(), homeFolder(), QString::number(round),
                      exitAfterMove ? QStringLiteral("exit") : QStringLiteral("kill") });
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        StallWatch watch(StallWatch::child(child));
        const QString roundText = QStringLiteral("round %1").arg(round);

        // The step under way: what moves, from where, to where.
        QElapsedTimer stepClock;
        QString moving;
        QString from;
        QString to;
        int saved = 0;
        auto take = [&](const QByteArray &line) {
            const QList<QByteArray> parts = line.trimmed().split(' ');
            if (parts.value(0) == "ready" || parts.value(0) == "step" || parts.value(0) == "saved")
                watch.progressed();
            if (parts.size() == 5 && parts[0] == "step") {
                moving = QString::fromLatin1(parts[2]);
                from = QString::fromLatin1(parts[3]);
                to = QString::fromLatin1(parts[4]);
                // The child found it where it may be.
                QVERIFY2(allowed.value(moving).contains(from),
                         qPrintable(roundText + QStringLiteral(": the child found %1 in %2").arg(moving, from)));
            } else if (parts.value(0) == "ready") {
                stepClock.start();
            } else if (parts.size() == 2 && parts[0] == "saved") {
                allowed[moving] = { to };
                moving.clear();
                ++saved;
                ++steps;
            }
        };

        if (exitAfterMove) {
            QVERIFY2(watch.waitForFinished(child), qPrintable(roundText + QStringLiteral(": ") + watch.why()));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 5);
            ++exits;
        } else {
            // One whole step first: the kill then lands anywhere in the next one or two.
            while (saved == 0) {
                QVERIFY2(watch.waitForLine(child),
                         qPrintable(roundText + QStringLiteral(": the child stopped (exit code %1) or hangs: %2")
                                                    .arg(child.exitCode()).arg(watch.why())));
                while (child.canReadLine() && saved == 0)
                    take(child.readLine());
                if (QTest::currentTestFailed())
                    return;
            }
            stepTimeSum += stepClock.nsecsElapsed() / 1000;
            ++timedSteps;
            QThread::usleep(random.bounded(quint32(2 * stepTimeSum / timedSteps + 1)));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY2(watch.waitForFinished(child), qPrintable(roundText + QStringLiteral(": ") + watch.why()));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        }
        for (const QByteArray &line : child.readAllStandardOutput().split('\n'))
            take(line);
        if (QTest::currentTestFailed())
            return;
        // The step the kill or the exit interrupted: its item may be in either place.
        if (!moving.isEmpty()) {
            allowed[moving].insert(to);
            ++(vaultOfFolder(from) == vaultOfFolder(to) ? killsInVault : killsBetweenVaults);
        }

        std::vector<std::unique_ptr<VEKVault>> vaults;
        QMultiHash<QString, Placed> places;
        checkMoveVaults(allowed, roundText, vaults, places);
        if (QTest::currentTestFailed())
            return;

        for (const QString &name : allowed.keys()) {
            const QList<Placed> found = places.values(name);
            QString kept = found.first().folder;
            // A move between vaults cut short after the target's save leaves the item in both;
            // finish it as the user would, by removing the one left behind.
            if (found.size() > 1) {
                ++bothPlaces;
                for (const Placed &place : found) {
                    if (vaultOfFolder(place.folder) == vaultOfFolder(to)) {
                        kept = place.folder;
                        continue;
                    }
                    VEKItemContainer *parent = place.item->getParent();
                    QVERIFY(parent->removeItem(name));
                    VEKItem *vault = nullptr;
                    QCOMPARE(getVault(parent, vault), 0);
                    QCOMPARE(static_cast<VEKVault *>(vault)->save(), 0);
                }
            }
            // Inside one vault a move cut short can leave the item listed in both folders, of
            // which a load shows one: it may stay in either until it moves again.
            QSet<QString> may;
            for (const QString &folder : allowed.value(name)) {
                if (vaultOfFolder(folder) == vaultOfFolder(kept))
                    may.insert(folder);
            }
            allowed[name] = may;
        }
    }
    qInfo("%d moves saved; kills during moves inside a vault %d, between vaults %d (%d ended at once); "
          "%d times an item was left in both vaults",
          steps, killsInVault, killsBetweenVaults, exits, bothPlaces);
}

void TestCrashSafety::failedWritesLoseNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("add a new file") << QStringLiteral("add") << qint64(32 * 1024);
    QTest::newRow("replace a stored file") << QStringLiteral("replace") << qint64(32 * 1024);
    QTest::newRow("save the vault index") << QStringLiteral("save index") << qint64(32 * 1024);
    QTest::newRow("save a folder index") << QStringLiteral("save folder") << qint64(32 * 1024);
    // The new files fit, the folder index that would name them does not: none is stored.
    QTest::newRow("add a batch whose save fails") << QStringLiteral("batch save") << qint64(32 * 1024);
    QTest::newRow("update the key chain") << QStringLiteral("key chain") << qint64(32 * 1024);
    // Room for the new vekkey.dat (44 bytes) but not for the re-wrapped key chain.
    QTest::newRow("move the key chain to PBKDF2") << QStringLiteral("key derivation") << qint64(100);
    QTest::newRow("write the settings") << QStringLiteral("settings") << qint64(200);
    QTest::newRow("write the version file") << QStringLiteral("version") << qint64(40);
    QTest::newRow("write the vault list") << QStringLiteral("vault list") << qint64(400);
    QTest::newRow("write the folder icon") << QStringLiteral("folder icon") << qint64(10);
}

void TestCrashSafety::failedWritesLoseNothing()
{
    QFETCH(QString, operation);
    QFETCH(qint64, limit);

    // A saved vault "Work" with Docs/a.txt and b.txt, and a key chain whose vault key is still
    // wrapped with the older password derivation. Only writes are limited: reading the
    // stored files is not affected.
    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *vault = root->addVault(QStringLiteral("Work"), vaultFolder(), 1, testKey());
    auto detach = qScopeGuard([root, vault] { root->detachChild_imp(vault); });
    vault->setLoaded(true);
    QCOMPARE(vault->saveVaultVersion(), 0);
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    for (auto [container, name] : { std::pair<VEKItemContainer *, QString>(docs, QStringLiteral("a.txt")),
                                    std::pair<VEKItemContainer *, QString>(vault, QStringLiteral("b.txt")) }) {
        const QString local = makeLocal(localFolder(), name);
        QVERIFY(!local.isEmpty());
        container->addFile(local)->encrypt(local);
    }
    QCOMPARE(vault->save(), 0);
    const QString chainPath = vault->keychainFilePath();
    const QString password = QStringLiteral("correct horse");
    VEKKey master = testKey();
    master.encryptKey(VEKKey(password, 0, QByteArray(), false));
    QCOMPARE(VEKKeyChain(chainPath).setKey(QString(), master), 0);

    // The settings file and the vault list, beside the vault's own files for the check.
    VEKSettings settings;
    settings.setFileName(vaultFolder() + QStringLiteral("/config.dat"));
    settings.setValue(QStringLiteral("Language"), QStringLiteral("en_US"));
    QCOMPARE(settings.write(), 0);
    VEKFileSystemEntryList list;
    list.append(VEKFileSystemEntry());
    const QString listPath = vaultFolder() + QStringLiteral("/filesystem.dat");
    QCOMPARE(list.writeToFile(listPath, testKey()), 0);

    QStringList storedFiles;
    QDirIterator it(vaultFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        storedFiles << it.next();
    QHash<QString, QByteArray> before;
    for (const QString &path : qAsConst(storedFiles))
        before.insert(path, readAll(path));

    // What the operation leaves in memory for the check after the limit is lifted.
    bool saveFailed = false;
    int pendingItems = 0;
    QStringList pendingDataFiles; // written by the operation for items that are not saved yet
    const QString unsaved = QStringLiteral("unsaved %1.bin");
    if (operation == QLatin1String("batch save")) {
        for (int i = 0; i < 2000; ++i)
            docs->addFile()->setName(unsaved.arg(QUuid::createUuid().toString(QUuid::Id128)));
        for (int i = 0; i < 3; ++i)
            QVERIFY(!makeLocal(localFolder(), QStringLiteral("batch%1.txt").arg(i)).isEmpty());
    }
    {
        const QByteArray big = randomBytes(int(limit) * 4);
        const QString bigLocal = localFolder() + QStringLiteral("/a.txt");
        if (operation == QLatin1String("add") || operation == QLatin1String("replace")) {
            QVERIFY(writeAll(operation == QLatin1String("add") ? localFolder() + QStringLiteral("/c.txt") : bigLocal,
                             big));
        }
        FileSizeLimit fileSizeLimit{rlim_t(limit)};
        QVERIFY(fileSizeLimit.isActive());

        if (operation == QLatin1String("add") || operation == QLatin1String("replace")) {
            VEKCryptoThread worker;
            worker.setMode(VEKCryptoThread::Encrypt);
            worker.setTargetFolder(QStringLiteral("Work/Docs"));
            worker.setReplace(operation == QLatin1String("replace"));
            const QString source = operation == QLatin1String("add") ? localFolder() + QStringLiteral("/c.txt")
                                                                     : bigLocal;
            worker.setJob({ source, QString(), false, big.size() });
            worker.start();
            QVERIFY(StallWatch(StallWatch::otherThreads()).wait(worker));
            QCOMPARE(worker.result(), int(VEKException::WriteError));
            // The folder shows what is stored: no item without data, the old one unchanged.
            QCOMPARE(docs->getItemCount(), 1);
            QVERIFY(docs->childByName(QStringLiteral("a.txt")));
            QCOMPARE(docs->childByName(QStringLiteral("a.txt"))->getSize_imp(), qint64(contentFor("a.txt").size()));
        } else if (operation == QLatin1String("batch save")) {
            QList<VEKCryptoThread::Job> jobs;
            for (int i = 0; i < 3; ++i) {
                const QString source = localFolder() + QStringLiteral("/batch%1.txt").arg(i);
                jobs.append({ source, QString(), false, QFileInfo(source).size() });
            }
            VEKCryptoThread worker;
            worker.setMode(VEKCryptoThread::Encrypt);
            worker.setTargetFolder(QStringLiteral("Work/Docs"));
            worker.setJobs(jobs);
            worker.start();
            QVERIFY(StallWatch(StallWatch::otherThreads()).wait(worker));
            QCOMPARE(worker.result(), int(VEKException::WriteError));
            for (int result : worker.results())
                QCOMPARE(result, int(VEKException::WriteError));
            // The items wait in the folder for a save that has room.
            QVERIFY(vault->isSaveNeeded());
            for (int i = 0; i < 3; ++i) {
                auto *file = dynamic_cast<VEKFile *>(docs->childByName(QStringLiteral("batch%1.txt").arg(i)));
                QVERIFY(file);
                pendingDataFiles << file->getFullPhysicalFileName();
            }
            saveFailed = true;
            pendingItems = 2000 + 3;
        } else if (operation.startsWith(QLatin1String("save"))) {
            // Many new records with names that do not compress well.
            VEKItemContainer *target = operation == QLatin1String("save index") ? static_cast<VEKItemContainer *>(vault)
                                                                                : docs;
            for (int i = 0; i < 2000; ++i) {
                VEKFile *file = target->addFile();
                file->setName(QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".bin"));
            }
            QVERIFY(vault->save() != 0);
            QVERIFY(vault->isSaveNeeded());
            saveFailed = true;
            pendingItems = 2000;
        } else if (operation == QLatin1String("settings")) {
            settings.setValue(QStringLiteral("Notes"), QString(500, QLatin1Char('n')));
            QCOMPARE(settings.write(), 1);
        } else if (operation == QLatin1String("version")) {
            vault->setName(QString(60, QLatin1Char('v')));
            QCOMPARE(vault->saveVaultVersion(), 1);
            vault->setName(QStringLiteral("Work"));
        } else if (operation == QLatin1String("vault list")) {
            for (int i = 0; i < 10; ++i)
                list.append(VEKFileSystemEntry());
            QCOMPARE(list.writeToFile(listPath, testKey()), 1);
        } else if (operation == QLatin1String("folder icon")) {
            // No cut desktop.ini or vault.ico is left: the check below finds no new file.
            Utils::setVaultFolderIcon(vaultFolder());
            QThreadPool::globalInstance()->waitForDone();
        } else if (operation == QLatin1String("key chain")) {
            VEKKeyChain chain(chainPath);
            for (int i = 0; i < 500; ++i)
                chain.putKey(QStringLiteral("key %1").arg(i), VEKKey());
            QCOMPARE(chain.setKey(QString(), VEKKey()), int(VEKException::WriteError));
        } else {
            bool updated = true;
            QVERIFY(!VEKKey::updateVEKKeyEncryption(vaultFolder(), password, &updated, false));
            QVERIFY(!updated);
        }
    }

    // Every stored file is as it was; no temporary file is left behind.
    QStringList after;
    QDirIterator again(vaultFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (again.hasNext())
        after << again.next();
    for (const QString &path : qAsConst(pendingDataFiles))
        QVERIFY2(after.removeOne(path), qPrintable(path));
    after.sort();
    storedFiles.sort();
    QCOMPARE(after, storedFiles);
    for (const QString &path : qAsConst(storedFiles))
        QVERIFY2(readAll(path) == before.value(path), qPrintable(path));

    // A fresh open finds the old tree and contents, and the old key.
    {
        auto reopened = openVault(vaultFolder());
        QVERIFY(reopened);
        QCOMPARE(reopened->load(), 0);
        Tree tree;
        auto *reDocs = dynamic_cast<VEKItemContainer *>(reopened->childByName(QStringLiteral("Docs")));
        QVERIFY(reDocs);
        QCOMPARE(reDocs->getItemCount(), 1);
        QCOMPARE(reopened->getItemCount(), 2);
        tree.vault = std::move(reopened);
        tree.containers = { tree.vault.get(), reDocs };
        QStringList missing;
        checkData(tree, missing);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
        VEKKey stored = VEKKey::fromMaterial(QByteArray());
        QCOMPARE(VEKKeyChain(chainPath).getKey(QString(), &stored), 0);
        QVERIFY(stored == master);
    }

    // The failed save stayed pending: with room again, it goes through.
    if (saveFailed) {
        QCOMPARE(vault->save(), 0);
        auto reopened = openVault(vaultFolder());
        QVERIFY(reopened);
        QCOMPARE(reopened->load(), 0);
        auto *reDocs = dynamic_cast<VEKItemContainer *>(reopened->childByName(QStringLiteral("Docs")));
        QVERIFY(reDocs);
        QCOMPARE(reopened->getItemCount() + reDocs->getItemCount(), 3 + pendingItems);
    }
}

void TestCrashSafety::replaceCutShortAfterRenameKeepsNewSize_data()
{
    QTest::addColumn<QString>("access");
    QTest::newRow("extract") << QStringLiteral("extract");
    QTest::newRow("decrypt") << QStringLiteral("decrypt");
    QTest::newRow("read as a stream") << QStringLiteral("read");
    QTest::newRow("copy to another vault") << QStringLiteral("copy");
}

void TestCrashSafety::replaceCutShortAfterRenameKeepsNewSize()
{
    QFETCH(QString, access);
    VEKFileSystem *root = VEKFileSystem::getInstance();
    auto clear = qScopeGuard([] { clearRootVaults(); });
    auto addVault = [&](const QString &name, const QString &folder, int cipherId, const VEKKey &key) {
        VEKVault *vault = root->addVault(name, folder, cipherId, key);
        return vault->readVaultVersion() == 0 && vault->load() == 0 ? vault : nullptr;
    };

    // A stored a.txt replaced by a longer one; the program dies after the new data file went
    // in place and before the index naming it was saved: the index files are put back as they
    // were before the replace, the data file stays new.
    const QByteArray oldContent = contentFor(QStringLiteral("old"));
    const QByteArray newContent = contentFor(QStringLiteral("the new content")).repeated(3);
    {
        const QString local = localFolder() + QStringLiteral("/a.txt");
        QVERIFY(storeDocsFile(oldContent));
        QHash<QString, QByteArray> indexFiles;
        QDirIterator files(vaultFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // Data folders are named with two hex digits.
            if (!QRegularExpression(QStringLiteral("^[0-9a-f]{2}$")).match(files.fileInfo().dir().dirName()).hasMatch())
                indexFiles.insert(path, readAll(path));
        }
        QVERIFY(!indexFiles.isEmpty());

        QVERIFY(writeAll(local, newContent));
        VEKCryptoThread worker;
        worker.setMode(VEKCryptoThread::Encrypt);
        worker.setTargetFolder(QStringLiteral("Work/Docs"));
        worker.setReplace(true);
        worker.setJob({ local, QString(), false, newContent.size() });
        worker.start();
        QVERIFY(StallWatch(StallWatch::otherThreads()).wait(worker));
        QCOMPARE(worker.result(), 0);
        clearRootVaults();
        for (auto index = indexFiles.cbegin(); index != indexFiles.cend(); ++index)
            QVERIFY(writeAll(index.key(), index.value()));
    }
    VEKVault *work = addVault(QStringLiteral("Work"), vaultFolder(), 1, testKey());
    QVERIFY(work);
    auto *file = dynamic_cast<VEKFile *>(root->findContainer(QStringLiteral("Work/Docs/a.txt")));
    QVERIFY(file);
    const qint64 dataSize = QFileInfo(file->getFullPhysicalFileName()).size();
    QCOMPARE(dataSize, qint64(VEKCrypto::HeaderSize) + newContent.size());
    QCOMPARE(file->getSize(), qint64(oldContent.size()));

    // Whatever reads the data file finds the new content, and the item takes its sizes.
    const QString out = dir->filePath(QStringLiteral("out/a.txt"));
    VEKFile *copy = nullptr;
    if (access == QLatin1String("extract")) {
        VEKCryptoThread worker;
        worker.setMode(VEKCryptoThread::Decrypt);
        worker.setJob({ out, QStringLiteral("Work/Docs/a.txt"), false, 0 });
        worker.start();
        QVERIFY(StallWatch(StallWatch::otherThreads()).wait(worker));
        QCOMPARE(worker.result(), 0);
    } else if (access == QLatin1String("decrypt")) {
        file->decrypt(out);
    } else if (access == QLatin1String("read")) {
        QVERIFY(file->open(QIODevice::ReadOnly));
        QByteArray plain(int(dataSize), '\0');
        const qint64 count = file->read(plain.data(), plain.size());
        file->close(QDateTime(), QDateTime());
        plain.resize(int(qMax<qint64>(count, 0)));
        QVERIFY(writeAll(out, plain));
    } else {
        QDir().mkpath(homeFolder());
        VEKVault *home = root->addVault(QStringLiteral("Home"), homeFolder(), 4, homeKey());
        home->setLoaded(true);
        QVERIFY(root->copyItem(QStringLiteral("Work/Docs/a.txt"), QStringLiteral("Home")));
        copy = dynamic_cast<VEKFile *>(root->findContainer(QStringLiteral("Home/a.txt")));
        QVERIFY(copy);
        copy->decrypt(out);
    }
    QCOMPARE(readAll(out), newContent);
    for (VEKFile *item : { file, copy }) {
        if (!item)
            continue;
        QCOMPARE(item->getSize(), qint64(newContent.size()));
        QCOMPARE(item->getFileSize(), dataSize);
    }

    // The correction reaches the index with the next save.
    QVERIFY(work->isSaveNeeded());
    QCOMPARE(work->save(), 0);
    clearRootVaults();
    QVERIFY(addVault(QStringLiteral("Work"), vaultFolder(), 1, testKey()));
    file = dynamic_cast<VEKFile *>(root->findContainer(QStringLiteral("Work/Docs/a.txt")));
    QVERIFY(file);
    QCOMPARE(file->getSize(), qint64(newContent.size()));
}

void TestCrashSafety::killAtAStepLeavesNoCutShortFile_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("targetThere"); // a file of the user's has the extract's name
    QTest::addColumn<QString>("step");     // where the child dies
    QTest::addColumn<QString>("way");      // how a new copy is written until it is whole
    QTest::newRow("replacing add") << QStringLiteral("add") << false << QStringLiteral("sync") << QString();
    QTest::newRow("add of a new item") << QStringLiteral("new add") << false << QStringLiteral("sync") << QString();
    QTest::newRow("extract to a new file") << QStringLiteral("extract") << false << QStringLiteral("sync")
                                           << QStringLiteral("unnamed");
    QTest::newRow("extract to a new file, as it takes its name")
        << QStringLiteral("extract") << false << QStringLiteral("name") << QStringLiteral("unnamed");
    QTest::newRow("extract to a new file, named temporary")
        << QStringLiteral("extract") << false << QStringLiteral("sync") << QStringLiteral("named");
    QTest::newRow("replacing extract") << QStringLiteral("extract") << true << QStringLiteral("sync")
                                       << QStringLiteral("unnamed");
}

void TestCrashSafety::killAtAStepLeavesNoCutShortFile()
{
    QFETCH(QString, operation);
    QFETCH(bool, targetThere);
    QFETCH(QString, step);
    QFETCH(QString, way);
    VEKFileSystem *root = VEKFileSystem::getInstance();
    auto clear = qScopeGuard([] { clearRootVaults(); });
    // Larger than a block: the copy goes piece by piece.
    const QByteArray oldContent = contentFor(QStringLiteral("old")).repeated(4000);
    const QByteArray newContent = contentFor(QStringLiteral("new")).repeated(4000);
    QVERIFY(storeDocsFile(oldContent));
    clearRootVaults();
    const bool add = operation != QLatin1String("extract");
    const bool newItem = operation == QLatin1String("new add");
    const QString local = dir->filePath(newItem ? QStringLiteral("local/b.txt")
                                                : add ? QStringLiteral("local/a.txt") : QStringLiteral("out/a.txt"));
    const auto dataNames = [this] {
        QStringList found;
        QDirIterator files(vaultFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        const QRegularExpression dataName(QStringLiteral("/[0-9a-f]{2}/[0-9a-f]{32}$"));
        while (files.hasNext()) {
            const QString path = files.next();
            if (dataName.match(path).hasMatch())
                found << path;
        }
        found.sort();
        return found;
    };
    const QStringList dataBefore = dataNames();
    const QByteArray mine("the user's own a.txt\n");
    if (add)
        QVERIFY(writeAll(local, newContent));
    else if (targetThere)
        QVERIFY(writeAll(local, mine));

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                { QString::fromLatin1(stepKillArgument), operation, vaultFolder(), local, step, way });
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    StallWatch watch(StallWatch::child(child));
    QVERIFY2(watch.waitForFinished(child), qPrintable(watch.why()));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    if (!add) {
        // Under its own name a file is whole or the user's; what the kill left is hidden and
        // says it is unfinished.
        if (targetThere)
            QCOMPARE(readAll(local), mine);
        else
            QVERIFY2(!QFileInfo::exists(local), "an unfinished copy has the file's own name");
        // An unnamed copy leaves nothing, where the file system makes them; a replacing copy is
        // always named.
        const QString out = QFileInfo(local).path();
        const int probe = ::open(QFile::encodeName(out).constData(), O_TMPFILE | O_WRONLY, 0600);
        const int left = probe >= 0 && way == QLatin1String("unnamed") && !targetThere ? 0 : 1;
        if (probe >= 0)
            ::close(probe);
        const QStringList names = QDir(out).entryList(QDir::Files | QDir::Hidden);
        const QRegularExpression unfinished(QStringLiteral("^\\.a\\.txt\\.[0-9a-f]{1,8}\\.unfinished$"));
        QCOMPARE(names.filter(unfinished).size(), left);
        QCOMPARE(names.size(), (targetThere ? 1 : 0) + left);
        return;
    }

    // The kill left the new data file's temporary, and nothing new under a data file's name; the
    // next load removes it and says so.
    QCOMPARE(dataNames(), dataBefore);
    const auto temporaries = [this] {
        QStringList found;
        QDirIterator files(vaultFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(QLatin1String(".tmp")))
                found << path;
        }
        return found;
    };
    const QStringList left = temporaries();
    QCOMPARE(left.size(), 1);
    QCOMPARE(QFileInfo(left.first()).size(), qint64(VEKCrypto::HeaderSize) + newContent.size());
    LogCapture log;
    VEKVault *work = root->addVault(QStringLiteral("Work"), vaultFolder(), 1, testKey());
    QCOMPARE(work->readVaultVersion(), 0);
    QCOMPARE(work->load(), 0);
    QCOMPARE(temporaries(), QStringList());
    QVERIFY(log.saw(QStringLiteral("removed a temporary file that an earlier run left: \"%1\"").arg(left.first())));
    QCOMPARE(dataNames(), dataBefore);
    if (newItem)
        QVERIFY(!root->findContainer(QStringLiteral("Work/Docs/b.txt")));
    auto *file = dynamic_cast<VEKFile *>(root->findContainer(QStringLiteral("Work/Docs/a.txt")));
    QVERIFY(file);
    const QString out = dir->filePath(QStringLiteral("out/a.txt"));
    file->decrypt(out);
    QCOMPARE(readAll(out), oldContent);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 7 && qstrcmp(argv[1], stepKillArgument) == 0)
        return stepKill(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]),
                        QString::fromLocal8Bit(argv[6]));
    if (argc == 4 && qstrcmp(argv[1], saveLoopArgument) == 0)
        return saveLoop(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 6 && qstrcmp(argv[1], moveLoopArgument) == 0)
        return moveLoop(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toUInt(),
                        qstrcmp(argv[5], "exit") == 0);
    TestCrashSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashsafety.moc"
