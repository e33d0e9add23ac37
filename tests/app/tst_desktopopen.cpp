#include "askedboxes.h"
#include "testfiles.h"
#include "treefiles.h"
#include "vaultwindow.h"
#include "vekfilewatcher.h"
#include "vekmessagebox.h"
#include "xdgfileopener.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <utime.h>

#include <memory>

// Opening a vault file through the desktop's own associations, on a real X server: a desktop
// of the test's own (XDG folders of a fixture) whose program for text files appends a line,
// as a user's editor saves an edit.
class TestDesktopOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultHandler();
    void editFlowsBackIntoTheVault();
    void typeWithoutProgram();

private:
    QString addFile(const QString &name, const QByteArray &content);

    QTemporaryDir m_desktop;
    std::unique_ptr<VaultWindow> m_fixture;
    XdgFileOpener m_opener;
};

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
    // This desktop only: no system-wide associations, no desktop environment of the machine.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root + "/system"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root + "/system"));
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION",
                             "BROWSER"})
        qunsetenv(name);
    VEKMessageBox::setAnswersRequired(true);
}

void TestDesktopOpen::init()
{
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

void TestDesktopOpen::defaultHandler()
{
    const QString text = m_fixture->drive.root() + "/note.txt";
    const QString data = m_fixture->drive.root() + "/blob.unknown";
    QVERIFY(writeAll(text, "words\n") && writeAll(data, randomBytes(300)));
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
