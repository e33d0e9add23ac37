#ifndef FOLDERCOMPRESSOR_H
#define FOLDERCOMPRESSOR_H

#include <QDataStream>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

// Unpacks a program package: a data stream of records, each a relative path and the file's
// contents in qCompress form (a 32-bit big-endian size and a zlib stream), or a link record.
// Packages come from the network, so every record is distrusted: a path that could leave
// the destination refuses the package, links are never made, nothing already on disk is
// written through or over, and a failure removes what this unpack wrote.
class FolderCompressor : public QObject
{
    Q_OBJECT

public:
    // No record may declare more than this.
    static constexpr quint32 MaxFileSize = 1u << 30;

    explicit FolderCompressor(QObject *parent = nullptr);

    // True when every record was unpacked below destination (made when missing).
    bool decompressFolder(const QString &source, const QString &destination);

    // The reason of the last failure, for the log and the caller's message.
    QString errorString() const { return m_error; }
    // The last failure was a write to a full drive.
    bool isDiskFull() const { return m_full; }

    // Whether a record path is one that stays below the destination.
    static bool isSafeRecordPath(const QString &path);

private:
    bool unpackRecords(const QString &destination);
    bool readExactly(char *data, qint64 size);
    bool readCount(quint32 &count);
    bool readPath(QString &path);
    bool makeFolders(const QString &destination, const QString &path);
    bool writeRecord(const QString &destination, const QString &path, quint32 dataSize);
    bool skip(quint32 size);
    bool fail(const QString &reason);
    void undo();

    QFile m_file;
    QDataStream m_stream;
    QString m_error;
    bool m_full = false;
    QStringList m_writtenFiles;
    QSet<QString> m_writtenSet;
    // Folders already checked (or made) in this unpack.
    QSet<QString> m_knownFolders;
    // One pair of buffers for every record.
    QByteArray m_in;
    QByteArray m_out;
    QStringList m_madeFolders;
};

#endif // FOLDERCOMPRESSOR_H
