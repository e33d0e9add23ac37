#ifndef UPDATEDOWNLOAD_H
#define UPDATEDOWNLOAD_H

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>



// Downloads an update package and its detached signature into a new private folder below the
// temporary base, checks the whole package with the given key, unpacks it and checks the
// updater in it. Nothing is unpacked before the package passed, nothing runs unless both
// passed. The folder is not the run's own: shut-down wipes that while the updater still runs.
class UpdateDownload : public QObject
{
    Q_OBJECT

public:
    enum Outcome { Ready, Cancelled, SaveFailed, DownloadFailed, UnpackFailed, SignatureFailed };
    enum { MaxRedirects = 5, DefaultTransferTimeout = 30000 };

    // publicKey: DER of the Ed25519 key that signs packages.
    UpdateDownload(const QString &tempBase, const QByteArray &publicKey, QObject *parent = nullptr);
    ~UpdateDownload() override;

    static QString updaterName() { return QStringLiteral("vekhollinliteupgrade.exe"); }
    // Removes the folders that earlier downloads left below the base, links as links.
    static void removeLeftovers(const QString &tempBase);

    // Milliseconds without data after which a transfer fails.
    void setTransferTimeout(int milliseconds) { m_timer.setInterval(milliseconds); }

    // False (with finished() not emitted) when the address is not an https address of a
    // file or the package file cannot be made; errorString() says why.
    bool start(const QUrl &url);
    void cancel();
    bool isRunning() const { return m_reply != nullptr; }

    QString errorString() const { return m_error; }
    QString packagePath() const { return m_packagePath; }
    QString folder() const { return m_folder; }
    QString updaterPath() const;
    // The folder the package was unpacked into.
    QString filesPath() const;
    // The unpacked files that must carry a signature of their own besides the package's (by
    // default the updater, which is started).
    void setCheckedFiles(const QStringList &files) { m_checkedFiles = files; }

    // Makes the checked updater executable and starts it detached in its folder.
    bool startUpdater(const QStringList &arguments);

signals:
    void progress(qint64 received, qint64 total);
    void finished(int outcome);

private:
    void get(const QUrl &url);
    void onReadyRead();
    void onFinished();
    void onTimeout();
    void finish(Outcome outcome, const QString &error = QString());
    void verifyAndUnpack();
    void removeFolder();

    QString m_base;
    QByteArray m_publicKey;
    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    std::unique_ptr<QFile> m_file;
    QUrl m_packageUrl;
    QUrl m_current;
    int m_redirects = 0;
    bool m_fetchingSignature = false;
    bool m_cancelled = false;
    bool m_timedOut = false;
    bool m_ready = false;
    QString m_folder;
    QString m_packagePath;
    QString m_error;
    QStringList m_checkedFiles{updaterName()};
};

#endif // UPDATEDOWNLOAD_H
