#include "dialogresources.h"

#include <QtGlobal>

static void registerDialogResources()
{
    Q_INIT_RESOURCE(lockoradialogs);
}

void initDialogResources()
{
    static const bool done = (registerDialogResources(), true);
    Q_UNUSED(done)
}
