#include "vekaesschedule.h"

#include <openssl/evp.h>

#include <climits>

VEKAesSchedule::VEKAesSchedule() = default;

VEKAesSchedule::~VEKAesSchedule()
{
    clear();
}

void VEKAesSchedule::clear()
{
    // EVP_CIPHER_CTX_free cleanses the expanded key before releasing it.
    EVP_CIPHER_CTX_free(ctr);
    EVP_CIPHER_CTX_free(ecb);
    ctr = nullptr;
    ecb = nullptr;
    ready = false;
}

bool VEKAesSchedule::setKey(const unsigned char *key16)
{
    clear();
    ctr = EVP_CIPHER_CTX_new();
    ecb = EVP_CIPHER_CTX_new();
    static const unsigned char zeroIv[16] = {};
    if (!ctr || !ecb || EVP_EncryptInit_ex(ctr, EVP_aes_128_ctr(), nullptr, key16, zeroIv) != 1
        || EVP_EncryptInit_ex(ecb, EVP_aes_128_ecb(), nullptr, key16, nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(ecb, 0) != 1) {
        clear();
        return false;
    }
    ready = true;
    return true;
}

bool VEKAesSchedule::ctrXor(const unsigned char *iv16, qint64 skip, unsigned char *data, qint64 length)
{
    return ctrBegin(iv16, skip) && ctrContinue(data, length);
}

bool VEKAesSchedule::ctrBegin(const unsigned char *iv16, qint64 skip)
{
    if (!ready || skip < 0)
        return false;
    // A new IV restarts the keystream with the key schedule kept.
    if (EVP_EncryptInit_ex(ctr, nullptr, nullptr, nullptr, iv16) != 1)
        return false;
    unsigned char scratch[16] = {};
    int outLen = 0;
    while (skip > 0) {
        const int n = int(qMin<qint64>(skip, 16));
        if (EVP_EncryptUpdate(ctr, scratch, &outLen, scratch, n) != 1)
            return false;
        skip -= n;
    }
    return true;
}

bool VEKAesSchedule::ctrContinue(unsigned char *data, qint64 length)
{
    if (!ready || length < 0)
        return false;
    while (length > 0) {
        const int n = int(qMin<qint64>(length, INT_MAX / 2));
        int outLen = 0;
        if (EVP_EncryptUpdate(ctr, data, &outLen, data, n) != 1 || outLen != n)
            return false;
        data += n;
        length -= n;
    }
    return true;
}

bool VEKAesSchedule::ecbEncrypt(const unsigned char *in, unsigned char *out, qint64 blocks)
{
    if (!ready || blocks < 0)
        return false;
    while (blocks > 0) {
        const qint64 chunk = qMin<qint64>(blocks, (INT_MAX / 2) / 16);
        const int n = int(chunk * 16);
        int outLen = 0;
        if (EVP_EncryptUpdate(ecb, out, &outLen, in, n) != 1 || outLen != n)
            return false;
        in += n;
        out += n;
        blocks -= chunk;
    }
    return true;
}
