#ifndef UPDATESERVER_H
#define UPDATESERVER_H

#include <QUrl>

// The server this build asks for new versions: the build setting LOCKORA_UPDATE_SERVER_URL,
// empty when the build has no update service.
class UpdateServer
{
public:
    static QUrl address();
};

#endif // UPDATESERVER_H
