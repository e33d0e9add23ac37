#ifndef NEWDRIVEDOWNLOAD_H
#define NEWDRIVEDOWNLOAD_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class NewDeviceWizard;
class UpdateDownload;

// The network half of one new-drive wizard: downloads the package that wizard asks for below
// the run's temporary folder, checks the whole package's signature before it is unpacked, and
// hands the unpacked folder to that wizard alone. A failure reaches the wizard as its text.
// It lives as the wizard's child; the unpacked folder goes with it.
class NewDriveDownload : public QObject
{
    Q_OBJECT

public:
    // publicKey: DER of the Ed25519 key that signs packages.
    NewDriveDownload(NewDeviceWizard *wizard, const QString &tempBase, const QByteArray &publicKey);
    ~NewDriveDownload() override;

    // Milliseconds without data after which a transfer fails (0: the default).
    void setTransferTimeout(int milliseconds) { m_timeout = milliseconds; }
    bool isRunning() const;

public slots:
    void start(const QUrl &url);
    void cancel();

private:
    void finished(int outcome);
    void removePackage();

    QPointer<NewDeviceWizard> m_wizard;
    QString m_tempBase;
    QByteArray m_publicKey;
    int m_timeout = 0;
    std::unique_ptr<UpdateDownload> m_download;
};

#endif // NEWDRIVEDOWNLOAD_H
