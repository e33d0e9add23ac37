#ifndef HTTPHELPER_H
#define HTTPHELPER_H

#include "vekclocktimer.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrl>

class QNetworkReply;
class QNetworkRequest;

// One HTTPS GET at a time with a checked certificate (TLS 1.2 or later) and a time limit.
// The outcome of the last request stays readable until the next get(); finished() says when
// it is there, so callers wait on the signal instead of polling.
class HttpHelper : public QObject
{
    Q_OBJECT

public:
    // Every request ends within this many milliseconds unless a shorter limit is set.
    enum { DefaultTimeout = 30000 };

    explicit HttpHelper(QObject *parent = nullptr);
    ~HttpHelper() override;

    // For the next request; 0 or more than the default means the default.
    void setTimeout(qint64 milliseconds);
    void get(const QUrl &url);
    // A POST of body; the request comes from secureRequest with the caller's headers added.
    void post(const QNetworkRequest &request, const QByteArray &body);
    // A request with the program's TLS rules: 1.2 or later, the peer verified, no redirects
    // followed by Qt.
    static QNetworkRequest secureRequest(const QUrl &url);
    bool isRunning() const;
    void abort();

    // What a failed reply says: Qt's text, except for a certificate refused in the handshake,
    // which Qt words only in English and as a handshake that failed. certificateRefused: the
    // reply met certificate errors.
    static QString failureText(const QNetworkReply *reply, bool certificateRefused);

    QString responseText() const { return body; }
    QString errorString() const { return errorText; }

    // A QNetworkReply::NetworkError value: 0 after success, 4 after the time-out.
    int errorCode = 0;
    // The HTTP status of the last reply; 0 when none came.
    int httpStatus = 0;

signals:
    void finished();

public slots:
    void requestFinished(QNetworkReply *reply);
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private slots:
    void on_TimeOut();

private:
    void endRequest();

    QNetworkAccessManager manager;
    QNetworkReply *currentReply = nullptr;
    QString body;
    QString errorText;
    bool certificateRefused = false;
    qint64 timeout = DefaultTimeout;
    // On the program's clock, so that tests hold a request's time-out in their hand.
    VEKClockTimer timer;
};

#endif // HTTPHELPER_H
