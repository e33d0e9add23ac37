#ifndef UPDATECHECK_H
#define UPDATECHECK_H

#include "httphelper.h"

#include <QDate>
#include <QObject>
#include <QUrl>

// Asks the update server whether a new version exists. The answer arrives by finished(); an
// offer's texts are kept here and in the process values updateReleaseNote, updateVersion
// and updateUrl.
class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    enum Result {
        Offered = 0,      // a well-formed XML reply: every one counts as an offer
        ProxyRefused = 1, // the proxy refused the connection
        NoUpdate = 2,     // an HTTP error status: the server's "nothing new"
        NotXml = 3,       // a body that is not XML: also the server's "nothing new"
        Failed = 4,       // no answer: connection, certificate or time-out
        Cancelled = 5,    // ended by abort()
    };
    // The intervals of the CheckUpdate setting.
    enum Interval { AtNextStart = 0, Weekly = 1, EveryTwoWeeks = 2, Monthly = 3, Never = 4 };

    // server: the update server's origin ("https://host[:port]/").
    explicit UpdateCheck(const QUrl &server, QObject *parent = nullptr);

    static QString version();
    // The "os" the check sends: a server that keeps packages for several systems picks this
    // build's by it (the Windows edition sends "win").
    static QString system();
    static QUrl requestUrl(const QUrl &server, const QString &language);
    // Whether a check is due after daysSinceLast days at this interval.
    static bool isDue(int interval, qint64 daysSinceLast);
    // Days from the last check to today; 0 when there was none.
    static qint64 daysSince(const QDate &lastCheck, const QDate &today);

    void setTimeout(qint64 milliseconds) { m_http.setTimeout(milliseconds); }
    void start(const QString &language);
    bool isRunning() const { return m_http.isRunning(); }
    // Ends a running check at once, as Cancelled.
    void abort();

    Result result() const { return m_result; }
    QString errorString() const { return m_http.errorString(); }
    QString releaseNote() const { return m_releaseNote; }
    QString offeredVersion() const { return m_version; }
    QString packageUrl() const { return m_url; }

signals:
    void finished(int result);

private:
    void onFinished();

    QUrl m_server;
    HttpHelper m_http;
    Result m_result = Failed;
    bool m_aborted = false;
    QString m_releaseNote;
    QString m_version;
    QString m_url;
};

#endif // UPDATECHECK_H
