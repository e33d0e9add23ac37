#include "problemreporter.h"

#include <QCoreApplication>

#include "httphelper.h"
#include "processvalues.h"
#include "productlinks.h"
#include "updatecheck.h"
#include "vekcheck.h"
#include "vekmessagebox.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QUrlQuery>

#include <atomic>
#include <cstdio>

namespace {

QUrl &reportSite()
{
    static QUrl site(QString::fromUtf8(ProductLinks::reportServerUrl));
    return site;
}

std::atomic<qint64> timeout{HttpHelper::DefaultTimeout};

} // namespace

void ProblemReporter::install(const QUrl &site)
{
    reportSite() = site;
    VEKCheck::setReporter([](const char *file, int line, const char *function, const char *condition) {
        reportAssertion(file, line, function, condition);
    });
}

QUrl ProblemReporter::site()
{
    return reportSite();
}

void ProblemReporter::setTimeout(qint64 milliseconds)
{
    timeout.store(milliseconds);
}

QString ProblemReporter::stderrText(const char *file, int line, const std::string &function,
                                    const std::string &condition)
{
    return QStringLiteral("Assertion failed at %1:%2 inside %3 Condition: %4")
        .arg(QString::fromUtf8(file))
        .arg(line)
        .arg(QString::fromStdString(function), QString::fromStdString(condition));
}

QUrl ProblemReporter::reportUrl(const QUrl &site, const char *file, int line, const std::string &function,
                                const std::string &condition)
{
    QUrl url = site.resolved(QUrl(QStringLiteral("software/reportproblem.php")));
    // Every value as it is: QUrlQuery escapes what would split or end the query.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("app"), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    query.addQueryItem(QStringLiteral("ver"), UpdateCheck::version() + QLatin1Char('W'));
    query.addQueryItem(QStringLiteral("os"), QStringLiteral("win"));
    query.addQueryItem(QStringLiteral("lang"), currentLanguage.isEmpty() ? QStringLiteral("default") : currentLanguage);
    query.addQueryItem(QStringLiteral("condition"), QString::fromStdString(condition));
    query.addQueryItem(QStringLiteral("sourceFile"), QString::fromUtf8(file));
    query.addQueryItem(QStringLiteral("line"), QString::number(line));
    query.addQueryItem(QStringLiteral("function"), QString::fromStdString(function));
    url.setQuery(query);
    return url;
}

int reportAssertion(const char *file, int line, const std::string &function, const std::string &condition)
{
    const QByteArray text = ProblemReporter::stderrText(file, line, function, condition).toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);

    // Boxes live on the GUI thread only; a check that fails elsewhere is reported on stderr
    // and in the log.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return 0;

    const QString message =
        ProblemReporter::tr("A problem occured during the execution of this application.\nPlease click Ok to report this problem or Cancel to quit.\n\nIf you have this same problem more often and can tell us\nhow to reproduce it, please contact ")
        + QString::fromUtf8(ProductLinks::supportEmail)
        + ProblemReporter::tr("\nPlease download the latest beta from our download page and verify\nif the problem is still in the latest beta. The download link for\nbeta releases is at the bottom of the download page.\n\nProblem data:\nFilename: %1 (%2)\nFunction: %3 condition %4")
              .arg(QString::fromUtf8(file))
              .arg(line)
              .arg(QString::fromStdString(function))
              .arg(QString::fromStdString(condition));
    if (VEKMessageBox::show(nullptr, QMessageBox::Critical, ProblemReporter::tr("A problem occured"), message,
                            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        != QMessageBox::Ok)
        return 0;
    if (ProblemReporter::site().isEmpty()) {
        VEKMessageBox::show(nullptr, QMessageBox::Information, QCoreApplication::translate("ProblemReporter", "Send Report"),
                            QCoreApplication::translate("ProblemReporter", "The problem report service is not set up in this build of Lockora. The report was not sent."));
        return 0;
    }

    HttpHelper http;
    http.setTimeout(timeout.load());
    QProgressDialog sending(ProblemReporter::tr("Sending Report. . ."), QString(), 0, 0, nullptr,
                            Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    sending.setObjectName(QStringLiteral("reportProgress"));
    sending.setWindowModality(Qt::ApplicationModal);
    sending.setFixedSize(300, 80);
    sending.setAutoReset(false);
    sending.setAutoClose(false);
    QObject::connect(&http, &HttpHelper::finished, &sending, [&sending] { sending.done(0); });
    http.get(ProblemReporter::reportUrl(ProblemReporter::site(), file, line, function, condition));
    if (http.isRunning())
        sending.exec();
    // Closed by the user (Escape) before the answer came: the report was not sent.
    if (http.isRunning())
        http.abort();

    if (http.errorCode == 0)
        VEKMessageBox::show(nullptr, QMessageBox::Information, QCoreApplication::translate("ProblemReporter", "Send Report"),
                            QCoreApplication::translate("ProblemReporter", "Report was sent successful!"));
    else
        VEKMessageBox::show(nullptr, QMessageBox::Information, QCoreApplication::translate("ProblemReporter", "Send Report"),
                            QCoreApplication::translate("ProblemReporter", "Error sending report!\n%2 (%1)").arg(http.errorCode).arg(http.errorString()));
    return 0;
}
