// filesystem.dat: the drive's vault list, parsed from memory and read from the encrypted
// container file (written by the engine with the fixed key, and as the raw input).
#include "fuzzsupport.h"

#include "vekcryptofile.h"
#include "vekfilesystementrylist.h"
#include "vekkey.h"

#include <QBuffer>
#include <QDataStream>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::init();
    const QByteArray input = FuzzSupport::bytes(data, size);

    QBuffer source;
    source.setData(input);
    source.open(QIODevice::ReadOnly);
    QDataStream in(&source);
    in.setVersion(QDataStream::Qt_5_9);
    VEKFileSystemEntryList parsed;
    in >> parsed;
    const bool parsedOk = in.status() == QDataStream::Ok;
    if (!parsedOk && !parsed.isEmpty())
        std::abort();
    if (parsedOk) {
        // The stored form is canonical: writing the list gives back the bytes it came from.
        QByteArray again;
        QDataStream out(&again, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << parsed;
        if (again != input.left(int(source.pos())))
            std::abort();
    }

    const QString path = FuzzSupport::scratchPath(QStringLiteral("filesystem.dat"));
    {
        VEKCryptoFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate, 1, FuzzSupport::key(), 1, QString()) != 0
            || file.write(input) != input.size() || file.commit() != VEKStoredFile::Ok)
            std::abort();
    }
    VEKFileSystemEntryList list;
    const int result = list.readFromFile(path, FuzzSupport::key());
    if ((result == 0) != (parsedOk && source.atEnd()) || (result == 0 && list != parsed))
        std::abort();

    // The input as the file itself: mostly a bad block or a wrong key, which must keep the list.
    if (!FuzzSupport::writeFile(path, input))
        std::abort();
    const VEKFileSystemEntryList before = list;
    if (list.readFromFile(path, FuzzSupport::key()) != 0 && list != before)
        std::abort();
    return 0;
}
