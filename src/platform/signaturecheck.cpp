#include "signaturecheck.h"

#include "buildsettings.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace {

constexpr qint64 signatureSize = 64;

struct PkeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

PkeyPtr ed25519Key(const QByteArray &der)
{
    if (der.isEmpty())
        return nullptr;
    const auto *p = reinterpret_cast<const unsigned char *>(der.constData());
    PkeyPtr key(d2i_PUBKEY(nullptr, &p, long(der.size())));
    if (!key || p != reinterpret_cast<const unsigned char *>(der.constData()) + der.size()
        || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) {
        ERR_clear_error();
        return nullptr;
    }
    return key;
}

} // namespace

QString SignatureCheck::signaturePathFor(const QString &path)
{
    return path + QStringLiteral(".sig");
}

SignatureCheck::Result SignatureCheck::verifyFile(const QString &path)
{
    return verifyFile(path, BuildSettings::signingPublicKey());
}

SignatureCheck::Result SignatureCheck::verifyFile(const QString &path, const QByteArray &publicKey)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return FileMissing;

    QFile signatureFile(signaturePathFor(path));
    if (!signatureFile.exists())
        return Unsigned;
    if (!signatureFile.open(QIODevice::ReadOnly))
        return Error;
    const QByteArray signature = signatureFile.read(signatureSize + 1);
    if (signature.size() != signatureSize)
        return BadSignatureFile;

    const PkeyPtr key = ed25519Key(publicKey);
    if (!key)
        return NoKey;

    // Ed25519 signs in one piece, so the whole file is mapped rather than streamed.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error;
    const qint64 size = file.size();
    const uchar *data = nullptr;
    static const uchar empty = 0;
    if (size > 0) {
        data = file.map(0, size);
        if (!data)
            return Error;
    } else {
        data = &empty;
    }

    MdCtxPtr ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return Error;
    const int verified = EVP_DigestVerify(
        ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
        size_t(signature.size()), data, size_t(size));
    // A refused signature leaves reasons in OpenSSL's queue of this thread; nobody reads them.
    ERR_clear_error();
    if (verified == 1)
        return Valid;
    return verified == 0 ? NotOurSignature : Error;
}
