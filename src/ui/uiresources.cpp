#include "uiresources.h"

#include <QtGlobal>

void ensureUiResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(lockoraui);
        Q_INIT_RESOURCE(licences);
        return true;
    }();
    Q_UNUSED(registered)
}
