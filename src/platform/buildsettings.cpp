#include "buildsettings.h"

#ifndef LOCKORA_BRAND_VENDOR_ID
#error "LOCKORA_BRAND_VENDOR_ID must come from the build"
#endif
#ifndef LOCKORA_SPECIAL_PRODUCT_ID
#error "LOCKORA_SPECIAL_PRODUCT_ID must come from the build"
#endif
#ifndef LOCKORA_SIGNING_PUBLIC_KEY
#error "LOCKORA_SIGNING_PUBLIC_KEY must come from the build"
#endif

QString BuildSettings::brandVendorId()
{
    return QStringLiteral(LOCKORA_BRAND_VENDOR_ID);
}

QString BuildSettings::specialProductId()
{
    return QStringLiteral(LOCKORA_SPECIAL_PRODUCT_ID);
}

QByteArray BuildSettings::signingPublicKey()
{
    return QByteArray::fromBase64(QByteArrayLiteral(LOCKORA_SIGNING_PUBLIC_KEY));
}
