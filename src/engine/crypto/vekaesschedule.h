#ifndef VEKAESSCHEDULE_H
#define VEKAESSCHEDULE_H

#include <QtGlobal>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

// The expanded AES-128 encryption key of one key object, held in OpenSSL cipher contexts.
// Not thread-safe: one thread at a time uses one schedule.
class VEKAesSchedule
{
public:
    VEKAesSchedule();
    ~VEKAesSchedule();
    VEKAesSchedule(const VEKAesSchedule &) = delete;
    VEKAesSchedule &operator=(const VEKAesSchedule &) = delete;

    // Expands the 16 key bytes. False when OpenSSL refuses.
    bool setKey(const unsigned char *key16);
    bool isReady() const { return ready; }

    // XORs data in place with the AES-CTR keystream (128-bit big-endian counter increment)
    // that starts at counter block iv16, skipping the first `skip` keystream bytes.
    bool ctrXor(const unsigned char *iv16, qint64 skip, unsigned char *data, qint64 length);

    // The same in steps: ctrBegin sets the counter block and skip, each ctrContinue XORs the
    // next length keystream bytes onto data.
    bool ctrBegin(const unsigned char *iv16, qint64 skip);
    bool ctrContinue(unsigned char *data, qint64 length);

    // Encrypts whole 16-byte blocks (ECB, no padding); in and out may be the same buffer.
    bool ecbEncrypt(const unsigned char *in, unsigned char *out, qint64 blocks);

    // Frees the contexts (OpenSSL wipes the expanded key) and forgets the key.
    void clear();

private:
    EVP_CIPHER_CTX *ctr = nullptr;
    EVP_CIPHER_CTX *ecb = nullptr;
    bool ready = false;
};

#endif // VEKAESSCHEDULE_H
