#include "askedboxes.h"
#include "coledata.h"
#include "dialogdriver.h"
#include "dropsupport.h"
#include "treefiles.h"
#include "vaultwindow.h"
#include "vekmessagebox.h"
#include "veksettings.h"

#include <QAction>
#include <QClipboard>
#include <QProcess>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <memory>

// Paste of another program's copy or cut of local files into a vault, on a real X display
// (run under xvfb-run) with the file manager stand-in holding the clipboard: a cut deletes the
// originals only after a batch that added everything and the user's yes.
class TestClipboardPaste : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileManagerList_data();
    void fileManagerList();

private:
    MainWindow &window() { return *m_fixture->window; }
    QString local(const QString &name) const { return m_fixture->drive.root() + QStringLiteral("/local/") + name; }
    // The peer puts the paths on the clipboard as a file manager's copy or cut; true once we
    // see its list.
    bool offer(const QString &how, const QStringList &paths);

    std::unique_ptr<VaultWindow> m_fixture;
    std::unique_ptr<QProcess> m_peer;
};

void TestClipboardPaste::init()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->start());
    VEKSettings::getInstance()->setValue("DoNotAsk", false);
}

void TestClipboardPaste::cleanup()
{
    if (m_peer) {
        m_peer->closeWriteChannel();
        if (!m_peer->waitForFinished(30000))
            m_peer->kill();
        m_peer.reset();
    }
    m_fixture.reset();
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

bool TestClipboardPaste::offer(const QString &how, const QStringList &paths)
{
    m_peer = std::make_unique<QProcess>();
    m_peer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QSignalSpy ready(m_peer.get(), &QProcess::readyReadStandardOutput);
    m_peer->start(QStringLiteral(CLIPBOARD_PEER), QStringList{QStringLiteral("offer"), how} + paths);
    if (!ready.wait(30000) || m_peer->readAllStandardOutput() != "ready\n")
        return false;
    // The peer's claim reaches us as an event.
    QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    if (localPathsOf(QGuiApplication::clipboard()->mimeData()) != paths && !changed.wait(30000))
        return false;
    return localPathsOf(QGuiApplication::clipboard()->mimeData()) == paths;
}

void TestClipboardPaste::fileManagerList_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("failBatch"); // one of the listed files is missing
    QTest::addColumn<QString>("confirm"); // the delete question's answer; empty: not asked
    QTest::addColumn<bool>("deleted");

    QTest::newRow("copy") << "copy" << false << "" << false;
    QTest::newRow("gnome cut, confirmed") << "gnome-cut" << false << "btnYes" << true;
    QTest::newRow("kde cut, confirmed") << "kde-cut" << false << "btnYes" << true;
    QTest::newRow("gnome cut, declined") << "gnome-cut" << false << "btnNo" << false;
    QTest::newRow("kde cut, a batch that failed") << "kde-cut" << true << "" << false;
    QTest::newRow("gnome cut, a batch that failed") << "gnome-cut" << true << "" << false;
}

void TestClipboardPaste::fileManagerList()
{
    QFETCH(QString, how);
    QFETCH(bool, failBatch);
    QFETCH(QString, confirm);
    QFETCH(bool, deleted);

    QVERIFY(writeTree(local("in"), {{"one.txt", "one"}, {"folder/two.txt", "two"}, {"folder/.hidden", "dot"}}));
    QStringList paths{local("in/one.txt"), local("in/folder")};
    if (failBatch)
        paths << local("in/missing.txt");
    QVERIFY(offer(how, paths));

    window().showContainer(m_fixture->home);
    QAction *paste = window().findChild<QAction *>(QStringLiteral("actionPasteItem"));
    QVERIFY(paste->isEnabled());
    if (failBatch)
        VEKMessageBox::pushAnswer(QStringLiteral("Ignore"));
    DialogDriver answer(QStringLiteral("ConfirmFileDeleteDialog"),
                        [&](QWidget *dialog) { DialogDriver::click(dialog, confirm); });
    paste->trigger();
    QCOMPARE(answer.wasRun(), !confirm.isEmpty());
    // The folder's hidden file stays out, and the user is told so.
    const QStringList asked = askedTexts();
    QCOMPARE(asked.size(), failBatch ? 2 : 1);
    QCOMPARE(asked.last(), QStringLiteral("Hidden files and folders are not added to the vault. Left out: 1, in:\n")
                               + local("in/folder"));
    QCOMPARE(window().cursor().shape(), Qt::ArrowCursor);

    // Added in every case; the originals go only when the whole list went in and the user agreed.
    QCOMPARE(vaultFileContent("Home/one.txt"), QByteArray("one"));
    QCOMPARE(vaultFileContent("Home/folder/two.txt"), QByteArray("two"));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(QFileInfo::exists(local("in/one.txt")), !deleted);
    QCOMPARE(QFileInfo::exists(local("in/folder/two.txt")), !deleted);
    // Adding skips hidden entries: they stay, and so does their folder.
    QCOMPARE(readAll(local("in/folder/.hidden")), QByteArray("dot"));
    if (deleted)
        QTRY_VERIFY_WITH_TIMEOUT(localPathsOf(QGuiApplication::clipboard()->mimeData()).isEmpty(), 30000);
}

QTEST_MAIN(TestClipboardPaste)
#include "tst_clipboardpaste.moc"
