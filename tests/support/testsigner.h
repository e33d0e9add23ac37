#ifndef TESTSIGNER_H
#define TESTSIGNER_H

#include <QByteArray>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

// An Ed25519 key pair made when the test runs: signs like the vendor's build does, so tests
// never need the real key.
class TestSigner
{
public:
    TestSigner() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free) {}

    bool isValid() const { return m_key != nullptr; }

    // DER SubjectPublicKeyInfo, as the program takes its key.
    QByteArray publicKey() const
    {
        unsigned char *der = nullptr;
        const int size = i2d_PUBKEY(m_key.get(), &der);
        if (size <= 0)
            return QByteArray();
        QByteArray result(reinterpret_cast<const char *>(der), size);
        OPENSSL_free(der);
        return result;
    }

    // The 64 signature bytes over data; empty on failure.
    QByteArray sign(const QByteArray &data) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        QByteArray signature(64, '\0');
        size_t size = size_t(signature.size());
        if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, m_key.get()) != 1
            || EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature.data()), &size,
                              reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size())) != 1
            || size != 64)
            return QByteArray();
        return signature;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key;
};

#endif // TESTSIGNER_H
