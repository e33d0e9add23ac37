#ifndef VEKFILE_H
#define VEKFILE_H

#include "vekitem.h"

#include <QFile>
#include <QIODevice>

#include <memory>

class VEKItemContainer;
class VEKStoredFile;

// A file stored in a vault. Its content is one data file in the vault folder, named by the
// item id inside a sub-folder named by the id's first two digits: a 512-byte header, then
// the body encrypted at its file offsets.
class VEKFile : public VEKItem
{
    Q_OBJECT

public:
    // An item named "file"; the caller fills the fields. Throws without a container.
    explicit VEKFile(VEKItemContainer *container);
    // A new item for a local file: its name (made unique in the container), the data file's
    // folder created, both dates now. Throws code 3 for a name that fails the name check.
    VEKFile(VEKItemContainer *container, const QString &localPath);
    // An item read from an index record.
    VEKFile(VEKItemContainer *container, FromRecord tag);
    ~VEKFile() override;

    int className() const override;
    bool isRoot() const override;
    bool canAddFolder() const override;
    bool canAddFile() const override;
    bool isVault() const override;
    bool isOpen() override;
    void readFrom(QDataStream &stream, quint32 version) override;

    // Encrypts the local file into the data file (the old data file survives any failure)
    // and takes over its size and dates. Throws VEKException on failure (17 no vault).
    virtual void encrypt(const QString &localPath);
    // Decrypts the data file to the local path and gives the copy the item's modification
    // time. An existing local file is replaced only by a complete copy. Throws VEKException
    // on failure (17 no vault).
    virtual void decrypt(const QString &localPath);

    QString getFullPhysicalFileName();
    QString getFullPhysicalFileName_imp();

    // After a new data file took the place of the old one: the plain and stored sizes and the
    // dates of the local file it came from; the folder is marked changed. Expects the item's
    // write lock.
    void setStoredContent_imp(qint64 plainSize, qint64 storedSize, const VEKStoredTime &created,
                              const VEKStoredTime &modified);

    // Stream access to the data file. A data file that is missing or empty gets a new header
    // (write modes only); an existing one is checked and never truncated.
    bool open(QIODevice::OpenMode mode);
    // Reads and decrypts up to maxLength bytes from the current position.
    qint64 read(char *data, qint64 maxLength);
    // After writing: takes the data file's sizes and the given dates and marks the vault for
    // saving. Null dates are left alone.
    void close(const QDateTime &modifiedTime, const QDateTime &createdTime);
    bool isStreamOpen() const;

private:
    void initFromLocalPath(VEKItemContainer *container);

    char nonce[16] = {};
    std::unique_ptr<VEKStoredFile> stream;
    qint64 position = 0;
};

#endif // VEKFILE_H
