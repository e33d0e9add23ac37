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
    QTest::newRow("empty batch") << qint64(0) << qint64(0) << qint64(0) << true << Reports{{0, 50}} << 100
                                 << "Estimated Time to Complete:    0 seconds";
    QTest::newRow("first 20 s assume 1.5 MB/s") << 30 * M << 30 * M << 30 * M << true << Reports{{19000, 0}} << 0
                                                << "Estimated Time to Complete:    21 seconds";
    QTest::newRow("at 20000 ms no measurement") << 100 * M << 100 * M << 100 * M << true << Reports{{20000, 50}}
                                                << 50 << "Estimated Time to Complete:    34 seconds";
    // 50 MB in 19001 ms counted: 2631 bytes a millisecond.
    QTest::newRow("at 20001 ms the rate is measured") << 100 * M << 100 * M << 100 * M << true
                                                      << Reports{{20001, 50}} << 50
                                                      << "Estimated Time to Complete:    20 seconds";
    // Measured again at 25001 ms only (80 MB in 24001 ms: 3333 bytes a millisecond).
    QTest::newRow("next measurement 5 s later") << 100 * M << 100 * M << 100 * M << true
                                                << Reports{{20001, 50}, {4999, 60}, {1, 80}} << 80
                                                << "Estimated Time to Complete:    7 seconds";
    // 10 kB in 29 s measure as 0 bytes a second: the remaining bytes go at 300 a second.
    QTest::newRow("below 1000 bytes a second") << 1 * M << 1 * M << 1 * M << true << Reports{{30001, 1}} << 1
                                               << "Estimated Time to Complete:    55 minutes";
    QTest::newRow("59 seconds") << 87 * M << 87 * M << 87 * M << true << Reports{{0, 0}} << 0
                                << "Estimated Time to Complete:    59 seconds";
    QTest::newRow("60 seconds") << 88500000LL << 88500000LL << 88500000LL << true << Reports{{0, 0}} << 0
                                << "Estimated Time to Complete:    1 minutes";
    QTest::newRow("3599 seconds") << 3598 * 1500000LL << 3598 * 1500000LL << M << true << Reports{{0, 0}} << 0
                                  << "Estimated Time to Complete:    59 minutes";
    QTest::newRow("3600 seconds") << 3599 * 1500000LL << 3599 * 1500000LL << M << true << Reports{{0, 0}} << 0
                                  << "Estimated Time to Complete:    1 hours";
    QTest::newRow("never reset, never measured") << 100 * M << 100 * M << 100 * M << false
                                                 << Reports{{60000, 50}} << 50
                                                 << "Estimated Time to Complete:    34 seconds";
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
    QCOMPARE(estimateText(dialog), QString("Estimated Time to Complete:    0 minutes"));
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
