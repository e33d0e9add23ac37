#ifndef FILEATTRIBUTES_H
#define FILEATTRIBUTES_H

#include <QString>

// DOS file attributes. FAT volumes keep them (read and written with the FAT ioctls);
// elsewhere read-only stands for the missing write permission, hidden for a leading dot,
// and hidden and system cannot be stored. Symbolic links are refused, never followed.
class FileAttributes
{
public:
    enum : quint32 {
        ReadOnly = 0x01,
        Hidden = 0x02,
        System = 0x04,
        Directory = 0x10,
        Archive = 0x20,
    };

    static bool read(const QString &path, quint32 &attributes);
    // Replaces the attributes with the given set (what is not in it is cleared).
    static bool write(const QString &path, quint32 attributes);
};

#endif // FILEATTRIBUTES_H
