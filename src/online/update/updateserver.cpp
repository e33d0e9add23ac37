#include "updateserver.h"

#include "productlinks.h"

// Alone in its file: a build that asks a server of its own (the start-up test's, on this
// machine) links its own copy of this file, given the address, in place of the library's.
QUrl UpdateServer::address()
{
#ifdef LOCKORA_UPDATE_SERVER_URL
    return QUrl(QStringLiteral(LOCKORA_UPDATE_SERVER_URL));
#else
    return QUrl(QString::fromUtf8(ProductLinks::updateServerUrl));
#endif
}
