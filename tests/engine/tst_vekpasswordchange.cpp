#include "filesizelimit.h"
#include "passworddrive.h"
#include "vekcryptofile.h"
#include "vekfilesystementrylist.h"
#include "vekpasswordchange.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString oldPassword = QStringLiteral("Harbour#1987");
const QString newPassword = QStringLiteral("Lighthouse$2024");

} // namespace

class TestVEKPasswordChange : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void driveRekeyed();
    void driveWriteFault_data();
    void driveWriteFault();
    void driveRefused_data();
    void driveRefused();
    void entryOfAnotherPasswordLeftAlone();

    void vaultRekeyedInItsFolder();
    void vaultRefused_data();
    void vaultRefused();

private:
    VEKPasswordChange::Outcome changeDrive(const QString &current, const QByteArray &salt)
    {
        return VEKPasswordChange::changeDrivePassword(m_drive.settingsFolder(), m_drive.vaultFolder(), current,
                                                      newPassword, salt, PasswordDrive::Iterations);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    PasswordDrive m_drive;
};

void TestVEKPasswordChange::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_drive.make(m_dir->path(), oldPassword));
    QVERIFY(m_drive.opens(oldPassword));
}

void TestVEKPasswordChange::cleanup()
{
    clearRootVaults();
    VEKFileSystem::getInstance()->getVaultList().clear();
}

void TestVEKPasswordChange::driveRekeyed()
{
    const auto before = m_drive.snapshot();
    const VEKPasswordChange::Outcome outcome = changeDrive(oldPassword, m_drive.salt());
    QCOMPARE(outcome.result, VEKPasswordChange::Changed);
    QVERIFY(outcome.keyChainRewrapped);
    QVERIFY(outcome.newKey == m_drive.key(newPassword));

    // Exactly the vault list and the drive vault's key chain: no key data, index, data file
    // or other vault's key chain.
    QCOMPARE(PasswordDrive::changed(before, m_drive.snapshot()),
             (QStringList{"Lockora Settings/filesystem.dat", "Lockora Vault/keychain.dat"}));

    // The vault list holds the same vaults and opens with the new key only.
    VEKFileSystemEntryList list;
    QCOMPARE(list.readFromFile(m_drive.listPath(), m_drive.key(oldPassword)), int(VEKCryptoFile::BadHeaderOrKey));
    QCOMPARE(list.readFromFile(m_drive.listPath(), m_drive.key(newPassword)), 0);
    QCOMPARE(list.size(), 2);
    QVERIFY(list.at(0).key == m_drive.vaultKey());
    QVERIFY(list.at(1).key == m_drive.otherKey());

    // The key chain gives the same vault key with the new password.
    const VEKKey vaultKey = PasswordDrive::unwrapped(m_drive.vaultFolder(), m_drive.key(newPassword));
    QVERIFY(vaultKey == m_drive.vaultKey());
    QCOMPARE(VEKCrypto::checkFileKey(m_drive.vaultFolder() + "/index.dat", vaultKey), 0);

    // What the next unlock sees.
    QVERIFY(m_drive.opens(newPassword));
    QVERIFY(!m_drive.opens(oldPassword));
}

void TestVEKPasswordChange::driveWriteFault_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("result");
    // The key chain is 144 bytes, the vault list of two vaults far more; the list is prepared
    // first, so a full disk stops the change there.
    QTest::newRow("vault list") << 150 << int(VEKPasswordChange::ListNotWritten);
}

void TestVEKPasswordChange::driveWriteFault()
{
    QFETCH(int, limit);
    QFETCH(int, result);
    QCOMPARE(QFileInfo(m_drive.vaultFolder() + "/keychain.dat").size(), 144);
    QVERIFY(QFileInfo(m_drive.listPath()).size() > 150);
    const auto before = m_drive.snapshot();
    VEKPasswordChange::Outcome outcome;
    {
        FileSizeLimit fileSizeLimit{rlim_t(limit)};
        QVERIFY(fileSizeLimit.isActive());
        outcome = changeDrive(oldPassword, m_drive.salt());
    }
    QCOMPARE(int(outcome.result), result);
    QVERIFY(!outcome.file.isEmpty());
    // Not a byte changed, no temporary left; the old password opens the list and the key chain.
    QCOMPARE(PasswordDrive::changed(before, m_drive.snapshot()), QStringList());
    QVERIFY(m_drive.opens(oldPassword));
    QVERIFY(PasswordDrive::unwrapped(m_drive.vaultFolder(), m_drive.key(oldPassword)) == m_drive.vaultKey());
}

void TestVEKPasswordChange::driveRefused_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("keyData");
    QTest::addColumn<QByteArray>("listBytes"); // empty: as made
    QTest::addColumn<int>("result");
    QTest::newRow("wrong password") << "harbour#1987" << true << QByteArray()
                                    << int(VEKPasswordChange::WrongPassword);
    QTest::newRow("damaged vault list") << oldPassword << true << QByteArray("\xd2\xc3\xb4\xa1", 4)
                                        << int(VEKPasswordChange::Unreadable);
    QTest::newRow("no key data") << oldPassword << false << QByteArray() << int(VEKPasswordChange::Unreadable);
}

void TestVEKPasswordChange::driveRefused()
{
    QFETCH(QString, current);
    QFETCH(bool, keyData);
    QFETCH(QByteArray, listBytes);
    QFETCH(int, result);
    if (!listBytes.isEmpty())
        QVERIFY(writeAll(m_drive.listPath(), listBytes));
    const auto before = m_drive.snapshot();
    const VEKPasswordChange::Outcome outcome = changeDrive(current, keyData ? m_drive.salt() : QByteArray());
    QCOMPARE(int(outcome.result), result);
    QCOMPARE(PasswordDrive::changed(before, m_drive.snapshot()), QStringList());
}

void TestVEKPasswordChange::entryOfAnotherPasswordLeftAlone()
{
    // As after a vault got a password of its own: unwrapping it with the drive's would give garbage.
    QVERIFY(PasswordDrive::wrapInto(m_drive.vaultFolder(), m_drive.vaultKey(), m_drive.key("Vault-only#7")));
    const auto before = m_drive.snapshot();
    const VEKPasswordChange::Outcome outcome = changeDrive(oldPassword, m_drive.salt());
    QCOMPARE(outcome.result, VEKPasswordChange::Changed);
    QVERIFY(!outcome.keyChainRewrapped);
    QCOMPARE(PasswordDrive::changed(before, m_drive.snapshot()), QStringList{"Lockora Settings/filesystem.dat"});
    QVERIFY(m_drive.opens(newPassword));
    QVERIFY(PasswordDrive::unwrapped(m_drive.vaultFolder(), m_drive.key("Vault-only#7")) == m_drive.vaultKey());
}

void TestVEKPasswordChange::vaultRekeyedInItsFolder()
{
    const auto before = m_drive.snapshot();
    const VEKPasswordChange::Outcome outcome =
        VEKPasswordChange::changeVaultPassword(m_drive.otherFolder(), oldPassword, newPassword);
    QCOMPARE(outcome.result, VEKPasswordChange::Changed);
    QCOMPARE(PasswordDrive::changed(before, m_drive.snapshot()), QStringList{"Other/keychain.dat"});

    // With the folder's own salt, not the drive's.
    QByteArray salt;
    int iterations = 0;
    QVERIFY(VEKKey::getVEKKeyMetaData(m_drive.otherFolder(), salt, iterations));
    QVERIFY(salt != m_drive.salt());
    const VEKKey vaultKey = PasswordDrive::unwrapped(m_drive.otherFolder(), VEKKey(newPassword, iterations, salt, true));
    QVERIFY(vaultKey == m_drive.otherKey());
    QVERIFY(outcome.newKey == VEKKey(newPassword, iterations, salt, true));
    QVERIFY(m_drive.opens(oldPassword)); // the drive's own password is another matter
}

void TestVEKPasswordChange::vaultRefused_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<int>("result");
    QTest::newRow("wrong password") << "harbour#1987" << QString() << int(VEKPasswordChange::WrongPassword);
    // Such a folder still uses the older derivation: no vekkey.dat may be made for it.
    QTest::newRow("no key data") << oldPassword << "vekkey.dat" << int(VEKPasswordChange::Unreadable);
    QTest::newRow("no key chain") << oldPassword << "keychain.dat" << int(VEKPasswordChange::Unreadable);
    QTest::newRow("no index") << oldPassword << "index.dat" << int(VEKPasswordChange::Unreadable);
}

void TestVEKPasswordChange::vaultRefused()
{
    QFETCH(QString, current);
    QFETCH(QString, removed);
    QFETCH(int, result);
    if (!removed.isEmpty())
        QVERIFY(QFile::remove(m_drive.otherFolder() + "/" + removed));
    const auto before = m_drive.snapshot();
    const VEKPasswordChange::Outcome outcome =
        VEKPasswordChange::changeVaultPassword(m_drive.otherFolder(), current, newPassword);
    QCOMPARE(int(outcome.result), result);
    QCOMPARE(PasswordDrive::changed(before, m_drive.snapshot()), QStringList());
}

QTEST_GUILESS_MAIN(TestVEKPasswordChange)
#include "tst_vekpasswordchange.moc"
