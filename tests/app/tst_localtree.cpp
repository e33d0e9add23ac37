#include "localtree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestLocalTree : public QObject
{
    Q_OBJECT

private slots:
    void listsAsTheWindowAddsThem();
};

namespace {

bool writeFile(const QString &path, int size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, 'x')) == size;
}

} // namespace

// Each folder before its contents, names in order regardless of case, hidden entries, pipes and
// links left out (links and hidden entries named), a missing path listed with an empty stamp.
void TestLocalTree::listsAsTheWindowAddsThem()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString top = dir.filePath(QStringLiteral("Top"));
    QVERIFY(QDir().mkpath(top + QStringLiteral("/sub")));
    QVERIFY(QDir().mkpath(top + QStringLiteral("/.hiddenFolder")));
    QVERIFY(writeFile(top + QStringLiteral("/b.txt"), 5));
    QVERIFY(writeFile(top + QStringLiteral("/A.txt"), 3));
    QVERIFY(writeFile(top + QStringLiteral("/.hidden"), 1));
    QVERIFY(writeFile(top + QStringLiteral("/sub/c.txt"), 7));
    QVERIFY(writeFile(top + QStringLiteral("/.hiddenFolder/d.txt"), 1));
    QCOMPARE(::symlink("b.txt", QFile::encodeName(top + QStringLiteral("/link")).constData()), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(top + QStringLiteral("/pipe")).constData(), 0600), 0);
    const QString loose = dir.filePath(QStringLiteral("loose.txt"));
    QVERIFY(writeFile(loose, 2));

    const LocalTree::Listing listing =
        LocalTree::list({ top + QLatin1Char('/'), dir.filePath(QStringLiteral("gone")), QStringLiteral("/.."), loose },
                        QStringLiteral("/Dest"));
    QStringList seen;
    for (int i = 0; i < listing.entries.size(); ++i) {
        const DirTreeEntry &entry = listing.entries.at(i);
        seen << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(entry.sourcePath.mid(dir.path().size()), entry.targetPath)
                    .arg(entry.isFolder ? QStringLiteral("folder") : QString::number(entry.size))
                    .arg(listing.given.at(i))
                    .arg(listing.stamps.at(i).inode != 0 ? QStringLiteral("stamped") : QStringLiteral("none"));
    }
    const QStringList expected = {
        QStringLiteral("/Top /Dest/Top folder 0 stamped"),
        QStringLiteral("/Top/A.txt /Dest/Top/A.txt 3 0 stamped"),
        QStringLiteral("/Top/b.txt /Dest/Top/b.txt 5 0 stamped"),
        QStringLiteral("/Top/sub /Dest/Top/sub folder 0 stamped"),
        QStringLiteral("/Top/sub/c.txt /Dest/Top/sub/c.txt 7 0 stamped"),
        QStringLiteral("/gone /Dest/gone 0 1 none"),
        QStringLiteral("/loose.txt /Dest/loose.txt 2 3 stamped"),
    };
    QCOMPARE(seen, expected);
    QCOMPARE(listing.links, QStringList{ top + QStringLiteral("/link") });
    QCOMPARE(listing.hidden, (QStringList{ top + QStringLiteral("/.hidden"), top + QStringLiteral("/.hiddenFolder") }));
    QCOMPARE(listing.refused, (QVector<bool>{ false, false, true, false }));
    QVERIFY(listing.stamps.at(0).isFolder);
    QVERIFY(!listing.stamps.at(1).isFolder);
    QCOMPARE(listing.stamps.at(2).size, qint64(5));
}

QTEST_GUILESS_MAIN(TestLocalTree)
#include "tst_localtree.moc"
