// The key files change all or nothing: a drive password change, and the upgrades from the
// older derivation of a vault's key chain and of the drive's vault list, each cut at every rename, removal and sync to disk it makes
// (killed there, or that step failing with EIO or a full disk). The operation runs in a child
// process ("--run"); the parent then does what the next unlock does (recovery, then the
// password check) and finds that exactly one password (derivation) opens the drive and every
// vault, and that it is the one the operation's result named.
#include "filesizelimit.h"
#include "passworddrive.h"
#include "testshard.h"
#include "vekcryptofile.h"
#include "vekfilesystementrylist.h"
#include "vekkeyfilechange.h"
#include "vekpasswordchange.h"
#include "vekstoredfile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

const char runArgument[] = "--run";
const QString oldPassword = QStringLiteral("Harbour#1987");
const QString newPassword = QStringLiteral("Lighthouse$2024");

// The child's fault plan: the step at which it strikes, and how.
int faultStep = 0;
int faultErrno = 0; // 0: the process is killed there
int stepCount = 0;
QList<VEKStoredFile::Step> stepKinds;

int countingHook(VEKStoredFile::Step step)
{
    ++stepCount;
    stepKinds.append(step);
    if (stepCount != faultStep)
        return 0;
    if (faultErrno == 0)
        ::kill(::getpid(), SIGKILL);
    return faultErrno;
}

const char *stepName(VEKStoredFile::Step step)
{
    switch (step) {
    case VEKStoredFile::RenameStep:
        return "rename";
    case VEKStoredFile::RemoveStep:
        return "unlink";
    case VEKStoredFile::SyncStep:
        return "fsync";
    }
    return "?";
}

QString settingsOf(const QString &root)
{
    return root + QStringLiteral("/Lockora Settings");
}

QString vaultOf(const QString &root)
{
    return root + QStringLiteral("/Lockora Vault");
}

bool driveKeyData(const QString &root, QByteArray &salt, int &iterations)
{
    return VEKKey::getVEKKeyMetaData(settingsOf(root), salt, iterations);
}

// The operations, as the window runs them. The result: 1 the new password (derivation) holds,
// 0 the old one, -1 the operation could not start.
int changeDrive(const QString &root)
{
    QByteArray salt;
    int iterations = 0;
    if (!driveKeyData(root, salt, iterations))
        return -1;
    const VEKPasswordChange::Outcome outcome = VEKPasswordChange::changeDrivePassword(
        settingsOf(root), vaultOf(root), oldPassword, newPassword, salt, iterations);
    return outcome.result == VEKPasswordChange::Changed ? 1 : 0;
}

int upgradeVault(const QString &root)
{
    QByteArray salt;
    int iterations = 0;
    if (!driveKeyData(root, salt, iterations))
        return -1;
    bool updated = false;
    const int result = VEKKey::upgradeKeyChain(vaultOf(root), oldPassword, &updated, true, salt, iterations);
    return result == VEKKey::UpgradeOk && updated ? 1 : 0;
}

int upgradeList(const QString &root)
{
    QByteArray salt;
    int iterations = 0;
    return VEKPasswordChange::upgradeDriveList(settingsOf(root), oldPassword, salt, iterations).result
            == VEKPasswordChange::Changed
        ? 1
        : 0;
}

int runOperation(const QString &operation, const QString &root)
{
    if (operation == QLatin1String("drive"))
        return changeDrive(root);
    return operation == QLatin1String("list") ? upgradeList(root) : upgradeVault(root);
}

// The child: the operation with the fault at its step; prints what its result said.
int childMain(const QString &operation, const QString &root, int step, int error)
{
    faultStep = step;
    faultErrno = error;
    VEKStoredFile::setStepHook(countingHook);
    const int said = runOperation(operation, root);
    VEKStoredFile::setStepHook(nullptr);
    std::printf("result %d\n", said);
    std::fflush(stdout);
    return 0;
}

const VEKKey olderKey()
{
    return VEKKey(oldPassword, 0, QByteArray(), false);
}

// A drive as the unlock leaves it. For "upgrade" its vault still uses the older derivation (no
// vekkey.dat, the key wrapped with the older password key); for "list" its vault list does
// (no vekkey.dat in the settings folder, the list encrypted with the older key).
bool makeDrive(PasswordDrive &drive, const QString &root, const QString &operation)
{
    if (!drive.make(root, oldPassword))
        return false;
    if (operation == QLatin1String("upgrade"))
        return QFile::remove(vaultOf(root) + QStringLiteral("/vekkey.dat"))
            && PasswordDrive::wrapInto(vaultOf(root), drive.vaultKey(), olderKey());
    if (operation == QLatin1String("list")) {
        VEKFileSystemEntryList list;
        return list.readFromFile(drive.listPath(), drive.key(oldPassword)) == 0
            && QFile::remove(settingsOf(root) + QStringLiteral("/vekkey.dat"))
            && list.writeToFile(drive.listPath(), olderKey()) == 0;
    }
    return true;
}

// The vault list opens with the older key (and there is no vekkey.dat), or with the PBKDF2
// key of the settings folder's vekkey.dat; with every vault it lists.
bool listOpens(const PasswordDrive &drive, bool pbkdf2)
{
    const bool hasMeta = VEKKey::hasVEKKeyMetaData(drive.settingsFolder());
    QByteArray salt;
    int iterations = 0;
    if (hasMeta != pbkdf2 || (pbkdf2 && !VEKKey::getVEKKeyMetaData(drive.settingsFolder(), salt, iterations)))
        return false;
    VEKFileSystemEntryList list;
    if (list.readFromFile(drive.listPath(), pbkdf2 ? VEKKey(oldPassword, iterations, salt, true) : olderKey()) != 0
        || list.size() != 2)
        return false;
    for (const VEKFileSystemEntry &entry : list) {
        if (VEKCrypto::checkFileKey(entry.path + QStringLiteral("/index.dat"), entry.key) != 0)
            return false;
    }
    return true;
}

// The vault key from a folder's key chain opens its index with this password key.
bool chainOpens(const QString &folder, const VEKKey &passwordKey, const VEKKey &vaultKey)
{
    const VEKKey unwrapped = PasswordDrive::unwrapped(folder, passwordKey);
    return unwrapped == vaultKey && VEKCrypto::checkFileKey(folder + QStringLiteral("/index.dat"), unwrapped) == 0;
}

// The drive opens with the password: the vault list, every vault it lists with its key, and the
// drive vault's key chain.
bool driveOpens(const PasswordDrive &drive, const QString &password)
{
    VEKFileSystemEntryList list;
    if (list.readFromFile(drive.listPath(), drive.key(password)) != 0 || list.size() != 2)
        return false;
    for (const VEKFileSystemEntry &entry : list) {
        if (VEKCrypto::checkFileKey(entry.path + QStringLiteral("/index.dat"), entry.key) != 0)
            return false;
    }
    return chainOpens(drive.vaultFolder(), drive.key(password), drive.vaultKey());
}

// The drive vault opens with the older derivation (no vekkey.dat), or with PBKDF2 of its vekkey.dat.
bool olderOpens(const PasswordDrive &drive)
{
    return !VEKKey::hasVEKKeyMetaData(drive.vaultFolder())
        && chainOpens(drive.vaultFolder(), olderKey(), drive.vaultKey());
}

bool pbkdf2Opens(const PasswordDrive &drive)
{
    QByteArray salt;
    int iterations = 0;
    return VEKKey::hasVEKKeyMetaData(drive.vaultFolder())
        && VEKKey::getVEKKeyMetaData(drive.vaultFolder(), salt, iterations)
        && chainOpens(drive.vaultFolder(), VEKKey(oldPassword, iterations, salt, true), drive.vaultKey());
}

// Staged files and the intent are gone once the unlock has recovered.
QStringList leftovers(const QString &root)
{
    QStringList found;
    for (const QString &folder : {settingsOf(root), vaultOf(root)}) {
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            if (name.endsWith(QLatin1String(".new")) || name.endsWith(QLatin1String(".old"))
                || name.endsWith(QLatin1String(".tmp")) || name == QLatin1String(VEKKeyFileChange::IntentName))
                found << name;
        }
    }
    return found;
}

} // namespace

class TestKeyFileCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cutAtEveryStep_data();
    void cutAtEveryStep();
    void fullDiskWhileWriting_data();
    void fullDiskWhileWriting();
    void damagedIntentTouchesNothing_data();
    void damagedIntentTouchesNothing();
};

void TestKeyFileCrashSafety::init()
{
    if (qstrcmp(QTest::currentTestFunction(), "cutAtEveryStep") != 0 && !TestShard::runsTheRest())
        QSKIP("runs in the first part");
}

void TestKeyFileCrashSafety::cleanup()
{
    clearRootVaults();
    VEKFileSystem::getInstance()->getVaultList().clear();
}

void TestKeyFileCrashSafety::cutAtEveryStep_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");

    int row = 0;
    for (const QString &operation : {QStringLiteral("drive"), QStringLiteral("upgrade"), QStringLiteral("list")}) {
        // The steps of the operation, counted on a drive of its own.
        QTemporaryDir dir;
        PasswordDrive drive;
        QVERIFY(makeDrive(drive, dir.path(), operation));
        stepCount = 0;
        stepKinds.clear();
        faultStep = 0;
        VEKStoredFile::setStepHook(countingHook);
        const int said = runOperation(operation, dir.path());
        VEKStoredFile::setStepHook(nullptr);
        QCOMPARE(said, 1);
        QVERIFY(stepCount > 10);
        clearRootVaults();
        VEKFileSystem::getInstance()->getVaultList().clear();

        const QList<VEKStoredFile::Step> kinds = stepKinds;
        for (int step = 1; step <= kinds.size(); ++step) {
            const char *kind = stepName(kinds.at(step - 1));
            if (TestShard::takesRow(row++))
                QTest::addRow("%s: kill at step %d (%s)", qPrintable(operation), step, kind) << operation << step << 0;
            if (TestShard::takesRow(row++))
                QTest::addRow("%s: EIO at step %d (%s)", qPrintable(operation), step, kind) << operation << step << EIO;
            if (TestShard::takesRow(row++))
                QTest::addRow("%s: full disk at step %d (%s)", qPrintable(operation), step, kind)
                    << operation << step << ENOSPC;
        }
    }
}

void TestKeyFileCrashSafety::cutAtEveryStep()
{
    QFETCH(QString, operation);
    QFETCH(int, step);
    QFETCH(int, error);
    QTemporaryDir dir;
    PasswordDrive drive;
    QVERIFY(makeDrive(drive, dir.path(), operation));

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(runArgument), operation, dir.path(), QString::number(step), QString::number(error)});
    QVERIFY2(child.waitForFinished(60000), qPrintable(child.errorString()));
    int said = -1;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("result "))
            said = line.mid(7).toInt();
    }
    if (error == 0) {
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    } else {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY(said == 0 || said == 1);
    }

    // The next unlock: whatever was cut short is finished or undone first.
    QVERIFY(VEKKeyFileChange::recover(settingsOf(dir.path())) != VEKKeyFileChange::Failed);
    QVERIFY(VEKKeyFileChange::recover(vaultOf(dir.path())) != VEKKeyFileChange::Failed);
    QCOMPARE(leftovers(dir.path()), QStringList());

    if (operation == QLatin1String("drive")) {
        const bool oldOpens = driveOpens(drive, oldPassword);
        const bool newOpens = driveOpens(drive, newPassword);
        QVERIFY2(oldOpens != newOpens, oldOpens ? "both passwords open the drive" : "no password opens the drive");
        if (said >= 0)
            QCOMPARE(newOpens, said == 1);
    } else if (operation == QLatin1String("list")) {
        const bool older = listOpens(drive, false);
        const bool pbkdf2 = listOpens(drive, true);
        QVERIFY2(older != pbkdf2, older ? "both derivations open the list" : "no derivation opens the list");
        if (said >= 0)
            QCOMPARE(pbkdf2, said == 1);
        if (older) {
            QCOMPARE(upgradeList(dir.path()), 1);
            QVERIFY(listOpens(drive, true));
        }
    } else {
        const bool older = olderOpens(drive);
        const bool pbkdf2 = pbkdf2Opens(drive);
        QVERIFY2(older != pbkdf2, older ? "both derivations open the vault" : "no derivation opens the vault");
        if (said >= 0)
            QCOMPARE(pbkdf2, said == 1);
        // And the unlock upgrades what is left to upgrade.
        if (older) {
            QCOMPARE(upgradeVault(dir.path()), 1);
            QVERIFY(pbkdf2Opens(drive));
        }
    }
}

void TestKeyFileCrashSafety::fullDiskWhileWriting_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("limit");
    // The key chain is 144 bytes, vekkey.dat 44, the vault list of two vaults far more.
    QTest::newRow("drive: vault list") << "drive" << 150;
    QTest::newRow("drive: intent") << "drive" << 20;
    QTest::newRow("upgrade: key chain") << "upgrade" << 100;
    QTest::newRow("upgrade: intent") << "upgrade" << 20;
    QTest::newRow("list: vault list") << "list" << 150;
}

void TestKeyFileCrashSafety::fullDiskWhileWriting()
{
    QFETCH(QString, operation);
    QFETCH(int, limit);
    QTemporaryDir dir;
    PasswordDrive drive;
    QVERIFY(makeDrive(drive, dir.path(), operation));
    const auto before = drive.snapshot();
    int said = -1;
    {
        FileSizeLimit fileSizeLimit{rlim_t(limit)};
        QVERIFY(fileSizeLimit.isActive());
        said = runOperation(operation, dir.path());
    }
    QCOMPARE(said, 0);
    QCOMPARE(PasswordDrive::changed(before, drive.snapshot()), QStringList());
}

void TestKeyFileCrashSafety::damagedIntentTouchesNothing_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("truncated");
    QTest::newRow("truncated") << "Lockora Vault" << "keychain.dat" << true;
    QTest::newRow("names a file that is no key file") << "Lockora Vault" << "index.dat" << false;
    QTest::newRow("names a folder above the drive") << ".." << "keychain.dat" << false;
}

void TestKeyFileCrashSafety::damagedIntentTouchesNothing()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, truncated);
    QTemporaryDir dir;
    PasswordDrive drive;
    QVERIFY(makeDrive(drive, dir.path(), QStringLiteral("drive")));
    QVERIFY(writeAll(drive.vaultFolder() + QLatin1Char('/') + name + QStringLiteral(".old"), QByteArray(144, 'x')));
    const QString intent = drive.settingsFolder() + QLatin1Char('/') + QLatin1String(VEKKeyFileChange::IntentName);
    // An intent in the state "undo" that would put the planted copy over its target.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    out << qint32(1) << qint32(0) << quint32(1) << folder << name << true;
    QVERIFY(writeAll(intent, truncated ? bytes.left(bytes.size() - 3) : bytes));
    const auto before = drive.snapshot();
    QString failed;
    QCOMPARE(VEKKeyFileChange::recover(drive.settingsFolder(), &failed), VEKKeyFileChange::Failed);
    QCOMPARE(failed, intent);
    QCOMPARE(PasswordDrive::changed(before, drive.snapshot()), QStringList());
    // A change refuses to start over it.
    QCOMPARE(changeDrive(dir.path()), 0);
    QCOMPARE(PasswordDrive::changed(before, drive.snapshot()), QStringList());
    QVERIFY(driveOpens(drive, oldPassword));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 6 && qstrcmp(argv[1], runArgument) == 0)
        return childMain(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toInt(),
                         QByteArray(argv[5]).toInt());
    TestKeyFileCrashSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyfilecrashsafety.moc"
