#include "vekclock.h"
#include "vekprogressdialog.h"

#include <QLabel>
#include <QVector>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Progress reports: the milliseconds the clock moves first, then the percent of the file.
using Reports = QVector<QPoint>;

QString estimateText(const VEKProgressDialog &dialog)
{
    return dialog.findChild<QLabel *>("lblEstimate")->text();
}

int barValue(const VEKProgressDialog &dialog)
{
    return dialog.findChild<QProgressBar *>("progBarMain")->value();
}

} // namespace

class TestVEKProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { VEKClock::freeze(); }
    void cleanup() { VEKClock::unfreeze(); }
    void estimate_data();
    void estimate();
    void estimateFollowsANewRateSmoothly();
    void pausedClockNotCounted();
    void reportsAndFlags();
    void dialogsStack();
};

void TestVEKProgressDialog::estimate_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("remaining");
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("estimate");

    const qint64 M = 1000000;
    const QString none = "Estimated Time to Complete:";
    QTest::newRow("empty batch") << qint64(0) << qint64(0) << qint64(0) << true << Reports{{0, 50}} << 100
                                 << "Estimated Time to Complete:    0 seconds";
    // A 2-second extract shows no guess at all.
    QTest::newRow("nothing shown before 2 s") << 100 * M << 100 * M << 100 * M << true
                                              << Reports{{500, 25}, {500, 50}, {500, 75}, {400, 95}} << 95 << none;
    QTest::newRow("10 MB/s, at 2 s") << 100 * M << 100 * M << 100 * M << true << Reports{{1000, 10}, {1000, 20}}
                                     << 20 << "Estimated Time to Complete:    8 seconds";
    QTest::newRow("10 MB/s, at 6 s") << 100 * M << 100 * M << 100 * M << true
                                     << Reports{{1000, 10}, {1000, 20}, {1000, 30}, {1000, 40}, {1000, 50}, {1000, 60}}
                                     << 60 << "Estimated Time to Complete:    4 seconds";
    QTest::newRow("one second, singular") << 100 * M << 100 * M << 100 * M << true
                                          << Reports{{1000, 10}, {1000, 20}, {1000, 30}, {1000, 40}, {1000, 50},
                                                     {1000, 60}, {1000, 70}, {1000, 80}, {1000, 90}}
                                          << 90 << "Estimated Time to Complete:    1 second";
    QTest::newRow("a stall keeps the last figure") << 100 * M << 100 * M << 100 * M << true
                                                   << Reports{{1000, 10}, {1000, 20}, {5000, 20}} << 20
                                                   << "Estimated Time to Complete:    8 seconds";
    // 2 MB of a first, small file in 2 s: 1 MB a second for what is left of the batch.
    QTest::newRow("59 seconds") << 61 * M << 61 * M << 2 * M << true << Reports{{1000, 50}, {1000, 100}} << 3
                                << "Estimated Time to Complete:    59 seconds";
    QTest::newRow("60 seconds") << 62 * M << 62 * M << 2 * M << true << Reports{{1000, 50}, {1000, 100}} << 3
                                << "Estimated Time to Complete:    1 minute";
    QTest::newRow("3599 seconds") << 3601 * M << 3601 * M << 2 * M << true << Reports{{1000, 50}, {1000, 100}}
                                  << 0 << "Estimated Time to Complete:    59 minutes";
    QTest::newRow("3600 seconds") << 3602 * M << 3602 * M << 2 * M << true << Reports{{1000, 50}, {1000, 100}}
                                  << 0 << "Estimated Time to Complete:    1 hour";
    QTest::newRow("never reset") << 100 * M << 100 * M << 100 * M << false << Reports{{60000, 50}} << 50 << none;
    // The last file is counted off, then its final report arrives.
    QTest::newRow("late report after the batch") << 10 * M << qint64(0) << 4 * M << true << Reports{{0, 100}}
                                                 << 100 << "Estimated Time to Complete:    0 seconds";
    QTest::newRow("late report of an earlier file") << 10 * M << 2 * M << 6 * M << true << Reports{{0, 100}}
                                                    << 100 << "Estimated Time to Complete:    0 seconds";
}

void TestVEKProgressDialog::estimate()
{
    QFETCH(qint64, total);
    QFETCH(qint64, remaining);
    QFETCH(qint64, fileSize);
    QFETCH(bool, reset);
    QFETCH(Reports, reports);
    QList<VEKProgressDialog *> open;
    VEKProgressDialog dialog(nullptr, &open);
    if (reset)
        dialog.reset();
    dialog.setTotalSize(total);
    dialog.setRemainingSize(remaining);
    dialog.setCurrentFileSize(fileSize);
    for (const QPoint &report : reports) {
        VEKClock::advance(report.x());
        dialog.setProgress(report.y());
    }
    QTEST(barValue(dialog), "bar");
    QTEST(estimateText(dialog), "estimate");
}

void TestVEKProgressDialog::pausedClockNotCounted()
{
    // A minute of a question to the user between two files counts for nothing: 10 MB/s, at 2 s
    // of work, as without the pause.
    QList<VEKProgressDialog *> open;
    VEKProgressDialog dialog(nullptr, &open);
    dialog.reset();
    dialog.setTotalSize(100000000);
    dialog.setRemainingSize(100000000);
    dialog.setCurrentFileSize(100000000);
    VEKClock::advance(1000);
    dialog.setProgress(10);
    dialog.pauseClock();
    VEKClock::advance(60000);
    QCOMPARE(dialog.elapsedMs(), 1000);
    dialog.resumeClock();
    VEKClock::advance(1000);
    dialog.setProgress(20);
    QCOMPARE(dialog.elapsedMs(), 2000);
    QCOMPARE(estimateText(dialog), QStringLiteral("Estimated Time to Complete:    8 seconds"));
}

void TestVEKProgressDialog::estimateFollowsANewRateSmoothly()
{
    // 5 % a second for 5 s, then 2 % a second: the figure moves to the new rate over a few
    // seconds without jumping, and is right once the new rate fills the window.
    QList<VEKProgressDialog *> open;
    VEKProgressDialog dialog(nullptr, &open);
    dialog.reset();
    dialog.setTotalSize(100000000);
    dialog.setRemainingSize(100000000);
    dialog.setCurrentFileSize(100000000);
    int percent = 0;
    qint64 last = -1;
    for (int second = 1; second <= 20; ++second) {
        percent += second <= 5 ? 5 : 2;
        VEKClock::advance(1000);
        dialog.setProgress(percent);
        const qint64 shown = dialog.estimateSeconds();
        if (second < 2) {
            QCOMPARE(shown, qint64(-1));
            continue;
        }
        if (second <= 5)
            QCOMPARE(shown, qint64((100 - percent) / 5));
        // The true figure jumps by 22 s at the change; the one shown climbs a few seconds a time.
        if (last >= 0)
            QVERIFY2(shown <= last + 3, qPrintable(QString("%1 s after %2 s").arg(shown).arg(last)));
        last = shown;
    }
    QCOMPARE(percent, 55);
    QVERIFY2(qAbs(last - (100 - percent) / 2) <= 1, qPrintable(QString::number(last)));
}

void TestVEKProgressDialog::reportsAndFlags()
{
    QList<VEKProgressDialog *> open;
    VEKProgressDialog dialog(nullptr, &open);
    QSignalSpy canceled(&dialog, &VEKProgressDialog::canceled);
    dialog.reset();
    dialog.setTotalSize(1000);
    dialog.setRemainingSize(1000);
    dialog.setCurrentFileSize(1000);
    dialog.setShowPercent(true);
    dialog.setInformation("Encrypting...", "/home/anna/a.txt");

    dialog.crypto_progress(40); // hidden: dropped
    QCOMPARE(barValue(dialog), 0);
    dialog.show();
    dialog.crypto_progress(40);
    QCOMPARE(barValue(dialog), 40);
    QCOMPARE(dialog.findChild<QLabel *>("lblFilePercent")->text(), QString(" (40%)"));
    QCOMPARE(dialog.findChild<QLabel *>("lblFileName")->text(), QString("/home/anna/a.txt"));
    // A long path keeps its start and its file name.
    const QString deep = "/home/anna/" + QString("sub/").repeated(40) + "report.pdf";
    dialog.setInformation("Encrypting...", deep);
    auto *name = dialog.findChild<QLabel *>("lblFileName");
    QVERIFY(name->text().startsWith("/home/") && name->text().endsWith("report.pdf"));
    QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= name->width());
    QCOMPARE(name->toolTip(), deep);

    QVERIFY(!dialog.isErrorReported() && !dialog.isAccessDenied() && !dialog.isCanceled());
    dialog.crypto_Message("disk full");
    dialog.crypto_AccessDeny_Message("/root/x");
    QVERIFY(dialog.isErrorReported());
    QVERIFY(dialog.isAccessDenied());
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
    QVERIFY(dialog.isCanceled());
    QCOMPARE(canceled.count(), 1);

    dialog.reset();
    QVERIFY(!dialog.isCanceled());
    QCOMPARE(barValue(dialog), 0);
    QCOMPARE(estimateText(dialog), QString("Estimated Time to Complete:"));
    QVERIFY(dialog.findChild<QLabel *>("lblFilePercent")->text().isEmpty());
}

void TestVEKProgressDialog::dialogsStack()
{
    QList<VEKProgressDialog *> open;
    auto first = std::make_unique<VEKProgressDialog>(nullptr, &open);
    QCOMPARE(first->size(), QSize(450, 120));
    QVERIFY(!(first->windowFlags() & Qt::WindowTitleHint));
    first->show();
    const QRect start = first->geometry();
    const int h = start.height();

    VEKProgressDialog second(nullptr, &open);
    second.show();
    QCOMPARE(open, (QList<VEKProgressDialog *>{first.get(), &second}));
    QCOMPARE(first->geometry(), start.translated(0, -h / 2));
    QCOMPARE(second.geometry(), first->geometry().translated(0, h + 2));
    QVERIFY(!second.isModal());

    const QRect secondBefore = second.geometry();
    first.reset();
    QCOMPARE(open, QList<VEKProgressDialog *>{&second});
    QCOMPARE(second.geometry(), secondBefore.translated(0, h / 2));
}

QTEST_MAIN(TestVEKProgressDialog)
#include "tst_vekprogressdialog.moc"
