// The restore-item dialog: which revisions it lists and how they are numbered, and that a
// revision replaces the data file only whole, only when it is a file of the item's vault.
#include "backupvault.h"
#include "filesizelimit.h"
#include "fileutils.h"
#include "processvalues.h"
#include "restoteitemdialog.h"
#include "rootvaults.h"
#include "vekcrypto.h"
#include "vekmessagebox.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using Hollin::FileUtils;

class TestRestoreItem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listing_data();
    void listing();
    void restoreRevision();
    void dateInTheChosenLanguage();
    void refused_data();
    void refused();
    void writeFaultKeepsTheFile();
    void screen();

private:
    // The data file of a new file of that content, as a revision file at path.
    QString makeRevision(const QString &path, const QByteArray &content, const VEKKey &key,
                         const QString &name = QStringLiteral("a revision of a.txt"));
    RestoteItemDialog *openDialog();
    QTreeWidget *tree() const { return m_dialog->findChild<QTreeWidget *>(QStringLiteral("treeItemList")); }
    QPushButton *restoreButton() const { return m_dialog->findChild<QPushButton *>(QStringLiteral("btnRestore")); }
    QStringList rowNames() const;
    int selectRevision(const QString &path);
    QString archiveFolder() const
    {
        return backupPath + QLatin1Char('/') + m_vault->getId().toString() + QStringLiteral("/archive/") + m_id.left(2);
    }

    QTemporaryDir m_dir;
    VEKVault *m_vault = nullptr;
    VEKFile *m_file = nullptr;
    QString m_id;
    QString m_dataFile;
    QPointer<RestoteItemDialog> m_dialog;
    int m_made = 0;
};

void TestRestoreItem::init()
{
    QVERIFY(m_dir.isValid());
    QDir(m_dir.path()).removeRecursively();
    clearRootVaults();
    backupPath = m_dir.filePath(QStringLiteral("backup"));
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
    const QString folder = m_dir.filePath(QStringLiteral("Vault"));
    QVERIFY(makeVaultFolder(folder, QStringLiteral("Vault"), seededKey(1), seededKey(9)));
    m_vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Vault"), folder, 1, seededKey(1));
    QVERIFY(m_vault->readVaultVersion() == 0 && m_vault->load() == 0);
    m_file = qobject_cast<VEKFile *>(VEKFileSystem::getInstance()->findContainer(QStringLiteral("Vault/a.txt")));
    QVERIFY(m_file);
    m_id = FileUtils::fileNameFromUuid(m_file->getId());
    m_dataFile = m_file->getFullPhysicalFileName();
    QVERIFY(QFileInfo::exists(m_dataFile));
}

void TestRestoreItem::cleanup()
{
    delete m_dialog;
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
    clearRootVaults();
}

QString TestRestoreItem::makeRevision(const QString &path, const QByteArray &content, const VEKKey &key,
                                      const QString &name)
{
    QTemporaryDir scratch;
    VEKVault maker(nullptr, QStringLiteral("Maker"), scratch.path(), 1, key);
    maker.setLoaded(true);
    VEKFile *file = addVaultFile(&maker, name + QString::number(++m_made), content);
    if (!file || !QDir().mkpath(QFileInfo(path).absolutePath()) || !QFile::copy(file->getFullPhysicalFileName(), path))
        return QString();
    return path;
}

RestoteItemDialog *TestRestoreItem::openDialog()
{
    m_dialog = new RestoteItemDialog(nullptr);
    m_dialog->fillRevisions(m_vault, m_file);
    m_dialog->show();
    return m_dialog;
}

QStringList TestRestoreItem::rowNames() const
{
    QStringList names;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        names << tree()->topLevelItem(i)->text(0) + QLatin1Char('@')
                     + QFileInfo(tree()->topLevelItem(i)->data(0, Qt::UserRole).toString()).fileName();
    return names;
}

int TestRestoreItem::selectRevision(const QString &path)
{
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = tree()->topLevelItem(i);
        if (row->data(0, Qt::UserRole).toString() == path) {
            tree()->setCurrentItem(row);
            emit tree()->itemClicked(row, 0);
            return i;
        }
    }
    return -1;
}

void TestRestoreItem::listing_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("format 3: beside first, descending, then the archive")
        << 3
        << QStringList({ "a.txt (Revision 0) @ID.b", "a.txt (Revision 1) @ID.a", "a.txt (Revision 2) @ID",
                         "a.txt (Revision 5) @ID.3", "a.txt (Revision 9) @ID.7" });
    QTest::newRow("format 2: the archive only")
        << 2 << QStringList({ "a.txt (Revision 0) @ID", "a.txt (Revision 3) @ID.3", "a.txt (Revision 7) @ID.7" });
}

void TestRestoreItem::listing()
{
    QFETCH(int, format);
    QFETCH(QStringList, rows);
    const QString beside = QFileInfo(m_dataFile).absolutePath() + QLatin1Char('/') + m_id;
    QVERIFY(!makeRevision(beside + QStringLiteral(".a"), "rev a", seededKey(1)).isEmpty());
    QVERIFY(!makeRevision(beside + QStringLiteral(".b"), "rev b", seededKey(1)).isEmpty());
    for (const QString &name : { m_id, m_id + QStringLiteral(".3"), m_id + QStringLiteral(".7") })
        QVERIFY(!makeRevision(archiveFolder() + QLatin1Char('/') + name, name.toUtf8(), seededKey(1)).isEmpty());
    QVERIFY(writeAll(archiveFolder() + QStringLiteral("/unrelated.1"), "x"));
    m_vault->setFormatVersion(quint32(format));

    openDialog();
    for (QString &row : rows)
        row.replace(QStringLiteral("ID"), m_id);
    QCOMPARE(rowNames(), rows);
    QVERIFY(restoreButton()->isEnabled());
    QCOMPARE(tree()->currentItem(), tree()->topLevelItem(0));
    QCOMPARE(tree()->topLevelItem(0)->data(1, Qt::UserRole).toLongLong(),
             QFileInfo(tree()->topLevelItem(0)->data(0, Qt::UserRole).toString()).size());
}

void TestRestoreItem::dateInTheChosenLanguage()
{
    const QString revision = makeRevision(archiveFolder() + QLatin1Char('/') + m_id + QStringLiteral(".1"), "rev",
                                          seededKey(1));
    QVERIFY(!revision.isEmpty());
    const QLocale before;
    const QLocale german(QStringLiteral("de_DE"));
    QLocale::setDefault(german);
    openDialog();
    QLocale::setDefault(before);
    QCOMPARE(tree()->topLevelItemCount(), 1);
    QCOMPARE(tree()->topLevelItem(0)->text(2),
             german.toString(QFileInfo(revision).lastModified().toLocalTime(), QLocale::ShortFormat));
}

void TestRestoreItem::restoreRevision()
{
    // 65,537 bytes on disk: two blocks, 65,536 bytes and then one.
    const QByteArray content = randomBytes(65537 - VEKCrypto::HeaderSize);
    const QString revision = makeRevision(archiveFolder() + QLatin1Char('/') + m_id + QStringLiteral(".1"), content,
                                          seededKey(1));
    QCOMPARE(QFileInfo(revision).size(), qint64(65537));
    const QDateTime revisionTime = QFileInfo(revision).lastModified();

    openDialog();
    QVERIFY(selectRevision(revision) >= 0);
    auto *bar = m_dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QSignalSpy values(bar, &QProgressBar::valueChanged);
    QSignalSpy ended(m_dialog.data(), &RestoteItemDialog::restoreEnded);
    QTest::mouseClick(restoreButton(), Qt::LeftButton);
    QVERIFY(!restoreButton()->isEnabled());
    QVERIFY(ended.wait(20000));
    QCOMPARE(values.size(), 2);
    QCOMPARE(values.at(0).at(0).toInt(), 99);
    QCOMPARE(values.at(1).at(0).toInt(), 100);
    QVERIFY(!m_dialog->isVisible());

    QCOMPARE(readAll(m_dataFile), readAll(revision));
    QCOMPARE(m_file->getFileSize(), qint64(65537));
    QCOMPARE(m_file->getSize(), qint64(65537 - 512));
    QCOMPARE(m_file->getModified().toSecsSinceEpoch(), revisionTime.toSecsSinceEpoch());
    // The saved index agrees: a fresh load decrypts the revision's content.
    QCOMPARE(vaultItems(m_vault->getPhysicalPath(), seededKey(1)).value(QStringLiteral("a.txt")), content);
    QCOMPARE(VEKMessageBox::takeAsked().size(), 0);
}

void TestRestoreItem::refused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("another vault's file") << "foreign";
    // Under this vault's key the name starts with a zero byte: noise that reads as no name.
    QTest::newRow("another vault's file whose name reads empty") << "foreign, empty name";
    QTest::newRow("a link to a file of this vault") << "link";
    QTest::newRow("a short file") << "short";
}

void TestRestoreItem::refused()
{
    QFETCH(QString, kind);
    const QString path = archiveFolder() + QLatin1Char('/') + m_id + QStringLiteral(".1");
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind.startsWith(QLatin1String("foreign"))) {
        QVERIFY(!makeRevision(path, "other vault", seededKey(2)).isEmpty());
        if (kind.endsWith(QLatin1String("empty name"))) {
            QByteArray header = readAll(path).left(VEKCrypto::HeaderSize);
            QByteArray stream(1, '\0');
            const int cipher = quint8(header.at(9));
            QCOMPARE(VEKCrypto::cryptAt(stream.data(), 1, 16, header.constData(), cipher, seededKey(1)), 0);
            header[16] = stream.at(0);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.write(header) == header.size());
        }
    } else if (kind == QLatin1String("link")) {
        const QString real = makeRevision(m_dir.filePath(QStringLiteral("elsewhere/rev")), "linked", seededKey(1));
        QVERIFY(!real.isEmpty());
        QVERIFY(QDir().mkpath(archiveFolder()));
        QVERIFY(QFile::link(real, path));
    } else {
        QVERIFY(QDir().mkpath(archiveFolder()));
        QVERIFY(writeAll(path, "short"));
    }
    const QByteArray before = readAll(m_dataFile);
    const qint64 size = m_file->getSize();
    openDialog();
    QVERIFY(selectRevision(path) >= 0);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QTest::mouseClick(restoreButton(), Qt::LeftButton);
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.contains(QStringLiteral("not a file of this vault")));
    QVERIFY(!m_dialog->isRestoring());
    QVERIFY(restoreButton()->isEnabled());
    QCOMPARE(readAll(m_dataFile), before);
    QCOMPARE(m_file->getSize(), size);
}

void TestRestoreItem::writeFaultKeepsTheFile()
{
    const QString revision = makeRevision(archiveFolder() + QLatin1Char('/') + m_id + QStringLiteral(".1"),
                                          randomBytes(100000), seededKey(1));
    const QByteArray before = readAll(m_dataFile);
    const QMap<QString, QByteArray> vaultBefore = folderBytes(m_vault->getPhysicalPath());
    const qint64 size = m_file->getSize();
    openDialog();
    QVERIFY(selectRevision(revision) >= 0);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QSignalSpy ended(m_dialog.data(), &RestoteItemDialog::restoreEnded);
    {
        FileSizeLimit limit(50000);
        QVERIFY(limit.isActive());
        QTest::mouseClick(restoreButton(), Qt::LeftButton);
        QVERIFY(ended.wait(20000));
    }
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.contains(QStringLiteral("the file is as it was")));
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(readAll(m_dataFile), before);
    QCOMPARE(folderBytes(m_vault->getPhysicalPath()), vaultBefore);
    QCOMPARE(m_file->getSize(), size);
}

void TestRestoreItem::screen()
{
    QVERIFY(!makeRevision(archiveFolder() + QLatin1Char('/') + m_id + QStringLiteral(".1"), "one", seededKey(1))
                 .isEmpty());
    openDialog();
    const QString dir = QStringLiteral(LOCKORA_SCREENS_DIR);
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(m_dialog->grab().toImage().save(dir + QStringLiteral("/restore-item.png")));
    for (QPushButton *button : m_dialog->findChildren<QPushButton *>())
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
}

QTEST_MAIN(TestRestoreItem)
#include "tst_restoreitem.moc"
