#ifndef SIGNATURECHECK_H
#define SIGNATURECHECK_H

#include <QByteArray>
#include <QString>

// Checks downloaded code against a detached Ed25519 signature: the 64 signature bytes lie
// beside the file in path + ".sig" and cover the whole file.
class SignatureCheck
{
public:
    enum Result {
        Valid,            // signed by the given key, file unchanged
        FileMissing,
        Unsigned,         // no signature file
        BadSignatureFile, // a signature file that is not 64 bytes
        NotOurSignature,  // changed file or another key: Ed25519 cannot tell them apart
        NoKey,            // the key is missing or not an Ed25519 public key
        Error,            // the file could not be read or OpenSSL failed
    };

    static QString signaturePathFor(const QString &path);

    // publicKey is DER (SubjectPublicKeyInfo).
    static Result verifyFile(const QString &path, const QByteArray &publicKey);
    // Against the key the program was built with.
    static Result verifyFile(const QString &path);
};

#endif // SIGNATURECHECK_H
