#ifndef CHILDKILL_H
#define CHILDKILL_H

#include "stallwatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// Runs this test program again as a child with the arguments and waits for its "ready" line.
// The first run (runTime below 0) goes to its end and sets runTime in microseconds; every later
// run is killed with SIGKILL at a random moment within 1.25 times that. Callers check
// QTest::currentTestFailed() afterwards; the child's standard output is left to them.
inline void runOrKillChild(QProcess &child, const QStringList &arguments, qint64 &runTime, QRandomGenerator &random)
{
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    StallWatch watch(StallWatch::child(child));
    QElapsedTimer clock;
    while (!clock.isValid()) {
        QVERIFY2(watch.waitForLine(child), qPrintable(QStringLiteral("the child did not start its work: ") + watch.why()));
        if (child.readLine().startsWith("ready")) {
            watch.progressed();
            clock.start();
        }
    }
    if (runTime < 0) {
        QVERIFY2(watch.waitForFinished(child), qPrintable(QStringLiteral("the child's run: ") + watch.why()));
        QCOMPARE(child.exitCode(), 0);
        runTime = clock.nsecsElapsed() / 1000;
    } else {
        QThread::usleep(random.bounded(quint32(runTime + runTime / 4 + 1)));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY2(watch.waitForFinished(child), qPrintable(watch.why()));
    }
}

#endif // CHILDKILL_H
