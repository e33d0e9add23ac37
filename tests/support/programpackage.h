#ifndef PROGRAMPACKAGE_H
#define PROGRAMPACKAGE_H

#include <QByteArray>
#include <QDataStream>
#include <QString>

// A program package in its stored form, written record by record: the path, then the
// contents in qCompress form, or for a link the marker "symlink" and the compressed target.
class ProgramPackage
{
public:
    ProgramPackage() : m_stream(&m_bytes, QIODevice::WriteOnly) { m_stream.setVersion(QDataStream::Qt_5_9); }

    ProgramPackage &file(const QString &path, const QByteArray &contents)
    {
        m_stream << path << qCompress(contents);
        return *this;
    }
    // A record whose data field is given as it is.
    ProgramPackage &raw(const QString &path, const QByteArray &data)
    {
        m_stream << path << data;
        return *this;
    }
    ProgramPackage &link(const QString &path, const QString &target)
    {
        m_stream << path << QByteArray("symlink") << qCompress(target.toUtf8());
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

#endif // PROGRAMPACKAGE_H
