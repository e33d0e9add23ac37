#ifndef SYNCFIXTURE_H
#define SYNCFIXTURE_H

#include "systeminfo.h"
#include "testfiles.h"
#include "vekcryptothread.h"
#include "vekfilesystem.h"
#include "vekkey.h"
#include "veksync.h"
#include "vekvault.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <functional>
#include <memory>

// A vault "Home" and a computer folder "pc" in a test folder, with a peer of host "alpha"
// between the folder and the vault's root.
struct SyncFixture
{
    SyncFixture()
    {
        SystemInfo::setHostName(QStringLiteral("alpha.example.org"));
        QDir(dir.path()).mkpath(QStringLiteral("vault"));
        QDir(dir.path()).mkpath(QStringLiteral("pc"));
        vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Home"), dir.filePath(QStringLiteral("vault")), 1,
                                                       VEKKey());
        vault->setLoaded(true);
        vault->setLocationType(VEKVault::LocalDisk);
        vault->save();
    }
    ~SyncFixture()
    {
        QThreadPool::globalInstance()->waitForDone();
        VEKFileSystem::getInstance()->detachChild_imp(vault);
        SystemInfo::setHostName(QString());
    }
    QString pc(const QString &relative = QString()) const
    {
        return dir.filePath(QStringLiteral("pc")) + (relative.isEmpty() ? QString() : QLatin1Char('/') + relative);
    }
    bool addPeer(const QString &host = QStringLiteral("alpha"), const QString &folder = QString(),
                 const QString &vaultFolder = QStringLiteral("/"))
    {
        return VEKSync::addSyncPeer(vault, host, folder.isEmpty() ? pc() : folder, vaultFolder) == 0;
    }
    bool write(const QString &relative, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(pc(relative)).path());
        return writeAll(pc(relative), bytes);
    }
    // Stores a local file in a vault folder ("" the root) through the engine's batch worker.
    bool store(const QString &vaultFolder, const QString &localPath)
    {
        VEKCryptoThread worker;
        worker.setMode(VEKCryptoThread::Encrypt);
        worker.setTargetFolder(vaultFolder.isEmpty() ? QStringLiteral("Home") : QStringLiteral("Home/") + vaultFolder);
        worker.setReplace(true);
        worker.setJob({localPath, QString(), false, QFileInfo(localPath).size()});
        worker.start();
        worker.wait();
        return worker.result() == 0;
    }
    QByteArray content(const QString &vaultPath)
    {
        VEKItem *item = VEKSync::findVaultItemByPath(vault, vaultPath);
        if (!item || item->className() != VEKItem::FileClass)
            return QByteArray();
        QTemporaryDir scratch;
        VEKCryptoThread worker;
        worker.setMode(VEKCryptoThread::Decrypt);
        worker.setJob({scratch.filePath(QStringLiteral("x")), QStringLiteral("Home") + vaultPath, false, 0});
        worker.start();
        worker.wait();
        return worker.result() == 0 ? readAll(scratch.filePath(QStringLiteral("x"))) : QByteArray();
    }
    QList<SyncPeer> peers()
    {
        QList<SyncPeer> list;
        VEKSync::readSyncList(list, vault);
        return list;
    }
    QString statePath(int peer = 0) { return VEKSync::syncStatePath(vault, peers().value(peer).id); }
    QSet<QString> stateKeys(int peer = 0)
    {
        VEKSync::State state;
        VEKSync::readSyncDBList(statePath(peer), vault, state);
        const QList<QString> keys = state.keys();
        return QSet<QString>(keys.begin(), keys.end());
    }

    QTemporaryDir dir;
    VEKVault *vault = nullptr;
};

// One run of an engine of its own, with what it reported.
struct SyncRun
{
    explicit SyncRun(VEKVault *vault, bool cancelAtFirstProgress = false,
                     const std::function<void(VEKSync &)> &prepare = {})
        : lines(vault, &VEKVault::itemSyncProgress), removals(&engine, &VEKSync::syncItemRemove)
    {
        if (prepare)
            prepare(engine);
        if (cancelAtFirstProgress)
            QObject::connect(&engine, &VEKSync::syncProgress, &engine, [this] { engine.Cancel(); },
                             Qt::DirectConnection);
        result = engine.syncFolders(vault);
    }
    QStringList progressLines() const
    {
        QStringList out;
        for (const QList<QVariant> &args : lines)
            out << args.value(0).toString();
        return out;
    }
    bool copied() const { return progressLines().filter(QStringLiteral("Copy ")).size() > 0; }
    QStringList fromVault(int report = 0) const { return removals.value(report).value(2).toStringList(); }
    QStringList fromDisk(int report = 0) const { return removals.value(report).value(3).toStringList(); }

    VEKSync engine;
    QSignalSpy lines;
    QSignalSpy removals;
    int result = -1;
};

#endif // SYNCFIXTURE_H
