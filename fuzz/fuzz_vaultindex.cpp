// A vault's index.dat and a folder's index file, written with the fixed key by the engine's
// own writer so that the loaders parse the fuzzer's records.
// Input: one control byte, then the plain payload. Control bit 0: folder index (else
// index.dat); bits 1-2: format version; bit 3: the body is stored as given even where the
// reader expects it compressed; bits 4-5: cipher id - 1.
#include "fuzzsupport.h"

#include "vekexception.h"
#include "vekfolder.h"
#include "vekindexfile.h"
#include "vekitemcontainer.h"
#include "vekkey.h"
#include "vekvault.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdlib>
#include <memory>

namespace {

// Touches every item of the loaded part of the tree as a viewer would.
void walk(VEKItemContainer *container)
{
    for (VEKItem *item : container->getChildren()) {
        if (item->getParent() != container || !VEKItem::isSafeName(item->getName()))
            std::abort();
        item->getPath();
        item->getVaultPath();
        try {
            // An unloaded folder loads its own index for these, which does not exist here.
            item->getHash();
            item->getSize();
        } catch (const VEKException &) {
        }
        if (item->className() == VEKItem::FolderClass) {
            auto *folder = static_cast<VEKItemContainer *>(item);
            if (folder->isLoaded())
                walk(folder);
        } else if (item->className() != VEKItem::FileClass) {
            std::abort();
        }
    }
    container->getItemCount_imp();
    container->childByName(QStringLiteral("a"));
}

// The top-level records as the index stores them.
QStringList records(VEKItemContainer *container)
{
    QStringList lines;
    for (VEKItem *item : container->getChildren()) {
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(item->className())
                     .arg(item->getName(), item->getId().toString())
                     .arg(item->getSize_imp())
                     .arg(item->getCreated().toMSecsSinceEpoch())
                     .arg(item->getModified().toMSecsSinceEpoch());
    }
    return lines;
}

std::unique_ptr<VEKVault> openVault(const QString &folder, int cipherId)
{
    return std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), folder, cipherId, FuzzSupport::key());
}

// A vault of the given format whose index.dat holds one folder "F". Written here on this
// thread (no vault save, whose pool threads would come and go while the fuzzer checks leaks).
QString folderVault(int version, int cipherId)
{
    const QString folder = FuzzSupport::scratchPath(QStringLiteral("folder-%1-%2").arg(version).arg(cipherId));
    const QString path = folder + QStringLiteral("/index.dat");
    if (QFile::exists(path))
        return folder;
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_9);
    const QDateTime time(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);
    stream << quint32(VEKVault::LocalDisk) << QStringLiteral("Work") << time << time;
    stream << quint32(VEKItem::FolderClass) << QStringLiteral("Work") << QStringLiteral("F")
           << QUuid(QStringLiteral("{0f0e0d0c-0b0a-0908-0706-050403020100}")) << qint64(0) << qint64(0) << time << time;
    if (version > 2)
        stream << quint32(0);
    if (!QDir().mkpath(folder)
        || VEKIndexFile::write(path, QString(), QString(), cipherId, FuzzSupport::key(), version,
                               payload, version >= 3)
            != 0)
        std::abort();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::init();
    if (size < 1)
        return 0;
    const int control = data[0];
    const bool folderIndex = control & 1;
    const bool storedRaw = control & 8;
    const int cipherId = 1 + ((control >> 4) & 3);
    const QByteArray payload = FuzzSupport::bytes(data + 1, size - 1);

    if (!folderIndex) {
        const int version = 1 + ((control >> 1) & 3) % 3;
        const QString folder = FuzzSupport::scratchPath(QStringLiteral("vault"));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/index.dat");
        if (VEKIndexFile::write(path, QString(), QString(), cipherId, FuzzSupport::key(), version,
                                payload, version >= 3 && !storedRaw)
            != 0)
            std::abort();
        auto vault = openVault(folder, cipherId);
        const int result = vault->load();
        if (result == VEKException::WrongKey)
            std::abort();
        if (result != 0) {
            if (!vault->getChildren().isEmpty())
                std::abort();
            return 0;
        }
        walk(vault.get());
        // What loaded saves, and reads back as the same records.
        const QStringList before = records(vault.get());
        vault->setSaveNeeded();
        if (vault->save() != 0)
            std::abort();
        auto again = openVault(folder, cipherId);
        if (again->load() != 0 || records(again.get()) != before)
            std::abort();
        return 0;
    }

    const int version = 2 + ((control >> 1) & 1);
    const QString folder = folderVault(version, cipherId);
    auto vault = openVault(folder, cipherId);
    vault->setFormatVersion(quint32(version));
    vault->setIndexLayoutFormat(quint32(version));
    if (vault->load() != 0)
        std::abort();
    auto *target = static_cast<VEKItemContainer *>(vault->childByName(QStringLiteral("F")));
    if (!target)
        std::abort();
    const QString path = target->getIndexFilePhysicalName(true);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        std::abort();
    if (VEKIndexFile::write(path, QString(), QStringLiteral("/F/"), cipherId, FuzzSupport::key(),
                            version, payload, version >= 3 && !storedRaw)
        != 0)
        std::abort();
    const int result = target->load();
    if (result == VEKException::WrongKey)
        std::abort();
    if (result == 0) {
        walk(vault.get());
    } else {
        // A damaged folder index stays unloaded, so nothing can save an empty folder over it.
        if (target->isLoaded() || !target->getChildren().isEmpty())
            std::abort();
        try {
            target->ensureLoaded();
            std::abort();
        } catch (const VEKException &) {
        }
    }
    return 0;
}
