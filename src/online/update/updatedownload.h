#ifndef UPDATEDOWNLOAD_H
#define UPDATEDOWNLOAD_H

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <memory>

class VEKClockTimer;



// Downloads an update package and its detached signature into a new private folder below the
// temporary base, checks the whole package with the given key, unpacks it and checks the
// updater in it. Nothing is unpacked before the package passed, nothing runs unless both
// passed. The folder is not the run's own: shut-down wipes that while the updater still runs.
// The package names its version in its "version" record; only a newer one than the running
// program is taken (a signed old package would otherwise roll the drive back).
class UpdateDownload : public QObject
{
    Q_OBJECT

public:
    enum Outcome { Ready, Cancelled, SaveFailed, DownloadFailed, UnpackFailed, SignatureFailed, WrongVersion };
    enum { MaxRedirects = 5, DefaultTransferTimeout = 30000 };
    // A transfer that brings fewer bytes than this in one interval has stalled.
    static constexpr qint64 DefaultMinimumBytesPerInterval = 16 * 1024;
    static constexpr qint64 DefaultMaxPackageSize = qint64(512) * 1024 * 1024;
    // A signature file is 64 bytes; anything much longer is not one.
    static constexpr qint64 MaxSignatureSize = 4096;

    // publicKey: DER of the Ed25519 key that signs packages.
    UpdateDownload(const QString &tempBase, const QByteArray &publicKey, QObject *parent = nullptr);
    ~UpdateDownload() override;

    static QString updaterName() { return QStringLiteral("vekhollinliteupgrade.exe"); }
    // The package record that holds the package's version text.
    static QString versionName() { return QStringLiteral("version"); }
    // Removes the folders that earlier downloads left below the base, links as links.
    static void removeLeftovers(const QString &tempBase);

    // The stall limit: a transfer fails when an interval of this many milliseconds (on
    // VEKClock) brings fewer than minimumBytes, however often single bytes trickle in.
    void setTransferTimeout(int milliseconds);
    void setMinimumBytesPerInterval(qint64 minimumBytes) { m_minimumBytes = minimumBytes; }
    // The largest package taken; a bigger one fails as soon as its size is known.
    void setMaxPackageSize(qint64 bytes) { m_maxPackageSize = bytes; }
    // The running program's version, and the version the update check offered (empty when
    // the check named none): the package must be newer than the first and equal the second.
    void setVersions(const QString &running, const QString &offered);
    // Off for a package that is not an update of this program (the new-drive copy).
    void setVersionChecked(bool checked) { m_versionChecked = checked; }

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
    void onProgress(qint64 received, qint64 total);
    bool checkVersion(const QString &files);
    // Why a signature check failed, for the user.
    QString signatureFailure(int result) const;
    // Why the file being downloaded could not be written.
    QString saveFailure() const;
    // Counts bytes written into the file; false (and the transfer ends) past the cap.
    bool fitsTheCap(qint64 more);
    void finish(Outcome outcome, const QString &error = QString());
    void verifyAndUnpack();
    void removeFolder();

    QString m_base;
    QByteArray m_publicKey;
    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    VEKClockTimer *m_timer;
    qint64 m_minimumBytes = DefaultMinimumBytesPerInterval;
    qint64 m_maxPackageSize = DefaultMaxPackageSize;
    qint64 m_intervalBytes = 0;
    qint64 m_received = 0;
    qint64 m_total = -1;
    qint64 m_written = 0;
    bool m_tooLarge = false;
    QString m_runningVersion;
    QString m_offeredVersion;
    bool m_versionChecked = true;
    std::unique_ptr<QFile> m_file;
    QUrl m_packageUrl;
    QUrl m_current;
    int m_redirects = 0;
    bool m_fetchingSignature = false;
    bool m_cancelled = false;
    bool m_timedOut = false;
    bool m_certificateRefused = false;
    bool m_ready = false;
    QString m_folder;
    QString m_packagePath;
    QString m_error;
    QStringList m_checkedFiles{updaterName()};
};

#endif // UPDATEDOWNLOAD_H
