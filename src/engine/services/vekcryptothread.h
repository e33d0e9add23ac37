#ifndef VEKCRYPTOTHREAD_H
#define VEKCRYPTOTHREAD_H

#include "vekkey.h"

#include <QString>
#include <QThread>

#include <atomic>

class QFile;
class QFileDevice;

// Moves one file across the vault boundary on its own thread: encrypt mode stores a local
// file as a new or replacing vault file of a folder; decrypt mode writes a vault file's
// plain content to a local path. The result uses the VEKException codes (0 = success).
//
// A data file is written beside its final place, flushed to disk and renamed into place only
// when complete, so a failed or cancelled run leaves an existing vault file as it was, and a
// new vault file joins its folder only once its data file is in place. An existing local file
// is replaced the same way; a new one that does not complete is removed again.
//
// The file moves in blocks through one buffer; the chunks of a block are ciphered side by
// side on the global pool.
class VEKCryptoThread : public QThread
{
    Q_OBJECT

public:
    enum Mode { Encrypt = 0, Decrypt = 1 };
    enum { BlockSize = 4 << 20, HeaderSize = 512, ProgressIntervalMs = 100, CancelWaitMs = 1000 };
    // The largest data file FAT32 can hold.
    static constexpr quint64 Fat32MaxFileSize = 0xFFFFFFFFull;

    // What the caller fills in for each file.
    struct Job
    {
        QString localPath; // encrypt: the source; decrypt: the destination
        QString itemPath;  // decrypt: the vault file's path from the root; encrypt: not read
        bool isFolder = false; // not read by the run
        qint64 size = 0;   // encrypt: the local file's size in bytes
    };

    VEKCryptoThread();
    ~VEKCryptoThread() override;

    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }
    // Encrypt mode: the receiving folder's path from the root ("Vault/Docs").
    void setTargetFolder(const QString &path) { m_targetFolder = path; }
    QString targetFolder() const { return m_targetFolder; }
    // Encrypt mode: an item of the same name may be replaced.
    void setReplace(bool replace) { m_replace = replace; }
    bool isReplace() const { return m_replace; }
    // A new job also clears a cancel of the previous one.
    void setJob(const Job &job)
    {
        m_job = job;
        m_cancel = false;
    }
    Job job() const { return m_job; }

    // Read after the thread has finished.
    int result() const { return m_result; }
    bool existed() const { return m_existed; }
    bool isCancelled() const { return m_cancel; }
    // Whether the worker holds a vault key: only while it runs (read it from the run's own
    // thread then, or after the run).
    bool holdsKey() const { return m_key != VEKKey::fromMaterial(QByteArray()); }

signals:
    void progress(int percentDone);
    void VEKCryptToError(QString msg);
    void VEKFileAccessDeny(QString msg);

public slots:
    // Asks the run to stop after the current chunk and waits a short while for it; it never
    // blocks the caller for long, whatever the run is waiting for. A cancel that comes before
    // the run starts stops it before it touches anything.
    void progress_canceled();

protected:
    void run() override;

private:
    int encryptRun();
    int decryptRun();
    // Local file to data file (opened by the caller), header name given.
    int encryptFile(QFile &source, QFileDevice &target, const QString &headerName, qint64 &plainBytes);
    // Data file (opened and checked by the caller) to local file.
    int decryptFile(QFile &source, QFileDevice &target, const char *nonce);
    int decryptTo(QFile &source, const QString &localPath, const char *nonce);
    int transfer(QFile &source, QFileDevice &target, const char *nonce, qint64 total, qint64 &plainBytes);

    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_result{0};
    int m_mode = Encrypt;
    QString m_targetFolder;
    bool m_replace = false;
    std::atomic<bool> m_existed{false};
    Job m_job;
    VEKKey m_key = VEKKey::fromMaterial(QByteArray()); // the vault's key during a run
    int m_cipherId = 1;
};

#endif // VEKCRYPTOTHREAD_H
