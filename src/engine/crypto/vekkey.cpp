#include "vekkey.h"

#include "vekaesschedule.h"
#include "vekcrypto.h"
#include "vekkeychain.h"
#include "vekkeyfilechange.h"
#include "veklogger.h"
#include "vekstoredfile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Qt's pool threads can still be ending while the process exits, each freeing its OpenSSL
// state as it ends; OpenSSL's own clean-up at exit would free the shared state under them
// and crash. The operating system reclaims it instead. Runs before any other start-up code.
__attribute__((constructor(101))) void initOpenSslWithoutExitCleanup()
{
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

const char metaDataFileName[] = "vekkey.dat";
const char keyChainFileName[] = "keychain.dat";
const char indexFileName[] = "index.dat";

// Existing drives depend on this fixed salt of the older derivation.
const char olderSalt[] = "3b7e2a95c1d08e63a7b4c2e9105d8f7a";
const int olderIterations = 999;

// The process cannot go on without working randomness or key derivation; a non-zero exit
// code tells the caller it did not end normally. The log line is written out when its statement
// ends; _Exit then stops at once, without running static destructors under other threads.
[[noreturn]] void fatal(const char *text)
{
    {
        VEKLOG(VEKLogger::Fatal) << text;
    }
    std::_Exit(EXIT_FAILURE);
}

void randomOrDie(unsigned char *out, int count)
{
    if (RAND_bytes(out, count) != 1)
        fatal("error generating random number, abort");
}

QString filePath(const QString &folder, const char *name)
{
    return folder + QLatin1Char('/') + QLatin1String(name);
}

bool metaDataValid(int version, const QByteArray &salt, int iterations)
{
    return version == 1 && salt.size() == VEKKey::SaltSize && iterations >= 1 && iterations <= VEKKey::MaxIterations;
}

QByteArray runPbkdf2(const QString &password, int length, int iterations, const char *salt, int saltLength)
{
    QByteArray utf8 = password.toUtf8();
    const int passwordLength = int(qstrnlen(utf8.constData(), uint(utf8.size())));
    QByteArray out(qMax(length, 0), '\0');
    const int rc = PKCS5_PBKDF2_HMAC(utf8.constData(), passwordLength, reinterpret_cast<const unsigned char *>(salt),
                                     saltLength, iterations, EVP_sha256(), out.size(),
                                     reinterpret_cast<unsigned char *>(out.data()));
    VEKKey::wipe(utf8);
    if (rc != 1)
        fatal("Error during PBKDF2, aborting!");
    return out;
}

} // namespace

VEKKey::VEKKey()
{
    material.resize(KeySize);
    unsigned char *bytes = reinterpret_cast<unsigned char *>(material.data());
    do {
        randomOrDie(bytes, KeySize);
    } while (!hasDistinctBlocks(material.constData(), KeySize));
}

VEKKey::VEKKey(const QString &password, int iterations, const QByteArray &salt, bool pbkdf2)
    : material(pbkdf2 ? pbkdf2_sha256(password, KeySize, iterations, salt) : deriveOlderKey(password, KeySize))
{
}

VEKKey::VEKKey(MaterialTag, const QByteArray &bytes)
    : material(bytes)
{
}

VEKKey::VEKKey(const VEKKey &other)
    : material(other.material)
{
    // The schedule cache is per object; a copy builds its own on first use.
}

VEKKey &VEKKey::operator=(const VEKKey &other)
{
    if (this != &other) {
        dropSchedule();
        wipe(material);
        material = other.material;
    }
    return *this;
}

VEKKey::~VEKKey()
{
    dropSchedule();
    wipe(material);
}

VEKKey VEKKey::fromMaterial(const QByteArray &bytes)
{
    return VEKKey(MaterialTag(), bytes);
}

QByteArray VEKKey::getKeyBytes(int bits) const
{
    return material.left(qMax(bits, 0) / 8);
}

QString VEKKey::toHex() const
{
    QByteArray hex = material.toHex();
    const QString text = QString::fromLatin1(hex);
    wipe(hex);
    return text;
}

bool VEKKey::operator==(const VEKKey &other) const
{
    return material.size() == other.material.size()
        && CRYPTO_memcmp(material.constData(), other.material.constData(), size_t(material.size())) == 0;
}

int VEKKey::encryptKey(VEKKey other)
{
    if (material.size() != KeySize || other.material.size() != KeySize)
        return 1;
    VEKAesSchedule wrapSchedule;
    if (!wrapSchedule.setKey(reinterpret_cast<const unsigned char *>(other.material.constData())))
        return 1;
    dropSchedule();
    unsigned char *bytes = reinterpret_cast<unsigned char *>(material.data());
    const unsigned char *w = reinterpret_cast<const unsigned char *>(other.material.constData());
    // Counter starts W[112..119], W[96..103], ... W[16..23] (low half zero), then all zero.
    for (int pass = 0; pass < 8; ++pass) {
        unsigned char iv[16] = {};
        const int start = 16 * (7 - pass);
        if (start > 0)
            std::memcpy(iv, w + start, 8);
        if (!wrapSchedule.ctrXor(iv, 0, bytes, KeySize))
            return 1;
    }
    return 0;
}

int VEKKey::decryptKey(VEKKey other)
{
    return encryptKey(other);
}

QByteArray VEKKey::pbkdf2_sha256(const QString &password, int length, int iterations, const char *salt)
{
    return runPbkdf2(password, length, iterations, salt, salt ? int(std::strlen(salt)) : 0);
}

QByteArray VEKKey::pbkdf2_sha256(const QString &password, int length, int iterations, const QByteArray &salt)
{
    return runPbkdf2(password, length, iterations, salt.constData(),
                     int(qstrnlen(salt.constData(), uint(salt.size()))));
}

QByteArray VEKKey::deriveOlderKey(const QString &password, int length)
{
    QByteArray p = password.toLatin1();
    QByteArray s(olderSalt, int(sizeof(olderSalt) - 1));
    QByteArray out;
    for (quint32 block = 1; out.size() < length; ++block) {
        QByteArray saltBlock = s;
        const char number[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        saltBlock.append(number, 4);
        QByteArray t = QCryptographicHash::hash(saltBlock, QCryptographicHash::Md5);
        QByteArray u = QCryptographicHash::hash(p, QCryptographicHash::Md5);
        for (int i = 0; i < olderIterations; ++i) {
            QByteArray next = QCryptographicHash::hash(u, QCryptographicHash::Md5);
            std::swap(u, next);
            wipe(next);
            for (int k = 0; k < 16; ++k)
                t[k] = char(t[k] ^ u[k]);
        }
        out.append(t);
        wipe(t);
        wipe(u);
        wipe(saltBlock);
    }
    wipe(s);
    wipe(p);
    QByteArray result = out.left(length);
    wipe(out);
    return result;
}

QByteArray VEKKey::generateSalt()
{
    QByteArray salt(SaltSize, '\0');
    unsigned char *bytes = reinterpret_cast<unsigned char *>(salt.data());
    do {
        randomOrDie(bytes, SaltSize);
    } while (!hasDistinctBlocks(salt.constData(), SaltSize));
    return salt;
}

bool VEKKey::hasDistinctBlocks(const char *bytes, unsigned length)
{
    const unsigned blocks = length / 16;
    for (unsigned a = 0; a < blocks; ++a) {
        for (unsigned b = a + 1; b < blocks; ++b) {
            if (std::memcmp(bytes + 16 * a, bytes + 16 * b, 16) == 0)
                return false;
        }
    }
    return true;
}

namespace {
std::atomic<VEKKey::WipeObserver> wipeObserver{nullptr};
} // namespace

void VEKKey::setWipeObserver(WipeObserver observer)
{
    wipeObserver = observer;
}

void VEKKey::wipe(QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (const WipeObserver observer = wipeObserver.load())
        observer(bytes);
    // data() detaches a shared buffer, so only this holder's copy is zeroed.
    OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
}

VEKAesSchedule *VEKKey::acquireSchedule() const
{
    if (scheduleBusy.test_and_set(std::memory_order_acquire))
        return nullptr;
    VEKAesSchedule *s = schedule.load(std::memory_order_relaxed);
    if (!s) {
        if (material.size() < 16) {
            scheduleBusy.clear(std::memory_order_release);
            return nullptr;
        }
        s = new VEKAesSchedule;
        if (!s->setKey(reinterpret_cast<const unsigned char *>(material.constData()))) {
            delete s;
            scheduleBusy.clear(std::memory_order_release);
            return nullptr;
        }
        schedule.store(s, std::memory_order_relaxed);
    }
    return s;
}

void VEKKey::releaseSchedule(VEKAesSchedule *) const
{
    scheduleBusy.clear(std::memory_order_release);
}

void VEKKey::dropSchedule()
{
    delete schedule.exchange(nullptr);
}

// ---- key metadata ----

bool VEKKey::hasVEKKeyMetaData(const QString &folder)
{
    return QFile::exists(filePath(folder, metaDataFileName));
}

bool VEKKey::readVEKKeyMetaData(const QString &folder, int &version, QByteArray &salt, int &iterations)
{
    const QString path = filePath(folder, metaDataFileName);
    VEKStoredFile file(path, folder);
    if (!file.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error) << "Cannot read vekkey file" << path << "error" << file.errorString();
        return true;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    qint32 v = 0;
    qint32 n = 0;
    QByteArray s;
    in >> v >> s >> n;
    if (in.status() != QDataStream::Ok) {
        VEKLOG(VEKLogger::Error) << "damaged vekkey file" << path;
        return true;
    }
    version = v;
    salt = s;
    iterations = n;
    return false;
}

bool VEKKey::writeVEKKeyMetaData(QIODevice *device, int version, const QByteArray &salt, int iterations)
{
    QDataStream out(device);
    out.setVersion(QDataStream::Qt_5_9);
    out << qint32(version) << salt << qint32(iterations);
    return out.status() == QDataStream::Ok;
}

bool VEKKey::saveVEKKeyMetaData(const QString &folder, int version, const QByteArray &salt, int iterations)
{
    const QString path = filePath(folder, metaDataFileName);
    VEKStoredFile file(path, folder);
    if (!file.open(QIODevice::WriteOnly)) {
        VEKLOG(VEKLogger::Error) << "Cannot write vekkey file" << path << "error" << file.errorString();
        return false;
    }
    if (!writeVEKKeyMetaData(&file, version, salt, iterations) || !VEKStoredFile::replaced(file.commit())) {
        VEKLOG(VEKLogger::Error) << "Cannot write vekkey file" << path << "error" << file.errorString();
        file.discard();
        return false;
    }
    return true;
}

bool VEKKey::getVEKKeyMetaData(const QString &folder, QByteArray &salt, int &iterations)
{
    if (hasVEKKeyMetaData(folder)) {
        int version = 0;
        QByteArray s;
        int n = 0;
        if (readVEKKeyMetaData(folder, version, s, n))
            return false;
        if (!metaDataValid(version, s, n)) {
            VEKLOG(VEKLogger::Error) << "damaged vekkey file" << filePath(folder, metaDataFileName) << "version"
                                     << version << "salt size" << s.size() << "iterations" << n;
            return false;
        }
        salt = s;
        iterations = n;
        return true;
    }
    salt = generateSalt();
    iterations = DefaultIterations;
    return saveVEKKeyMetaData(folder, 1, salt, iterations);
}

bool VEKKey::updateVEKKeyEncryption(const QString &folder, const QString &password, bool *updated, bool force)
{
    return upgradeKeyChain(folder, password, updated, force, QByteArray(), 0) == UpgradeOk;
}

int VEKKey::upgradeKeyChain(const QString &folder, const QString &password, bool *updated, bool force,
                            const QByteArray &driveSalt, int driveIterations)
{
    if (updated)
        *updated = false;
    // Whether vekkey.dat is there tells the derivation only once an upgrade cut short is
    // finished or undone.
    if (VEKKeyFileChange::recover(folder) == VEKKeyFileChange::Failed) {
        VEKLOG(VEKLogger::Error) << "unable to set key";
        return UpgradeNotWritten;
    }
    const bool hadMetaData = hasVEKKeyMetaData(folder);
    if (!force && hadMetaData) {
        VEKLOG(VEKLogger::Info) << "encryption type is already updated";
        return UpgradeOk;
    }

    VEKKeyChain chain(filePath(folder, keyChainFileName));
    VEKKey vaultKey = VEKKey::fromMaterial(QByteArray());
    if (chain.getKey(QString(), &vaultKey) != 0) {
        VEKLOG(VEKLogger::Error) << "unable to get key";
        return UpgradeNoKey;
    }
    vaultKey.decryptKey(VEKKey(password, 0, QByteArray(), false));
    const int check = VEKCrypto::checkFileKey(filePath(folder, indexFileName), vaultKey);
    if (check > 0) {
        VEKLOG(VEKLogger::Error) << "inserted password is wrong";
        return check == 4 ? UpgradeWrongPassword : UpgradeNoIndex;
    }

    // The new vekkey.dat and the re-wrapped key chain are put in place together: with one
    // of them alone neither derivation would open the vault.
    VEKKeyFileChange change(folder);
    QByteArray salt;
    int iterations = 0;
    if (hadMetaData) {
        if (!getVEKKeyMetaData(folder, salt, iterations)) {
            VEKLOG(VEKLogger::Error) << "unable to get key meta data";
            return UpgradeNoMetaData;
        }
    } else {
        const bool given = !driveSalt.isEmpty();
        salt = given ? driveSalt : generateSalt();
        iterations = given ? driveIterations : int(DefaultIterations);
        QByteArray meta;
        QBuffer buffer(&meta);
        if (!metaDataValid(1, salt, iterations) || !buffer.open(QIODevice::WriteOnly)
            || !writeVEKKeyMetaData(&buffer, 1, salt, iterations)
            || !change.stageBytes(filePath(folder, metaDataFileName), meta)) {
            VEKLOG(VEKLogger::Error) << "Cannot write vekkey file" << filePath(folder, metaDataFileName);
            VEKLOG(VEKLogger::Error) << "unable to get key meta data";
            return UpgradeNoMetaData;
        }
    }

    vaultKey.encryptKey(VEKKey(password, iterations, salt, true));
    chain.putKey(QString(), vaultKey);
    QByteArray chainBytes;
    QBuffer chainBuffer(&chainBytes);
    const bool staged = chainBuffer.open(QIODevice::WriteOnly) && chain.writeTo(&chainBuffer)
        && change.stageBytes(chain.getPath(), chainBytes);
    wipe(chainBytes);
    if (!staged || change.apply() != VEKKeyFileChange::Done) {
        VEKLOG(VEKLogger::Error) << "error writing keychain" << change.failedFile();
        VEKLOG(VEKLogger::Error) << "unable to set key";
        return UpgradeNotWritten;
    }
    if (updated)
        *updated = true;
    return UpgradeOk;
}

QDataStream &operator<<(QDataStream &out, const VEKKey &key)
{
    return out << key.getKeyBytes(VEKKey::KeySize * 8);
}

QDataStream &operator>>(QDataStream &in, VEKKey &key)
{
    QByteArray bytes;
    in >> bytes;
    if (in.status() == QDataStream::Ok && bytes.size() != VEKKey::KeySize)
        in.setStatus(QDataStream::ReadCorruptData);
    if (in.status() == QDataStream::Ok)
        key = VEKKey::fromMaterial(bytes); // the key now holds the only other reference
    else
        VEKKey::wipe(bytes);
    return in;
}
