#ifndef VEKCIPHERPROPS_H
#define VEKCIPHERPROPS_H

#include <QString>

// Maps a stored cipher id (1 to 4) to its name and bit count. The bit count decides the
// number of counter-mode passes (bits / 128) and the key bytes a container file uses
// (bits / 8). Any other id is invalid: no name, no bits, no passes.
class VEKCipherProps
{
public:
    enum Id { None = 0, AES128 = 1, AES256 = 2, AES512 = 3, AES1024 = 4 };

    explicit VEKCipherProps(int id);

    QString getName() const { return name; }
    int getBits() const { return bits; }

    bool isValid() const { return bits > 0; }
    int passes() const { return bits / 128; }
    int keyByteCount() const { return bits / 8; }

    // True for the ids 1 to 4, without logging.
    static bool isValidId(int id) { return id >= AES128 && id <= AES1024; }

private:
    QString name;
    int bits = 0;
};

#endif // VEKCIPHERPROPS_H
