#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfolder.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "veksearchindex.h"
#include "vekvault.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <memory>

// Builds item trees and checks the index against the plain definition: the items whose
// lower-cased name starts with the lower-cased text, the one added last first.
class TestVEKSearchIndex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void lookup_data();
    void lookup();
    void agreesWithPlainDefinition_data();
    void agreesWithPlainDefinition();
    void freedItemsDropOut();
    void rebuildAddsChildrenBeforeParents();
    void cancelEndsRunningRebuild();
    void truncateEmptiesIndex();

private:
    VEKVault *makeVault(const QString &name);
    static VEKFile *addFile(VEKItemContainer *container, const QString &name);
    static QStringList names(const QList<VEKItem *> &items);
    QString logText() const;

    QTemporaryDir m_dir;
    QString m_logPath;
    QList<VEKVault *> m_vaults;
};

void TestVEKSearchIndex::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_logPath = m_dir.filePath(QStringLiteral("test.log"));
    VEKLogger::setLogFileName(m_logPath);
    VEKLogger::setMinimumLevel(VEKLogger::Debug);
    VEKLogger::startFileLogging();
}

void TestVEKSearchIndex::cleanup()
{
    VEKSearchIndex::getInstance()->clear();
    VEKFileSystem *root = VEKFileSystem::getInstance();
    for (VEKVault *vault : qAsConst(m_vaults))
        root->detachChild_imp(vault);
    m_vaults.clear();
}

VEKVault *TestVEKSearchIndex::makeVault(const QString &name)
{
    const QString path = m_dir.filePath(name);
    if (!QDir().mkpath(path))
        return nullptr;
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(name, path, 1, VEKKey());
    vault->setLoaded(true);
    m_vaults.append(vault);
    return vault;
}

VEKFile *TestVEKSearchIndex::addFile(VEKItemContainer *container, const QString &name)
{
    VEKFile *file = container->addFile_imp();
    file->setName_imp(name);
    return file;
}

QStringList TestVEKSearchIndex::names(const QList<VEKItem *> &items)
{
    QStringList result;
    for (VEKItem *item : items)
        result.append(item->getName());
    return result;
}

QString TestVEKSearchIndex::logText() const
{
    QFile file(m_logPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestVEKSearchIndex::lookup_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");

    const QStringList report{QStringLiteral("Report.PDF")};
    QTest::newRow("first letter") << report << "r" << report;
    QTest::newRow("upper-case text") << report << "REP" << report;
    QTest::newRow("whole name") << report << "report.pdf" << report;
    QTest::newRow("middle of name") << report << "port" << QStringList();
    QTest::newRow("longer than name") << report << "report.pdfx" << QStringList();
    QTest::newRow("empty text") << report << "" << QStringList();

    const QStringList abc{QStringLiteral("ab"), QStringLiteral("abc")};
    QTest::newRow("newest first") << abc << "ab" << QStringList{"abc", "ab"};
    QTest::newRow("longer key") << abc << "abc" << QStringList{"abc"};
    QTest::newRow("same name twice") << QStringList{"x", "X", "y"} << "x" << QStringList{"X", "x"};
    QTest::newRow("non-ascii") << QStringList{QStringLiteral("Ärger.txt"), QStringLiteral("arg")} << QStringLiteral("äR")
                               << QStringList{QStringLiteral("Ärger.txt")};
}

void TestVEKSearchIndex::lookup()
{
    QFETCH(QStringList, added);
    QFETCH(QString, text);
    QFETCH(QStringList, found);

    VEKVault *vault = makeVault(QStringLiteral("Lookup"));
    QVERIFY(vault);
    VEKSearchIndex *index = VEKSearchIndex::getInstance();
    for (const QString &name : qAsConst(added))
        index->addItem(addFile(vault, name));
    QCOMPARE(names(index->lookup(text)), found);
}

void TestVEKSearchIndex::agreesWithPlainDefinition_data()
{
    QTest::addColumn<bool>("rebuild");
    QTest::newRow("added one by one") << false;
    QTest::newRow("rebuilt from the tree") << true;
}

void TestVEKSearchIndex::agreesWithPlainDefinition()
{
    QFETCH(bool, rebuild);

    // Few letters, so names share long prefixes; İ lower-cases to two units.
    const QString letters = QStringLiteral("aAbB.\u00c9\u00dfI\u0130");
    QRandomGenerator random(7);
    VEKVault *vault = makeVault(QStringLiteral("Plain"));
    QVERIFY(vault);
    VEKSearchIndex *index = VEKSearchIndex::getInstance();

    QList<VEKItem *> added; // in adding order
    QList<VEKItemContainer *> containers{vault};
    for (int i = 0; i < 1500; ++i) {
        QString name;
        const int length = 1 + int(random.bounded(6));
        for (int c = 0; c < length; ++c)
            name += letters.at(int(random.bounded(letters.size())));
        if (!VEKItem::isSafeName(name))
            name += QLatin1Char('a');
        VEKItemContainer *into = containers.at(int(random.bounded(containers.size())));
        if (random.bounded(10) == 0) {
            VEKFolder *folder = into->addFolder_imp(name);
            containers.append(folder);
            added.append(folder);
        } else {
            added.append(addFile(into, name));
        }
        if (!rebuild)
            index->addItem(added.last());
    }

    if (rebuild) {
        index->rebuildSearchIndex();
        // A rebuild adds in its own walk order; take the order from a walk of our own.
        added.clear();
        const std::function<void(VEKItemContainer *)> walk = [&](VEKItemContainer *c) {
            for (VEKItem *child : c->getChildren()) {
                if (child->className() != VEKItem::FileClass)
                    walk(static_cast<VEKItemContainer *>(child));
            }
            added.append(c->getChildren());
        };
        walk(VEKFileSystem::getInstance());

        QSet<QString> prefixes;
        for (VEKItem *item : qAsConst(added)) {
            const QString lowered = item->getName().toLower();
            for (int n = 1; n <= lowered.size(); ++n)
                prefixes.insert(lowered.left(n));
        }
        QCOMPARE(index->keyCount(), qint64(prefixes.size()));
    }
    QCOMPARE(index->itemCount(), added.size());

    QStringList texts{QStringLiteral("z"), QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("i\u0307"),
                      QStringLiteral("\u0130")};
    for (int i = 0; i < 300; ++i) {
        const QString name = added.at(int(random.bounded(added.size())))->getName();
        texts.append(name.left(1 + int(random.bounded(name.size()))));
        texts.append(name.toUpper() + QLatin1Char('a'));
    }
    for (const QString &text : qAsConst(texts)) {
        QList<VEKItem *> expected;
        for (int i = added.size() - 1; i >= 0; --i) {
            if (added.at(i)->getName().toLower().startsWith(text.toLower()))
                expected.append(added.at(i));
        }
        if (index->lookup(text) != expected)
            QFAIL(qPrintable(QStringLiteral("lookup of \"%1\" differs").arg(text)));
    }
}

void TestVEKSearchIndex::freedItemsDropOut()
{
    VEKVault *vault = makeVault(QStringLiteral("Freed"));
    QVERIFY(vault);
    VEKSearchIndex *index = VEKSearchIndex::getInstance();
    VEKFolder *folder = vault->addFolder_imp(QStringLiteral("notes"));
    index->addItem(folder);
    index->addItem(addFile(folder, QStringLiteral("note-1")));
    index->addItem(addFile(vault, QStringLiteral("note-2")));
    QCOMPARE(index->lookup(QStringLiteral("note")).size(), 3);

    // Deleting the folder frees the file inside it too.
    vault->detachChild_imp(folder);
    QCOMPARE(names(index->lookup(QStringLiteral("note"))), QStringList{QStringLiteral("note-2")});
}

void TestVEKSearchIndex::rebuildAddsChildrenBeforeParents()
{
    VEKVault *vault = makeVault(QStringLiteral("fv"));
    QVERIFY(vault);
    VEKFolder *folder = vault->addFolder_imp(QStringLiteral("F"));
    addFile(folder, QStringLiteral("fa"));
    addFile(vault, QStringLiteral("fb"));

    VEKSearchIndex *index = VEKSearchIndex::getInstance();
    index->addItem(addFile(vault, QStringLiteral("stale")));
    index->rebuildSearchIndex();
    QCOMPARE(names(index->lookup(QStringLiteral("f"))), (QStringList{"fv", "fb", "F", "fa"}));
    QCOMPARE(index->lookup(QStringLiteral("stale")).size(), 1);
    QVERIFY(logText().contains(QStringLiteral("Search index build complete. Keys: ")));
}

void TestVEKSearchIndex::cancelEndsRunningRebuild()
{
    VEKVault *vault = makeVault(QStringLiteral("Big"));
    QVERIFY(vault);
    int total = 1; // the vault
    QList<VEKFolder *> folders;
    for (int f = 0; f < 20; ++f) {
        VEKFolder *folder = vault->addFolder_imp(QStringLiteral("folder%1").arg(f));
        folders.append(folder);
        for (int i = 0; i < 50; ++i)
            addFile(folder, QStringLiteral("file %1 %2").arg(f).arg(i));
        total += 51;
    }
    VEKSearchIndex *index = VEKSearchIndex::getInstance();

    // Hold the last folder so the first rebuild stops there, half done.
    auto hold = std::make_unique<VEKItemTryLocker>(folders.last(), true, 1000);
    const qint64 logStart = logText().size();
    QFuture<void> first = QtConcurrent::run(index, &VEKSearchIndex::rebuildSearchIndex);
    QTRY_VERIFY(index->itemCount() > 0);
    index->cancel();
    hold.reset();
    // The next rebuild waits for the first one and then indexes everything.
    index->rebuildSearchIndex();
    first.waitForFinished();

    const QString log = logText().mid(int(logStart));
    const int terminated = log.indexOf(QStringLiteral("Search index build terminated"));
    QVERIFY(terminated >= 0);
    QVERIFY(log.indexOf(QStringLiteral("Search index build complete. Keys: "), terminated) > terminated);
    QCOMPARE(index->itemCount(), total);
    QCOMPARE(index->lookup(QStringLiteral("file 19 ")).size(), 50);
}

void TestVEKSearchIndex::truncateEmptiesIndex()
{
    VEKVault *vault = makeVault(QStringLiteral("Gone"));
    QVERIFY(vault);
    addFile(vault, QStringLiteral("gone.txt"));
    VEKSearchIndex *index = VEKSearchIndex::getInstance();
    index->rebuildSearchIndex();
    QCOMPARE(index->lookup(QStringLiteral("gone")).size(), 2);
    index->truncateSearchIndex();
    QCOMPARE(index->itemCount(), 0);
    QVERIFY(index->lookup(QStringLiteral("gone")).isEmpty());
}

QTEST_GUILESS_MAIN(TestVEKSearchIndex)
#include "tst_veksearchindex.moc"
