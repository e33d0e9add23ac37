#include "uiresources.h"

#include <QtGlobal>

void ensureUiResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(lockoraui);
        return true;
    }();
    Q_UNUSED(registered)
}
