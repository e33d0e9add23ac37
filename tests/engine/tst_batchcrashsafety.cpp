// A batch of the crypto worker that is killed at any moment loses nothing stored before it.
//
// The test runs this executable again as a child ("--batch") that adds new files to three
// folders of a vault and replaces some stored ones, all in one batch, and kills it with SIGKILL
// at a random moment; the parent then reopens the vault: every item stored before the batch is
// there with its old or its new content, every item an index names decrypts to its content,
// and what may be left over is a data file that no index names.
#include "childkill.h"
#include "testfiles.h"
#include "testshard.h"
#include "vekcryptothread.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfolder.h"
#include "vekkey.h"
#include "vekvault.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/types.h>

namespace {

const char batchArgument[] = "--batch";
const QStringList folders = { QString(), QStringLiteral("A"), QStringLiteral("A/B") };
const int newPerFolder = 30;
const int keptPerFolder = 3;

VEKKey testKey()
{
    QByteArray material(VEKKey::KeySize, '\0');
    for (int i = 0; i < material.size(); ++i)
        material[i] = char(i * 29 + 3);
    return VEKKey::fromMaterial(material);
}

QString keptName(int folder, int k)
{
    return QStringLiteral("keep%1_%2").arg(folder).arg(k);
}

// What a file holds: its name (and for a replaced one the round), so any mix-up shows. One
// replaced file is large: it moves piece by piece, its pages written back and let go of on the
// way, and takes most of a batch's time, so many kills land inside it.
QByteArray contentFor(const QString &name, int round)
{
    const QByteArray line = name.toUtf8() + " round " + QByteArray::number(round) + '\n';
    return line.repeated(name == keptName(0, 0) ? (24 << 20) / line.size() : 40 + name.size());
}

QString newName(int round, int folder, int i)
{
    return QStringLiteral("n%1_%2_%3").arg(round).arg(folder).arg(i);
}

// The vault in the root, as the program has it after an unlock.
VEKVault *openInRoot(const QString &vaultFolder)
{
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Work"), vaultFolder, 1, testKey());
    if (vault->readVaultVersion() != 0 || vault->load() != 0)
        return nullptr;
    return vault;
}

// The child: one batch of new files and replacements.
int batch(const QString &vaultFolder, const QString &localFolder, int round)
{
    if (!openInRoot(vaultFolder))
        return 2;
    QList<VEKCryptoThread::Job> jobs;
    QStringList targets;
    for (int f = 0; f < folders.size(); ++f) {
        const QString target = folders[f].isEmpty() ? QStringLiteral("Work") : QStringLiteral("Work/") + folders[f];
        for (int i = 0; i < newPerFolder + keptPerFolder; ++i) {
            const QString name = i < newPerFolder ? newName(round, f, i) : keptName(f, i - newPerFolder);
            const QString path = localFolder + QLatin1Char('/') + QString::number(f) + QLatin1Char('/') + name;
            if (!writeAll(path, contentFor(name, i < newPerFolder ? 0 : round)))
                return 3;
            jobs.append({ path, QString(), false, QFileInfo(path).size() });
            targets << target;
        }
    }
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setReplace(true);
    worker.setJobs(jobs, targets);
    std::printf("ready\n");
    std::fflush(stdout);
    worker.start();
    worker.wait();
    std::printf("done %d\n", worker.result());
    std::fflush(stdout);
    return worker.result() == 0 ? 0 : 4;
}

} // namespace

class TestBatchCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killDuringABatchLosesNothing();

private:
    QString vaultFolder() const { return m_dir.filePath(QStringLiteral("vault")); }
    QString localFolder() const { return m_dir.filePath(QStringLiteral("local")); }

    QTemporaryDir m_dir;
};

void TestBatchCrashSafety::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const QString &sub : { QStringLiteral("vault"), QStringLiteral("out"), QStringLiteral("local/0"),
                                QStringLiteral("local/1"), QStringLiteral("local/2") })
        QVERIFY(QDir(m_dir.path()).mkpath(sub));
}

void TestBatchCrashSafety::killDuringABatchLosesNothing()
{
    // Three folders with the files that the batches replace, round 0.
    {
        auto vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), vaultFolder(), 1, testKey());
        vault->setLoaded(true);
        QCOMPARE(vault->saveVaultVersion(), 0);
        VEKFolder *a = vault->addFolder(QStringLiteral("A"));
        const QList<VEKItemContainer *> containers = { vault.get(), a, a->addFolder(QStringLiteral("B")) };
        for (int f = 0; f < folders.size(); ++f) {
            for (int k = 0; k < keptPerFolder; ++k) {
                const QString path = localFolder() + QStringLiteral("/x");
                QVERIFY(writeAll(path, contentFor(keptName(f, k), 0)));
                VEKFile *file = containers[f]->addFile(path);
                file->setName(keptName(f, k));
                file->encrypt(path);
            }
        }
        QCOMPARE(vault->save(), 0);
    }

    // What each round found: name -> content, per folder.
    QHash<QString, QByteArray> known;
    for (int f = 0; f < folders.size(); ++f) {
        for (int k = 0; k < keptPerFolder; ++k)
            known.insert(QString::number(f) + QLatin1Char('/') + keptName(f, k), contentFor(keptName(f, k), 0));
    }
    QRandomGenerator random(11);
    qint64 batchTime = -1;
    int completed = 0;
    int rounds = 0;
    for (int round = 1; round <= 25; ++round) {
        if (!TestShard::takesRow(round - 1))
            continue;
        ++rounds;
        // The first batch runs to its end: it tells how long one takes.
        QProcess child;
        const QStringList arguments{QString::fromLatin1(batchArgument), vaultFolder(), localFolder(),
                                    QString::number(round)};
        runOrKillChild(child, arguments, batchTime, random);
        if (QTest::currentTestFailed())
            return;
        if (child.readAllStandardOutput().contains("done 0"))
            ++completed;

        VEKVault *vault = openInRoot(vaultFolder());
        QVERIFY2(vault, qPrintable(QStringLiteral("round %1: the vault does not load").arg(round)));
        QHash<QString, QByteArray> found;
        for (int f = 0; f < folders.size(); ++f) {
            VEKItemContainer *container = vault;
            if (!folders[f].isEmpty())
                container = vault->findFolder(QLatin1Char('/') + folders[f]);
            QVERIFY(container);
            container->ensureLoaded();
            for (VEKItem *item : container->getChildren()) {
                if (item->className() != VEKItem::FileClass)
                    continue;
                // Every item an index names decrypts, complete.
                auto *file = static_cast<VEKFile *>(item);
                const QString out = m_dir.filePath(QStringLiteral("out/") + file->getName());
                try {
                    file->decrypt(out);
                } catch (const VEKException &e) {
                    QFAIL(qPrintable(QStringLiteral("round %1, %2: %3").arg(round).arg(file->getVaultPath(), e.message())));
                }
                found.insert(QString::number(f) + QLatin1Char('/') + file->getName(), readAll(out));
                QFile::remove(out);
            }
        }
        // Nothing stored before the batch is lost; a replaced file has its old or new content;
        // a new one its own.
        for (auto it = known.cbegin(); it != known.cend(); ++it) {
            QVERIFY2(found.contains(it.key()), qPrintable(QStringLiteral("round %1: lost %2").arg(round).arg(it.key())));
            const QString name = it.key().section(QLatin1Char('/'), 1);
            const bool replaced = name.startsWith(QLatin1String("keep")) && found.value(it.key()) == contentFor(name, round);
            QVERIFY2(found.value(it.key()) == it.value() || replaced,
                     qPrintable(QStringLiteral("round %1: %2 holds something else").arg(round).arg(it.key())));
        }
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            const QString name = it.key().section(QLatin1Char('/'), 1);
            if (!known.contains(it.key()))
                QVERIFY2(it.value() == contentFor(name, 0), qPrintable(it.key()));
        }
        known = found;
        VEKFileSystem::getInstance()->detachChild_imp(vault);
    }
    qInfo("%d of %d batches completed before the kill", completed, rounds);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], batchArgument) == 0)
        return batch(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toInt());
    TestBatchCrashSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_batchcrashsafety.moc"
