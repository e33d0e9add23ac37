// Unlocking a drive whose vault holds 100,000 files in 1,000 folders: from the password's
// Return on the login page to the vault page shown and painted, against the two things an
// unlock cannot do without, each measured alone in the same run: one PBKDF2 derivation of the
// drive's password (100,000 rounds) and the engine's load of that vault. The vault page shows
// the vault in the folder tree, which reads every folder's index, so the load is that of the
// whole vault; the load of index.dat alone is printed beside it.
// Target: at most 1.5 times their sum.
// Also printed: the largest gap of a 10 ms GUI-thread timer during the unlock.
#include "benchsupport.h"
#include "benchvault.h"
#include "drivefixture.h"
#include "mainwindow.h"
#include "processvalues.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfolder.h"
#include "vekkey.h"
#include "vekkeychain.h"
#include "veklogger.h"
#include "veksettings.h"
#include "vekvault.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>


#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QString password = QStringLiteral("bench password");

double milliseconds(const std::function<void()> &run)
{
    QElapsedTimer clock;
    clock.start();
    run();
    return clock.nsecsElapsed() / 1e6;
}

void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// The drive as a first start leaves it, with a full vault.
void makeDrive(const QString &settings, const QString &vaultFolder, const QByteArray &salt)
{
    const VEKKey passwordKey(password, VEKKey::DefaultIterations, salt, true);
    if (!QDir().mkpath(settings) || !QDir().mkpath(vaultFolder)
        || !VEKKey::saveVEKKeyMetaData(settings, 1, salt, VEKKey::DefaultIterations)
        || !VEKKey::saveVEKKeyMetaData(vaultFolder, 1, salt, VEKKey::DefaultIterations))
        fail("cannot make the drive");
    const VEKKey master;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *vault = root->addVault(QStringLiteral("USB Flash Drive"), vaultFolder, 1, master);
    vault->setLoaded(true);
    fillVault(vault);
    VEKKey wrapped = master;
    wrapped.encryptKey(passwordKey);
    if (vault->save() != 0 || vault->saveVaultVersion() != 0
        || VEKKeyChain(vault->keychainFilePath()).setKey(QString(), wrapped) != 0)
        fail("cannot write the vault");
    root->getVaultList().clear();
    root->addVaultItem(vault);
    if (root->saveToFile(settings + QStringLiteral("/filesystem.dat"), passwordKey) != 0)
        fail("cannot write the vault list");
    VEKSettings config;
    config.setFileName(settings + QStringLiteral("/config.dat"));
    config.setValue(QStringLiteral("doNotShowHowTo"), true);
    config.setValue(QStringLiteral("MinuteOfTimeOut"), 10);
    if (config.write() != 0)
        fail("cannot write the settings");
    root->detachChild_imp(vault);
    root->getVaultList().clear();
}

} // namespace

int main(int argc, char *argv[])
{
    // As the program entry does: local dates are read without a time-zone lookup each.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VEKLogger::setMinimumLevel(VEKLogger::Error);
    DriveFixture drive;
    const QString settings = drive.root() + QStringLiteral("/Lockora Settings");
    const QString vaultFolder = drive.root() + QStringLiteral("/Lockora Vault");
    const QByteArray salt = VEKKey::generateSalt();
    makeDrive(settings, vaultFolder, salt);

    VEKKey master = VEKKey::fromMaterial(QByteArray());
    VEKKeyChain(vaultFolder + QStringLiteral("/keychain.dat")).getKey(QString(), &master);
    master.decryptKey(VEKKey(password, VEKKey::DefaultIterations, salt, true));

    constexpr int rounds = 7;
    std::vector<double> derivations, indexLoads, loads, unlocks, gaps;
    for (int i = 0; i < rounds; ++i) {
        derivations.push_back(milliseconds([&] { VEKKey key(password, VEKKey::DefaultIterations, salt, true); }));
        VEKVault vault(nullptr, QStringLiteral("USB Flash Drive"), vaultFolder, 1, master);
        QElapsedTimer clock;
        clock.start();
        if (vault.load() != 0)
            fail("the vault does not load");
        indexLoads.push_back(clock.nsecsElapsed() / 1e6);
        int files = 0;
        for (VEKItem *folder : vault.getChildren())
            files += static_cast<VEKItemContainer *>(folder)->getItemCount();
        if (files != folderCount * filesPerFolder)
            fail("the vault does not load");
        loads.push_back(clock.nsecsElapsed() / 1e6);
    }

    MainWindow window;
    if (window.init(drive.environment()) != 0)
        fail("init failed");
    window.show();
    QCoreApplication::processEvents();
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("ledPassword"));
    for (int i = 0; i < rounds + 1; ++i) {
        if (i > 0)
            window.on_actionLock_triggered();
        QCoreApplication::processEvents();
        field->setText(password);
        QElapsedTimer sinceTick;
        double largestGap = 0;
        QTimer ticks;
        ticks.setInterval(10);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            largestGap = std::max(largestGap, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        ticks.start();
        sinceTick.start();
        const double taken = milliseconds([&] {
            emit field->returnPressed();
            QCoreApplication::processEvents();
        });
        largestGap = std::max(largestGap, sinceTick.nsecsElapsed() / 1e6);
        ticks.stop();
        if (window.isLocked())
            fail("the unlock failed");
        // The first unlock also reads the drive's key file and vault list once per process.
        if (i > 0) {
            unlocks.push_back(taken);
            gaps.push_back(largestGap);
        }
    }

    const double d = median(derivations);
    const double li = median(indexLoads);
    const double l = median(loads);
    const double u = median(unlocks);
    std::printf("PBKDF2 derivation (100,000 rounds): %.1f ms (median of %d)\n", d, rounds);
    std::printf("engine load of index.dat alone: %.1f ms; of the whole vault (100,000 files in 1,000 folders): "
                "%.1f ms (medians of %d)\n", li, l, rounds);
    std::printf("unlock, Return to vault page shown: %.1f ms (median of %d)\n", u, rounds);
    std::printf("ratio: %.2f (target <= 1.5); against the index.dat load alone: %.2f\n", u / (d + l), u / (d + li));
    std::printf("largest gap of a 10 ms GUI-thread timer during the unlock: %.1f ms (median of %d)\n", median(gaps),
                rounds);
    return 0;
}
