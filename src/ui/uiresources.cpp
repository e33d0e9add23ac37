#include "uiresources.h"

#include <QtGlobal>

void UiResources::init()
{
    Q_INIT_RESOURCE(lockoraui);
}
