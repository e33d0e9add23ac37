#ifndef HTTPSTESTSERVER_H
#define HTTPSTESTSERVER_H

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <functional>
#include <memory>

// An HTTPS server on 127.0.0.1 at a free port for the network tests. Its CA and server
// certificate are made when it is constructed (no key lies in the tree); trustCa() adds the
// CA to the test process's default TLS configuration, a server left untrusted stays a
// stranger. Each path is scripted with a Response; every request is recorded.
//
//     HttpsTestServer server;
//     server.trustCa();
//     server.route("/a", HttpsTestServer::Response::ok("body"));
//     QVERIFY(server.start());
//     ... server.url("/a") ... server.requests() ...
class HttpsTestServer : public QTcpServer
{
public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;     // before the answer starts
        bool silent = false; // never answers, keeps the connection open
        int trickleBytes = 0;     // the body in pieces of this size ...
        int trickleIntervalMs = 0; // ... this far apart
        int dropAfter = -1;       // announces the whole body, sends this many bytes, hangs up
        int holdAfter = -1;       // announces the whole body, sends this many bytes, then nothing more

        static Response ok(const QByteArray &body) { Response r; r.body = body; return r; }
        static Response withStatus(int status, const QByteArray &body = QByteArray())
        {
            Response r;
            r.status = status;
            r.body = body;
            return r;
        }
        static Response redirect(const QByteArray &location, int status = 302)
        {
            Response r;
            r.status = status;
            r.headers.append({"Location", location});
            return r;
        }
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;     // without the query
        QByteArray rawQuery; // as sent, without the "?"
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
    };

    enum class Tls { Modern, Tls10Only };

    explicit HttpsTestServer(Tls tls = Tls::Modern)
        : m_tls(tls)
    {
        makeCertificates();
    }

    ~HttpsTestServer() override { close(); }

    bool start() { return listen(QHostAddress::LocalHost, 0); }

    // Adds this server's CA to the default TLS configuration of the whole test process.
    void trustCa() const
    {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.addCaCertificate(m_caCertificate);
        QSslConfiguration::setDefaultConfiguration(config);
    }

    // The CA, for a child process that must trust it too (QSslCertificate::toPem).
    QSslCertificate caCertificate() const { return m_caCertificate; }
    // The certificate the server shows (signed by its CA).
    QSslCertificate certificate() const { return m_serverCertificate; }

    QUrl url(const QString &pathAndQuery = QString()) const
    {
        return QUrl(origin().toString() + pathAndQuery);
    }
    // "https://127.0.0.1:port"
    QUrl origin() const { return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(serverPort())); }

    void route(const QByteArray &path, const Response &response) { m_routes.insert(path, response); }

    QList<Request> requests() const { return m_requests; }
    // How many answers with holdAfter have sent their part and now hold the rest.
    int heldAnswers() const { return m_held; }
    void clearRequests() { m_requests.clear(); }
    // Called on every recorded request (for a signal spy or a counter of the test's own).
    std::function<void(const Request &)> onRequest;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_serverCertificate);
        socket->setPrivateKey(m_serverKey);
        socket->setProtocol(m_tls == Tls::Tls10Only ? QSsl::TlsV1_0 : QSsl::TlsV1_2OrLater);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            serve(socket, *buffer);
        });
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), socket,
                [socket](const QList<QSslError> &) { socket->abort(); });
        socket->startServerEncryption();
    }

private:
    void serve(QSslSocket *socket, QByteArray &buffer)
    {
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        const QByteArray target = first.value(1);
        const int question = target.indexOf('?');
        request.path = question < 0 ? target : target.left(question);
        request.rawQuery = question < 0 ? QByteArray() : target.mid(question + 1);
        int length = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.toLower() == "content-length")
                length = value.toInt();
        }
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        buffer.clear();
        m_requests.append(request);
        if (onRequest)
            onRequest(request);

        const Response response = m_routes.value(request.path, Response::withStatus(404, "not found"));
        if (response.silent)
            return;
        QPointer<QSslSocket> guard(socket);
        QTimer::singleShot(response.delayMs, this, [this, guard, response] {
            if (guard)
                answer(guard, response);
        });
    }

    void answer(QSslSocket *socket, const Response &response)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status)
            + "\r\nContent-Length: " + QByteArray::number(response.body.size())
            + "\r\nConnection: close\r\n";
        for (const auto &header : response.headers)
            head += header.first + ": " + header.second + "\r\n";
        head += "\r\n";
        socket->write(head);
        if (response.dropAfter >= 0) {
            socket->write(response.body.left(response.dropAfter));
            socket->flush();
            socket->disconnectFromHost();
            return;
        }
        if (response.holdAfter >= 0) {
            // The rest never comes, however slow the client is: the transfer stays unfinished
            // until the client gives up or the test ends.
            socket->write(response.body.left(response.holdAfter));
            socket->flush();
            ++m_held;
            return;
        }
        if (response.trickleBytes <= 0) {
            socket->write(response.body);
            socket->disconnectFromHost();
            return;
        }
        trickle(socket, response, 0);
    }

    void trickle(QSslSocket *socket, const Response &response, int offset)
    {
        socket->write(response.body.mid(offset, response.trickleBytes));
        const int next = offset + response.trickleBytes;
        if (next >= response.body.size()) {
            socket->disconnectFromHost();
            return;
        }
        QPointer<QSslSocket> guard(socket);
        QTimer::singleShot(response.trickleIntervalMs, this, [this, guard, response, next] {
            if (guard)
                trickle(guard, response, next);
        });
    }

    static QByteArray reason(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
        }
    }

    struct Freer
    {
        void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
        void operator()(X509 *p) const { X509_free(p); }
        void operator()(BIO *p) const { BIO_free(p); }
    };
    using Key = std::unique_ptr<EVP_PKEY, Freer>;
    using Cert = std::unique_ptr<X509, Freer>;

    static void addExtension(X509 *cert, X509 *issuer, int nid, const char *value)
    {
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
        X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        Q_ASSERT(ext);
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }

    static Cert makeCertificate(EVP_PKEY *key, const char *commonName, X509 *issuer, EVP_PKEY *issuerKey,
                                long serial, bool ca)
    {
        Cert cert(X509_new());
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
        X509_set_pubkey(cert.get(), key);
        X509_NAME *name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char *>(commonName), -1, -1, 0);
        X509 *issuerCert = issuer ? issuer : cert.get();
        X509_set_issuer_name(cert.get(), X509_get_subject_name(issuerCert));
        if (ca) {
            addExtension(cert.get(), issuerCert, NID_basic_constraints, "critical,CA:TRUE");
            addExtension(cert.get(), issuerCert, NID_key_usage, "critical,keyCertSign,cRLSign");
        } else {
            addExtension(cert.get(), issuerCert, NID_basic_constraints, "critical,CA:FALSE");
            addExtension(cert.get(), issuerCert, NID_key_usage, "critical,digitalSignature");
            addExtension(cert.get(), issuerCert, NID_ext_key_usage, "serverAuth");
            addExtension(cert.get(), issuerCert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        }
        addExtension(cert.get(), issuerCert, NID_subject_key_identifier, "hash");
        X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256());
        return cert;
    }

    static QByteArray certificatePem(X509 *cert)
    {
        std::unique_ptr<BIO, Freer> bio(BIO_new(BIO_s_mem()));
        PEM_write_bio_X509(bio.get(), cert);
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio.get(), &data);
        return QByteArray(data, int(size));
    }

    static QByteArray keyPem(EVP_PKEY *key)
    {
        std::unique_ptr<BIO, Freer> bio(BIO_new(BIO_s_mem()));
        PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio.get(), &data);
        return QByteArray(data, int(size));
    }

    void makeCertificates()
    {
        static long serial = 1;
        Key caKey(EVP_EC_gen("P-256"));
        Key serverKey(EVP_EC_gen("P-256"));
        Cert ca = makeCertificate(caKey.get(), "Lockora Test CA", nullptr, nullptr, serial++, true);
        Cert server = makeCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), serial++, false);
        m_caCertificate = QSslCertificate(certificatePem(ca.get()));
        m_serverCertificate = QSslCertificate(certificatePem(server.get()));
        m_serverKey = QSslKey(keyPem(serverKey.get()), QSsl::Ec);
    }

    Tls m_tls;
    QSslCertificate m_caCertificate;
    QSslCertificate m_serverCertificate;
    QSslKey m_serverKey;
    QHash<QByteArray, Response> m_routes;
    QList<Request> m_requests;
    int m_held = 0;
};

#endif // HTTPSTESTSERVER_H
