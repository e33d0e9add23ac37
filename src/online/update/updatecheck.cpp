#include "updatecheck.h"

#include "processvalues.h"
#include "programversion.h"
#include "veklogger.h"

#include <QDomDocument>
#include <QNetworkReply>
#include <QUrlQuery>

UpdateCheck::UpdateCheck(const QUrl &server, QObject *parent)
    : QObject(parent)
    , m_server(server)
{
    connect(&m_http, &HttpHelper::finished, this, &UpdateCheck::onFinished);
}

QString UpdateCheck::version()
{
    return ProgramVersion::text();
}

QString UpdateCheck::system()
{
    return QStringLiteral("linux");
}

QUrl UpdateCheck::requestUrl(const QUrl &server, const QString &language)
{
    QUrl url = server;
    url.setPath(QStringLiteral("/cfu_hollin.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ver"), version());
    query.addQueryItem(QStringLiteral("os"), system());
    query.addQueryItem(QStringLiteral("lang"), language);
    query.addQueryItem(QStringLiteral("rel"), QStringLiteral("veltaro"));
    url.setQuery(query);
    return url;
}

bool UpdateCheck::isDue(int interval, qint64 daysSinceLast)
{
    switch (interval) {
    case Never: return false;
    case Monthly: return daysSinceLast > 30;
    case EveryTwoWeeks: return daysSinceLast > 14;
    case Weekly: return daysSinceLast > 7;
    default: return true; // AtNextStart and values no version wrote
    }
}

qint64 UpdateCheck::daysSince(const QDate &lastCheck, const QDate &today)
{
    return lastCheck.isValid() ? lastCheck.daysTo(today) : 0;
}

void UpdateCheck::start(const QString &language)
{
    m_releaseNote.clear();
    m_version.clear();
    m_url.clear();
    m_aborted = false;
    const QUrl url = requestUrl(m_server, language);
    VEKLOG(VEKLogger::Debug) << "Requesting URL:" << url.toString();
    m_http.get(url);
}

void UpdateCheck::abort()
{
    if (!isRunning())
        return;
    m_aborted = true;
    m_http.abort();
}

void UpdateCheck::onFinished()
{
    const int code = m_http.errorCode;
    if (code != 0) {
        if (m_aborted)
            m_result = Cancelled;
        else if (code == QNetworkReply::ProxyConnectionRefusedError)
            m_result = ProxyRefused;
        else if ((code >= 201 && code < 300) || (code >= 401 && code < 500))
            m_result = NoUpdate; // the server answered with an HTTP error status
        else
            m_result = Failed;
        VEKLOG(VEKLogger::Info) << "update check ended with" << code << m_http.errorString();
        emit finished(m_result);
        return;
    }
    const QString body = m_http.responseText();
    VEKLOG(VEKLogger::Debug) << "site returned" << body;
    QDomDocument document;
    if (!document.setContent(body, false)) {
        VEKLOG(VEKLogger::Debug) << "setContent returned" << false;
        m_result = NotXml;
        emit finished(m_result);
        return;
    }
    auto text = [&](const char *name) {
        return document.elementsByTagName(QString::fromLatin1(name)).item(0).toElement().text();
    };
    m_releaseNote = text("ReleaseNote");
    m_version = text("version");
    m_url = text("url");
    updateReleaseNote = m_releaseNote;
    updateVersion = m_version;
    updateUrl = m_url;
    m_result = Offered;
    emit finished(m_result);
}
