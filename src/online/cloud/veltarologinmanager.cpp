#include "veltarologinmanager.h"

#include "cloudlinks.h"
#include "httphelper.h"
#include "veklogger.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cmath>
#include <limits>

namespace {

// Overwrites the text before it is let go, so no copy of a token lingers in freed memory.
void wipe(QString &text)
{
    if (!text.isDetached()) {
        text = QString();
        return;
    }
    text.fill(QChar(0));
    text.clear();
}

} // namespace

VeltaroLoginManager::Addresses VeltaroLoginManager::Addresses::built()
{
    return {QUrl(QString::fromUtf8(CloudLinks::apiBase)), QUrl(QString::fromUtf8(CloudLinks::stagingApiBase)),
            QUrl(QString::fromUtf8(CloudLinks::productionRoot)), QString::fromUtf8(CloudLinks::secretDomain)};
}

VeltaroLoginManager *VeltaroLoginManager::instance()
{
    static VeltaroLoginManager *manager = [] {
        auto *made = new VeltaroLoginManager;
        made->configure(Addresses::built(), QCoreApplication::arguments());
        return made;
    }();
    return manager;
}

VeltaroLoginManager::VeltaroLoginManager() = default;

void VeltaroLoginManager::configure(const Addresses &given, const QStringList &arguments)
{
    addresses = given;
    base = addresses.productionBase;
    const int at = arguments.indexOf(QStringLiteral("-url"));
    if (at >= 1 && at + 1 < arguments.size()) {
        // The account password goes there: only an https address counts.
        const QUrl url(arguments.at(at + 1), QUrl::StrictMode);
        if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
            && url.path().endsWith(QLatin1Char('/')))
            base = url;
        else
            VEKLOG(VEKLogger::Warning) << "-url ignored: not an https address ending in /:" << arguments.at(at + 1);
    }
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i).compare(QLatin1String("-staging"), Qt::CaseInsensitive) == 0)
            base = addresses.stagingBase;
    }
    VEKLOG(VEKLogger::Info) << "Using" << base.toString() << "as credentials URL";
}

void VeltaroLoginManager::clearCredentials()
{
    ++session;
    for (QString *text : {&username, &password, &email, &refreshToken, &accessToken, &idToken, &secretValue})
        wipe(*text);
    expiry = 0;
}

QByteArray VeltaroLoginManager::buildRequestBody(const QList<QPair<QString, QString>> &members)
{
    // QJsonObject keeps its keys sorted.
    QJsonObject object;
    for (const auto &member : members)
        object.insert(member.first, member.second);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QNetworkRequest VeltaroLoginManager::jsonRequest(const QString &path, bool withToken) const
{
    QNetworkRequest request = HttpHelper::secureRequest(QUrl(base.toString() + path, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (withToken)
        request.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(accessToken).toUtf8());
    return request;
}

void VeltaroLoginManager::checkConnection()
{
    send(CheckConnection, HttpHelper::secureRequest(addresses.productionRoot), nullptr);
}

void VeltaroLoginManager::signIn()
{
    const QByteArray body = buildRequestBody({{QStringLiteral("client_id"), clientId},
                                              {QStringLiteral("grant_type"), QStringLiteral("password")},
                                              {QStringLiteral("password"), password},
                                              {QStringLiteral("tos_was_accepted"), QStringLiteral("true")},
                                              {QStringLiteral("username"), username}});
    send(SignIn, jsonRequest(QStringLiteral("identity/tokens"), false), &body);
}

void VeltaroLoginManager::requestSecrets()
{
    const QByteArray body = buildRequestBody({{QStringLiteral("domain"), addresses.secretDomain}});
    send(ReadSecret, jsonRequest(QStringLiteral("secrets"), true), &body);
}

void VeltaroLoginManager::signOut()
{
    const QNetworkRequest request = jsonRequest(QStringLiteral("identity/tokens/revoke"), true);
    const QByteArray body = buildRequestBody(
        {{QStringLiteral("client_id"), clientId}, {QStringLiteral("refresh_token"), refreshToken}});
    // The tokens are gone before the revoke is even sent.
    clearCredentials();
    send(SignOut, request, &body);
}

void VeltaroLoginManager::send(int action, const QNetworkRequest &request, const QByteArray *body)
{
    // One helper, and so one network manager, per request.
    auto *http = new HttpHelper(this);
    http->setTimeout(timeout);
    const quint64 sentIn = session;
    connect(http, &HttpHelper::finished, this, [this, action, sentIn, http] { replied(action, sentIn, http); });
    if (body)
        http->post(request, *body);
    else
        http->get(request.url());
}

void VeltaroLoginManager::onSlotError(int error)
{
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    VEKLOG(VEKLogger::Debug) << "VeltaroLoginManager::onSlotError(QNetworkReply::NetworkError)"
                             << (name ? name : "unknown error");
    emit serverReplySystemError(QStringLiteral("Network error: %1").arg(error));
}

void VeltaroLoginManager::replied(int action, quint64 sentIn, HttpHelper *http)
{
    http->deleteLater();
    if (sentIn != session) {
        VEKLOG(VEKLogger::Debug) << "cloud reply of an earlier session dropped, action" << action;
        return;
    }
    if (http->errorCode != 0) {
        onSlotError(http->errorCode);
        emit serverReplyError(action, http->errorString());
        return;
    }
    if (action == CheckConnection) {
        VEKLOG(VEKLogger::Debug) << "CheckConnection Response: " << http->httpStatus;
        if (http->httpStatus == 200 || http->httpStatus == 301 || http->httpStatus == 302)
            emit serverReplySuccess(CheckConnection);
        else
            emit serverReplyError(CheckConnection, tr("Wrong response code."));
        return;
    }

    QString text = http->responseText();
    const QJsonObject reply = QJsonDocument::fromJson(text.toUtf8()).object();
    wipe(text);
    if (action == SignIn) {
        refreshToken = reply.value(QStringLiteral("refresh_token")).toString();
        accessToken = reply.value(QStringLiteral("access_token")).toString();
        idToken = reply.value(QStringLiteral("id_token")).toString();
        const double expires = reply.value(QStringLiteral("expires_in")).toDouble();
        expiry = (std::floor(expires) == expires && expires >= std::numeric_limits<int>::min()
                  && expires <= std::numeric_limits<int>::max())
                     ? int(expires)
                     : 0;
    } else if (action == ReadSecret) {
        secretValue = reply.value(QStringLiteral("secret")).toString();
    }
    emit serverReplySuccess(action);
}
