#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

class VEKKey;

// Shared pieces of the fuzz targets. The fixed key lets a target encrypt the fuzzer's bytes
// itself, so the readers get past their key checks and parse what the fuzzer wrote.
namespace FuzzSupport {

// Silences the log and makes the scratch folder; cheap after the first call.
void init();
const VEKKey &key();
// A private scratch folder, removed when the process ends normally.
QString scratchDir();
QString scratchPath(const QString &name);
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray bytes(const uint8_t *data, size_t size);

// Encrypts the time and name fields of a 512-byte header in place, as the writer does, so
// the reader decodes the bytes the fuzzer chose. No-op for a cipher byte that is no cipher.
void encryptHeaderFields(QByteArray &header);

} // namespace FuzzSupport

#endif // FUZZSUPPORT_H
