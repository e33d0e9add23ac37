#ifndef VEKKEY_H
#define VEKKEY_H

#include <QByteArray>
#include <QString>
#include <atomic>

class QDataStream;
class QIODevice;
class VEKAesSchedule;

// 128 bytes of key material. Bytes 0-15 are the AES-128 key of every cipher; the other
// bytes are counter masks of the extra passes and counter starts of the key wrap.
// Copies share the material; the last holder zeros it when released. The AES schedule is
// a per-object cache built on first use; hand a key to another thread as a copy.
class VEKKey
{
public:
    enum { KeySize = 128, SaltSize = 32, DefaultIterations = 100000, MaxIterations = 10000000 };

    // Random key with eight distinct 16-byte blocks.
    VEKKey();
    // Key derived from a password: PBKDF2-HMAC-SHA256 over (iterations, salt), or with
    // pbkdf2 false the older MD5 derivation (iterations and salt ignored).
    VEKKey(const QString &password, int iterations, const QByteArray &salt, bool pbkdf2);
    VEKKey(const VEKKey &other);
    VEKKey &operator=(const VEKKey &other);
    ~VEKKey();

    // A key holding exactly these bytes (a stored key, a vault-list entry's material).
    static VEKKey fromMaterial(const QByteArray &material);

    // The first bits / 8 bytes of the material.
    QByteArray getKeyBytes(int bits) const;
    // Two lower-case hex digits per material byte.
    QString toHex() const;

    bool operator==(const VEKKey &other) const;
    bool operator!=(const VEKKey &other) const { return !(*this == other); }

    // Wrap / unwrap this key's material with other (eight counter-mode passes keyed with
    // other). The same call does both. Both return 0.
    int encryptKey(VEKKey other);
    int decryptKey(VEKKey other);

    // length bytes of PBKDF2-HMAC-SHA256. The password is its UTF-8 form up to its first zero
    // byte, the salt its bytes up to the first zero byte. A PBKDF2 failure ends the process.
    static QByteArray pbkdf2_sha256(const QString &password, int length, int iterations, const char *salt);
    // The same, with the salt's zero-byte rule applied within the array's own size.
    static QByteArray pbkdf2_sha256(const QString &password, int length, int iterations, const QByteArray &salt);
    // The older derivation that drives without vekkey.dat still need.
    static QByteArray deriveOlderKey(const QString &password, int length);
    // 32 random bytes with distinct halves. A random-generator failure ends the process.
    static QByteArray generateSalt();
    // True when no two of the length / 16 blocks of 16 bytes are equal.
    static bool hasDistinctBlocks(const char *bytes, unsigned length);
    // Overwrites every byte of the array with zeros. A shared buffer is detached first, so
    // the other holders keep their bytes.
    static void wipe(QByteArray &bytes);
    // Test seam: called with each array wipe() is about to zero, on the thread that wipes it.
    using WipeObserver = void (*)(const QByteArray &bytes);
    static void setWipeObserver(WipeObserver observer);

    // Key metadata file vekkey.dat of a folder: version 1, a 32-byte salt, the iteration count.
    static bool hasVEKKeyMetaData(const QString &folder);
    // false when read, true when the file cannot be opened (note the sense).
    static bool readVEKKeyMetaData(const QString &folder, int &version, QByteArray &salt, int &iterations);
    // true when written (atomically), false otherwise.
    static bool saveVEKKeyMetaData(const QString &folder, int version, const QByteArray &salt, int iterations);
    // Reads the file when it exists, else creates it with a new salt and 100,000 iterations.
    // True when the metadata is usable: version 1, 32-byte salt, 1 to 10,000,000 iterations.
    static bool getVEKKeyMetaData(const QString &folder, QByteArray &salt, int &iterations);
    // Moves a folder's key chain from the older derivation to PBKDF2. True when the key chain is
    // (now) protected by the PBKDF2 password key; *updated tells whether this call re-wrapped it.
    // On failure the older derivation still opens it (see VEKKeyFileChange).
    static bool updateVEKKeyEncryption(const QString &folder, const QString &password, bool *updated, bool force);
    // The same with the reason of a failure. A folder without vekkey.dat gets driveSalt and
    // driveIterations when a salt is given (the drive's own derivation, so the drive's vault
    // and its settings share one vekkey.dat), put in place together with the key chain. An
    // upgrade cut short in the folder is finished or undone first.
    enum UpgradeResult {
        UpgradeOk = 0,
        UpgradeWrongPassword = 1, // the older key does not open index.dat
        UpgradeNoKey = 2,         // keychain.dat holds no readable key
        UpgradeNoIndex = 3,       // index.dat is missing or not an index file
        UpgradeNoMetaData = 4,    // vekkey.dat cannot be read or written
        UpgradeNotWritten = 5,    // the new key chain could not be put in place
    };
    static int upgradeKeyChain(const QString &folder, const QString &password, bool *updated, bool force,
                               const QByteArray &driveSalt, int driveIterations);

    // The metadata file's bytes (44 for a 32-byte salt). Stream status tells success.
    static bool writeVEKKeyMetaData(QIODevice *device, int version, const QByteArray &salt, int iterations);

private:
    friend class VEKCrypto;

    struct MaterialTag {};
    VEKKey(MaterialTag, const QByteArray &bytes);

    // The AES-128 schedule of material bytes 0-15, built on first use. Returns null when it
    // is in use by another thread (the caller then builds a private one) or OpenSSL fails.
    VEKAesSchedule *acquireSchedule() const;
    void releaseSchedule(VEKAesSchedule *schedule) const;
    void dropSchedule();

    QByteArray material;
    mutable std::atomic<VEKAesSchedule *> schedule{nullptr};
    mutable std::atomic_flag scheduleBusy = ATOMIC_FLAG_INIT;
};

// A key in a data stream: its material as a byte array. Reading a material that is not
// 128 bytes sets the stream status to ReadCorruptData.
QDataStream &operator<<(QDataStream &out, const VEKKey &key);
QDataStream &operator>>(QDataStream &in, VEKKey &key);

#endif // VEKKEY_H
