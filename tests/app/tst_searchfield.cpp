#include "dialogdriver.h"
#include "guiwait.h"
#include "pausedpool.h"
#include "searchcontroller.h"
#include "testfiles.h"
#include "vaultviews.h"
#include "vaultwindow.h"
#include "vekclock.h"
#include "vekclocktimer.h"
#include "vekfilesystemmodel.h"
#include "vekitemtrylocker.h"
#include "veklistview.h"
#include "vekmessagebox.h"
#include "veksearchmodel.h"
#include "vektreeview.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

// What the search tests read inside the window.
struct SearchTestAccess
{
    static bool buildRunning(const MainWindow &window)
    {
        return window.searchController && window.searchController->buildRunning();
    }
};

// The search field over the vaults of VaultWindow: Work (a.txt, bank.txt, Letters with b.txt,
// Taxes) and Home (empty).
class TestSearchField : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstSearchBuildsOnceUnderWaitBox();
    void findsByNamePrefix_data();
    void findsByNamePrefix();
    void emptyTextShowsContainerAgain();
    void hitsTakeNoDropsAndOfferNoAdding();
    void lockDuringBuildStopsItBeforeUnload();
    void buildOutlivingItsWaitGoesOn();
    void deleteLooksHitsUpAgain();

private:
    MainWindow &window() { return *m_fixture->window; }
    QLineEdit *field() { return window().findChild<QLineEdit *>(QStringLiteral("qSearchLed")); }
    VEKTreeView *tree() { return window().findChild<VEKTreeView *>(QStringLiteral("treeView")); }
    VEKListView *list() { return window().findChild<VEKListView *>(QStringLiteral("listView")); }
    QAction *action(const char *name) { return window().findChild<QAction *>(QLatin1String(name)); }
    VEKSearchModel *hits() { return VEKSearchModel::getInstance(&window()); }
    bool hitsShown() { return tree()->model() == hits() && list()->model() == hits(); }
    // The names of the hits, sorted; an empty name for a hit whose item is gone.
    QStringList hitNames();
    // A drag of a local file over the point of the view: whether enter and move were taken.
    // The drop follows.
    bool dragLocalFileOver(QAbstractItemView *view, const QPoint &pos, const QString &path);
    // Holds Work locked for writing, so a build of the index waits for it.
    void holdWork() { m_hold = std::make_unique<VEKItemTryLocker>(m_fixture->work, true, 1000); }

    std::unique_ptr<VaultWindow> m_fixture;
    std::unique_ptr<VEKItemTryLocker> m_hold;
};

void TestSearchField::init()
{
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->start());
    m_fixture->work->addFile()->setName(QStringLiteral("bank.txt"));
    QCOMPARE(m_fixture->work->save(), 0);
}

void TestSearchField::cleanup()
{
    m_hold.reset();
    m_fixture.reset();
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

QStringList TestSearchField::hitNames()
{
    QStringList names;
    for (int row = 0; row < hits()->rowCount(); ++row) {
        VEKItem *item = hits()->itemAt(hits()->index(row, 0));
        names << (item ? item->getName() : QString());
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool TestSearchField::dragLocalFileOver(QAbstractItemView *view, const QPoint &pos, const QString &path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QWidget *viewport = view->viewport();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(pos, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(pos, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(pos, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QThreadPool::globalInstance()->waitForDone();
    return enter.isAccepted() && move.isAccepted();
}

void TestSearchField::firstSearchBuildsOnceUnderWaitBox()
{
    auto *idle = window().findChild<VEKClockTimer *>(QStringLiteral("idleTimer"));
    QVERIFY(idle);
    idle->setInterval(600000);
    window().startTimeOut();
    QVERIFY(idle->isActive());

    holdWork();
    bool sawIdleRunning = true;
    bool sawHits = true;
    QString boxText;
    int boxButtons = -1;
    DialogDriver driver(QStringLiteral("searchWaitBox"), [&](QWidget *box) {
        sawIdleRunning = idle->isActive();
        sawHits = hitsShown();
        boxText = static_cast<QMessageBox *>(box)->text();
        boxButtons = box->findChild<QDialogButtonBox *>()->buttons().size();
        m_hold.reset();
    });
    driver.setRepeating(true);

    field()->setText(QStringLiteral("l"));
    QCOMPARE(driver.runs(), 1);
    QCOMPARE(boxText, QStringLiteral("Please wait untill build of search index finished..."));
    QCOMPARE(boxButtons, 0);
    // No idle lock can fall in the build; nothing is shown before it ended.
    QVERIFY(!sawIdleRunning);
    QVERIFY(!sawHits);
    QVERIFY(!window().findChild<QMessageBox *>(QStringLiteral("searchWaitBox")));
    QVERIFY(hitsShown());
    QCOMPARE(hitNames(), (QStringList{"Letters"}));
    QVERIFY(idle->isActive());

    // Further typing searches the index already built, down to the deepest items.
    field()->setText(QStringLiteral("b"));
    QCOMPARE(hitNames(), (QStringList{"b.txt", "bank.txt"}));
    field()->setText(QStringLiteral("ba"));
    QCOMPARE(hitNames(), (QStringList{"bank.txt"}));
    QCOMPARE(driver.runs(), 1);
}

void TestSearchField::findsByNamePrefix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("lower case") << "let" << QStringList{"Letters"};
    QTest::newRow("upper case") << "LETT" << QStringList{"Letters"};
    QTest::newRow("whole name") << "B.TXT" << QStringList{"b.txt"};
    QTest::newRow("one letter") << "T" << QStringList{"Taxes"};
    QTest::newRow("a vault") << "wO" << QStringList{"Work"};
    QTest::newRow("middle of a name") << "etters" << QStringList{};
    QTest::newRow("extension") << "txt" << QStringList{};
    QTest::newRow("longer than the name") << "a.txt2" << QStringList{};
}

void TestSearchField::findsByNamePrefix()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);

    field()->setText(text);
    QVERIFY(hitsShown());
    QCOMPARE(hitNames(), names);
    QCOMPARE(VEKMessageBox::takeAsked().size(), 0);
}

void TestSearchField::emptyTextShowsContainerAgain()
{
    auto *letters = qobject_cast<VEKItemContainer *>(m_fixture->work->childByName(QStringLiteral("Letters")));
    window().showContainer(letters);
    field()->setText(QStringLiteral("a"));
    QVERIFY(hitsShown());
    QCOMPARE(hitNames(), (QStringList{"a.txt"}));

    field()->clear();
    QCOMPARE(tree()->model(), VEKFileSystemModel::getInstance());
    QCOMPARE(list()->model(), VEKFileSystemModel::getInstance());
    QCOMPARE(VEKFileSystemModel::getInstance()->container(), letters);
    QVERIFY(action("actionAdd_Files")->isEnabled());
    QVERIFY(action("actionNew_Folder")->isEnabled());
}

void TestSearchField::hitsTakeNoDropsAndOfferNoAdding()
{
    window().resize(1000, 700);
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    const QString file = m_fixture->drive.root() + QStringLiteral("/new.txt");
    QVERIFY(writeAll(file, "new"));
    VEKVault *work = m_fixture->work;
    window().showContainer(work);
    tree()->resize(600, 400);
    list()->resize(600, 400);
    QCOMPARE(work->getItemCount(), 4);
    // The container takes the drag: the events below are ones the views answer.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree()->viewport(), &enter);
        QVERIFY(enter.isAccepted());
    }

    field()->setText(QStringLiteral("a"));
    QVERIFY(hitsShown());
    QVERIFY(!action("actionAdd_Files")->isEnabled());
    QVERIFY(!action("actionNew_Folder")->isEnabled());
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(tree()), static_cast<QAbstractItemView *>(list())}) {
        // Empty space stands for the container shown before the search.
        const QPoint pos(view->viewport()->width() - 5, view->viewport()->height() - 5);
        QVERIFY2(!view->indexAt(pos).isValid(), view->objectName().toLatin1());
        QVERIFY2(!dragLocalFileOver(view, pos, file), view->objectName().toLatin1());
        QVERIFY2(!work->childByName(QStringLiteral("new.txt")), view->objectName().toLatin1());
        QVERIFY(!view->dragEnabled());
    }
    QCOMPARE(work->getItemCount(), 4);

    // Back to the container: drags and drops are on again.
    field()->clear();
    QVERIFY(action("actionAdd_Files")->isEnabled());
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(tree()), static_cast<QAbstractItemView *>(list())}) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &enter);
        QVERIFY2(enter.isAccepted(), view->objectName().toLatin1());
        QVERIFY(view->dragEnabled());
    }
}

void TestSearchField::lockDuringBuildStopsItBeforeUnload()
{
    VEKVault *work = m_fixture->work;
    bool unloaded = false;
    bool buildRunningAtUnload = true;
    connect(work, &VEKVault::containerReloading, this, [&](VEKItemContainer *container) {
        if (container == work && !unloaded) {
            unloaded = true;
            buildRunningAtUnload = SearchTestAccess::buildRunning(window());
        }
    }, Qt::DirectConnection);

    // The build waits for Work; the lock comes while it does, and Work is let go only once the
    // lock waits for the build.
    holdWork();
    bool buildRunningAtLock = false;
    DialogDriver driver(QStringLiteral("searchWaitBox"), [&](QWidget *) {
        buildRunningAtLock = SearchTestAccess::buildRunning(window());
        QTimer::singleShot(0, &window(), &MainWindow::on_actionLock_triggered);
        QTimer::singleShot(0, this, [this] { m_hold.reset(); });
    });

    field()->setText(QStringLiteral("a"));
    QVERIFY(driver.wasRun());
    QVERIFY(buildRunningAtLock);
    QVERIFY(!m_hold);
    // The lock waited for the build's wait to end, and follows it.
    QTRY_VERIFY(window().isLocked());
    QVERIFY(unloaded);
    QVERIFY(!buildRunningAtUnload);
    QVERIFY(!SearchTestAccess::buildRunning(window()));
    QVERIFY(!work->isLoaded());
    QVERIFY(!window().findChild<QMessageBox *>(QStringLiteral("searchWaitBox")));
    QCOMPARE(tree()->model(), VEKFileSystemModel::getInstance());
    QVERIFY(field()->text().isEmpty());
}

// The drive is slow: the wait box closes at its bound with a warning, the build goes on and its
// end still shows the hits.
void TestSearchField::buildOutlivingItsWaitGoesOn()
{
    VEKClock::freeze();
    const auto thaw = qScopeGuard([] { VEKClock::unfreeze(); });
    auto pool = std::make_unique<PausedPool>();
    DialogDriver driver(QStringLiteral("searchWaitBox"), [](QWidget *) { VEKClock::advance(GuiWait::DefaultBound); });
    VEKMessageBox::pushAnswer(MainWindow::okText());
    field()->setText(QStringLiteral("l"));
    QVERIFY(driver.wasRun());
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text,
             QStringLiteral("The search index is still being built: the search may not find every item yet."));
    QVERIFY(!window().findChild<QMessageBox *>(QStringLiteral("searchWaitBox")));
    QVERIFY(SearchTestAccess::buildRunning(window()));
    QVERIFY(!hitsShown());

    pool.reset();
    QTRY_VERIFY(hitsShown());
    QCOMPARE(hitNames(), (QStringList{"Letters"}));
}

void TestSearchField::deleteLooksHitsUpAgain()
{
    field()->setText(QStringLiteral("b"));
    QCOMPARE(hitNames(), (QStringList{"b.txt", "bank.txt"}));
    QVERIFY(selectRows(activeVaultView(window()), {"b.txt"}));

    VEKMessageBox::pushAnswer(QMessageBox::Yes);
    QVERIFY(QMetaObject::invokeMethod(&window(), "on_actionDeleteItem_triggered"));
    auto *letters = qobject_cast<VEKItemContainer *>(m_fixture->work->childByName(QStringLiteral("Letters")));
    QVERIFY(letters);
    QVERIFY(!letters->childByName(QStringLiteral("b.txt")));

    // Whatever the deleted item left behind is freed by now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(hitNames(), (QStringList{"bank.txt"}));
    for (int row = 0; row < hits()->rowCount(); ++row) {
        for (int column = 0; column < hits()->columnCount(); ++column)
            hits()->data(hits()->index(row, column));
    }
    // The command ends in the deleted item's folder.
    QCOMPARE(VEKFileSystemModel::getInstance()->container(), letters);
    QCOMPARE(tree()->model(), VEKFileSystemModel::getInstance());
}

QTEST_MAIN(TestSearchField)
#include "tst_searchfield.moc"
