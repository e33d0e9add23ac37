#include "httphelper.h"

#include "veklogger.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

HttpHelper::HttpHelper(QObject *parent)
    : QObject(parent)
{
    connect(&manager, &QNetworkAccessManager::finished, this, &HttpHelper::requestFinished);
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &HttpHelper::onSslErrors);
    timer.setSingleShot(true);
    connect(&timer, &VEKClockTimer::timeout, this, &HttpHelper::on_TimeOut);
}

HttpHelper::~HttpHelper()
{
    // The manager frees its replies; none may report into a half-destroyed helper.
    manager.disconnect(this);
}

void HttpHelper::setTimeout(qint64 milliseconds)
{
    timeout = (milliseconds <= 0 || milliseconds > DefaultTimeout) ? qint64(DefaultTimeout) : milliseconds;
}

void HttpHelper::get(const QUrl &url)
{
    body.clear();
    errorText.clear();
    errorCode = 0;
    httpStatus = 0;
    certificateRefused = false;

    currentReply = manager.get(secureRequest(url));
    timer.start(int(timeout));
}

void HttpHelper::post(const QNetworkRequest &request, const QByteArray &content)
{
    body.clear();
    errorText.clear();
    errorCode = 0;
    httpStatus = 0;
    certificateRefused = false;

    currentReply = manager.post(request, content);
    timer.start(int(timeout));
}

QNetworkRequest HttpHelper::secureRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    // TLS 1.0 and 1.1 are refused; the peer is verified as the default configuration does it.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

bool HttpHelper::isRunning() const
{
    return currentReply && currentReply->isRunning();
}

void HttpHelper::endRequest()
{
    timer.stop();
    QNetworkReply *reply = currentReply;
    currentReply = nullptr;
    if (reply) {
        // abort() reports through requestFinished at once; with no current reply it only
        // schedules the deletion there.
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
}

void HttpHelper::abort()
{
    if (!isRunning())
        return;
    QNetworkReply *reply = currentReply;
    endRequest();
    errorCode = reply->error();
    errorText = failureText(reply, certificateRefused);
    emit finished();
}

void HttpHelper::requestFinished(QNetworkReply *reply)
{
    if (reply != currentReply) {
        reply->deleteLater();
        return;
    }
    timer.stop();
    errorCode = reply->error();
    httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (errorCode != 0) {
        errorText = failureText(reply, certificateRefused);
    } else {
        QByteArray bytes = reply->readAll();
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        body = QString::fromUtf8(bytes);
    }
    currentReply = nullptr;
    reply->deleteLater();
    emit finished();
}

QString HttpHelper::failureText(const QNetworkReply *reply, bool certificateRefused)
{
    if (reply->error() != QNetworkReply::SslHandshakeFailedError || !certificateRefused)
        return reply->errorString();
    VEKLOG(VEKLogger::Warning) << reply->url().host() << reply->errorString();
    return tr("The server's certificate is not trusted.");
}

void HttpHelper::onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Never ignored: the handshake fails and the request ends with Qt's handshake error.
    if (reply == currentReply)
        certificateRefused = true;
    for (const QSslError &error : errors)
        VEKLOG(VEKLogger::Error) << error.errorString();
}

void HttpHelper::on_TimeOut()
{
    if (!isRunning())
        return;
    endRequest();
    errorCode = 4; // QNetworkReply::TimeoutError
    errorText = tr("The connection to the remote server is timed out");
    emit finished();
}
