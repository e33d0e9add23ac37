#ifndef NAIVECIPHER_H
#define NAIVECIPHER_H

// Deliberately slow block-by-block versions of the three keystreams, written straight from
// their formulas, for comparison with the engine's fast ones. One AES block per call.

#include <QByteArray>
#include <QtGlobal>

#include <openssl/evp.h>

#include <cstring>
#include <stdexcept>

namespace naive {

struct Block
{
    unsigned char b[16];
};

// E(X): one AES-128 encryption of one block with the first 16 bytes of key.
inline Block aes(const QByteArray &key, const Block &in)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    Block out{};
    int n = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr,
                                   reinterpret_cast<const unsigned char *>(key.constData()), nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(ctx, 0) != 1 || EVP_EncryptUpdate(ctx, out.b, &n, in.b, 16) != 1 || n != 16)
        throw std::runtime_error("aes");
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

inline Block counter(const char *nonce, quint64 block)
{
    Block c{};
    std::memcpy(c.b, nonce, 8);
    for (int i = 0; i < 8; ++i)
        c.b[15 - i] = (unsigned char)(block >> (8 * i));
    return c;
}

inline int passesOf(int cipherId)
{
    static const int table[] = {0, 1, 2, 4, 8};
    return table[cipherId];
}

// Positional cipher: E(C(B)) for one pass, else E(C(B)) ^ E(C(B) ^ M[16(p-1)..16(p-1)+15]).
inline Block positionalBlock(const QByteArray &key, const char *nonce, int cipherId, quint64 block)
{
    const int p = passesOf(cipherId);
    const Block c = counter(nonce, block);
    Block ks = aes(key, c);
    if (p > 1) {
        Block masked = c;
        for (int k = 0; k < 16; ++k)
            masked.b[k] ^= (unsigned char)key[16 * (p - 1) + k];
        const Block second = aes(key, masked);
        for (int k = 0; k < 16; ++k)
            ks.b[k] ^= second.b[k];
    }
    return ks;
}

// Container cipher: XOR over j of E((N ^ M[16j..16j+7] for j >= 1) || B).
inline Block containerBlock(const QByteArray &key, const char *nonce, int cipherId, quint64 block)
{
    Block ks{};
    for (int j = 0; j < passesOf(cipherId); ++j) {
        char n[8];
        for (int k = 0; k < 8; ++k)
            n[k] = char(nonce[k] ^ (j > 0 ? key[16 * j + k] : 0));
        const Block e = aes(key, counter(n, block));
        for (int k = 0; k < 16; ++k)
            ks.b[k] ^= e.b[k];
    }
    return ks;
}

template <typename BlockFn>
QByteArray apply(QByteArray data, qint64 offset, BlockFn fn)
{
    for (int i = 0; i < data.size(); ++i) {
        const qint64 x = offset + i;
        const Block ks = fn(quint64(x / 16));
        data[i] = char(data[i] ^ ks.b[x % 16]);
    }
    return data;
}

inline QByteArray positional(const QByteArray &data, qint64 offset, const char *nonce, int cipherId,
                             const QByteArray &key)
{
    if (cipherId == 0)
        return data;
    return apply(data, offset, [&](quint64 b) { return positionalBlock(key, nonce, cipherId, b); });
}

inline QByteArray container(const QByteArray &data, qint64 offset, const char *nonce, int cipherId,
                            const QByteArray &key)
{
    return apply(data, offset, [&](quint64 b) { return containerBlock(key, nonce, cipherId, b); });
}

// Key wrap: eight passes over the 128 bytes; pass counters W[112..119], W[96..103], ...,
// W[16..23] (each followed by eight zero bytes), then sixteen zero bytes; +1 per block as a
// 128-bit big-endian number.
inline QByteArray wrap(QByteArray material, const QByteArray &w)
{
    for (int pass = 0; pass < 8; ++pass) {
        Block c{};
        const int start = 16 * (7 - pass);
        if (start > 0)
            std::memcpy(c.b, w.constData() + start, 8);
        for (int blk = 0; blk < 8; ++blk) {
            const Block ks = aes(w, c);
            for (int k = 0; k < 16; ++k)
                material[16 * blk + k] = char(material[16 * blk + k] ^ ks.b[k]);
            for (int k = 15; k >= 0; --k) {
                if (++c.b[k] != 0)
                    break;
            }
        }
    }
    return material;
}

} // namespace naive

#endif // NAIVECIPHER_H
