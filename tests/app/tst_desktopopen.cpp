#include "askedboxes.h"
#include "testfiles.h"
#include "treefiles.h"
#include "vaultwindow.h"
#include "vekfilewatcher.h"
#include "vekmessagebox.h"
#include "xdgfileopener.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <utime.h>

#include <memory>

// Opening a vault file through the desktop's own associations, on a real X server: a desktop
// of the test's own (XDG folders of a fixture) whose program for text files appends a line,
// as a user's editor saves an edit. Every test runs both ways xdg-mime tells a file's type
// there: with mimetype (libfile-mimeinfo-perl, which xdg-utils recommends) where it runs,
// otherwise with file(1).
class TestDesktopOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();

    void defaultHandler();
    void editFlowsBackIntoTheVault();
    void typeWithoutProgram();

private:
    QString addFile(const QString &name, const QByteArray &content);
    // The tool xdg-mime runs to tell the file's type, from its debug output.
    static QString typeToolFor(const QString &path);

    QTemporaryDir m_desktop;
    QByteArray m_path;
    std::unique_ptr<VaultWindow> m_fixture;
    XdgFileOpener m_opener;
};

void TestDesktopOpen::initTestCase_data()
{
    QTest::addColumn<QString>("typeTool");
    QTest::newRow("mimetype") << QStringLiteral("mimetype");
    QTest::newRow("file") << QStringLiteral("file");
}

void TestDesktopOpen::initTestCase()
{
    const QString root = m_desktop.path();
    QVERIFY(QDir().mkpath(root + "/config") && QDir().mkpath(root + "/data/applications")
            && QDir().mkpath(root + "/system"));
    const QString script = root + "/append-line";
    QVERIFY(writeAll(script, "#!/bin/sh\nprintf 'appended by the editor\\n' >> \"$1\"\n"));
    QVERIFY(QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY(writeAll(root + "/data/applications/lockora-test-editor.desktop",
                     "[Desktop Entry]\nType=Application\nName=Test Editor\nExec=" + script.toUtf8()
                         + " %f\nMimeType=text/plain;\n"));
    QVERIFY(writeAll(root + "/config/mimeapps.list",
                     "[Default Applications]\ntext/plain=lockora-test-editor.desktop\n"));
    // The desktop's own MIME database: mimetype knows no type without one, file(1) needs none.
    QVERIFY(QDir().mkpath(root + "/system/mime/packages"));
    QVERIFY(writeAll(root + "/system/mime/packages/lockora-test.xml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                     "  <mime-type type=\"text/plain\"><glob pattern=\"*.txt\"/></mime-type>\n"
                     "</mime-info>\n"));
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        QCOMPARE(QProcess::execute(QStringLiteral("update-mime-database"), {root + "/system/mime"}), 0);
    // A mimetype that does not run, first on the PATH: xdg-mime turns to file(1) as on a
    // machine without it.
    QVERIFY(QDir().mkpath(root + "/no-mimetype"));
    QVERIFY(writeAll(root + "/no-mimetype/mimetype", "#!/bin/sh\nexit 127\n"));
    QVERIFY(QFile::setPermissions(root + "/no-mimetype/mimetype",
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    m_path = qgetenv("PATH");
    // This desktop only: no system-wide associations, no desktop environment of the machine.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root + "/system"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root + "/system"));
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION",
                             "BROWSER"})
        qunsetenv(name);
    // Nor the machine's session bus, where xdg-mime would find a GNOME session and ask gio.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName("unix:path=" + root + "/no-session-bus"));
    VEKMessageBox::setAnswersRequired(true);
}

void TestDesktopOpen::init()
{
    QFETCH_GLOBAL(QString, typeTool);
    const QString path = QFile::decodeName(m_path);
    if (typeTool == QLatin1String("mimetype")) {
        if (QStandardPaths::findExecutable(typeTool, path.split(QLatin1Char(':'))).isEmpty())
            QSKIP("mimetype is not installed (libfile-mimeinfo-perl)");
        qputenv("PATH", m_path);
    } else {
        qputenv("PATH", QFile::encodeName(m_desktop.path() + "/no-mimetype:") + m_path);
    }
    VEKMessageBox::takeAsked();
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->start());
    FileOpener::setInstance(&m_opener);
}

void TestDesktopOpen::cleanup()
{
    FileOpener::setInstance(nullptr);
    m_fixture.reset();
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

QString TestDesktopOpen::addFile(const QString &name, const QByteArray &content)
{
    const QString path = m_fixture->drive.root() + "/" + name;
    writeAll(path, content);
    // Written an hour ago: the editor's save is a later second.
    const qint64 earlier = QDateTime::currentSecsSinceEpoch() - 3600;
    const utimbuf times{earlier, earlier};
    ::utime(QFile::encodeName(path).constData(), &times);
    m_fixture->window->encryptItems(QStringLiteral("Home"), {path});
    return QStringLiteral("Home/") + name;
}

QString TestDesktopOpen::typeToolFor(const QString &path)
{
    QProcess mime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_UTILS_DEBUG_LEVEL"), QStringLiteral("1"));
    mime.setProcessEnvironment(environment);
    mime.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), path});
    if (!mime.waitForFinished(10000))
        return QString();
    const QRegularExpressionMatch running =
        QRegularExpression(QStringLiteral("^Running (\\S+) "), QRegularExpression::MultilineOption)
            .match(QString::fromLocal8Bit(mime.readAllStandardError()));
    return running.captured(1);
}

void TestDesktopOpen::defaultHandler()
{
    QFETCH_GLOBAL(QString, typeTool);
    const QString text = m_fixture->drive.root() + "/note.txt";
    const QString data = m_fixture->drive.root() + "/blob.unknown";
    QVERIFY(writeAll(text, "words\n") && writeAll(data, randomBytes(300)));
    QCOMPARE(typeToolFor(text), typeTool);
    QCOMPARE(XdgFileOpener::defaultHandler(text), QStringLiteral("lockora-test-editor.desktop"));
    QCOMPARE(XdgFileOpener::defaultHandler(data), QString());
    QVERIFY(!m_opener.open(data));
}

void TestDesktopOpen::editFlowsBackIntoTheVault()
{
    const QString item = addFile("note.txt", "first line\n");
    auto *file = qobject_cast<VEKFile *>(VEKFileSystem::getInstance()->findContainer(item));
    QVERIFY(file);
    QSignalSpy stored(m_fixture->window->findChild<VEKFileWatcher *>(), &VEKFileWatcher::fileStored);
    m_fixture->window->openFileInEditor(file);
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
    QVERIFY(stored.wait(20000));
    QCOMPARE(vaultFileContent(item), QByteArray("first line\nappended by the editor\n"));
}

void TestDesktopOpen::typeWithoutProgram()
{
    const QString item = addFile("blob.unknown", randomBytes(300));
    m_fixture->window->openFileInEditor(qobject_cast<VEKFile *>(VEKFileSystem::getInstance()->findContainer(item)));
    const QStringList texts = askedTexts();
    QCOMPARE(texts, QStringList{"The application can not open it because it can not find any editors for this type "
                                "of file."});
    QVERIFY(!QFileInfo::exists(tempCopiesPath + "/" + m_fixture->home->getId().toString()));
}

QTEST_MAIN(TestDesktopOpen)
#include "tst_desktopopen.moc"
