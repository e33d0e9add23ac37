#ifndef VELTAROLOGINMANAGER_H
#define VELTAROLOGINMANAGER_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class HttpHelper;
class QNetworkRequest;

// The program's client of the cloud account that keeps the special device's vault password:
// connection test, sign-in, reading the secret and revoking the tokens again. Every outcome
// comes as a signal; nothing is stored on disk, and no body or token is ever logged.
//
// Each clearCredentials (signOut and the log-in dialog's Cancel included) starts a new
// session: replies to requests sent before it store and report nothing, so a late secret
// never reaches a later log-in.
class VeltaroLoginManager final : public QObject
{
    Q_OBJECT

public:
    enum ServerAction { CheckConnection = 0, SignIn = 2, SignOut = 3, ReadSecret = 4 };

    // Where the requests go. The built-in values are build settings.
    struct Addresses
    {
        QUrl productionBase; // ends in "/"
        QUrl stagingBase;
        QUrl productionRoot; // the connection test's target, whatever the base
        QString secretDomain;
        static Addresses built();
    };

    // The one manager, made on first use on the GUI thread with the built-in addresses and
    // the process's command line.
    static VeltaroLoginManager *instance();

    // Picks the base address again: "-url" followed by an https address ending in "/", or
    // the staging base with "-staging" (which wins).
    void configure(const Addresses &addresses, const QStringList &arguments);
    QUrl baseAddress() const { return base; }
    // False in a build without the service's addresses (and no "-url" given).
    bool isSetUp() const { return !base.isEmpty() && !addresses.productionRoot.isEmpty(); }

    void setEmail(const QString &value) { email = value; }
    void setUsername(const QString &value) { username = value; }
    void setPassword(const QString &value) { password = value; }
    void clearCredentials();

    // Each starts its request and returns at once.
    void checkConnection();
    void signIn();
    void requestSecrets();
    void signOut();

    QString secret() const { return secretValue; }

    // Every request ends within this limit (the network helper's own at most).
    void setTimeout(qint64 milliseconds) { timeout = milliseconds; }

    // The members as one JSON object, in the order of their names.
    static QByteArray buildRequestBody(const QList<QPair<QString, QString>> &members);

signals:
    void serverReplySuccess(int serverAction);
    void serverReplyError(int serverAction, QString error);
    void serverReplySystemError(QString error);

private:
    VeltaroLoginManager();

    QNetworkRequest jsonRequest(const QString &path, bool withToken) const;
    void send(int action, const QNetworkRequest &request, const QByteArray *body);
    void replied(int action, quint64 session, HttpHelper *http);
    void onSlotError(int error);

    const QString clientId = QStringLiteral("18001");
    Addresses addresses;
    QUrl base;
    QString password;
    QString email;
    QString username;
    QString refreshToken;
    QString accessToken;
    QString idToken;
    int expiry = 0;
    QString secretValue;
    quint64 session = 0;
    qint64 timeout = 0;
};

#endif // VELTAROLOGINMANAGER_H
