#include "formsetup.h"

#include <QWidget>

static void registerDialogResources()
{
    Q_INIT_RESOURCE(lockoradialogs);
}

void initDialogResources()
{
    static const bool done = (registerDialogResources(), true);
    Q_UNUSED(done)
}

void propagateFormFont(QWidget *form)
{
    const QFont font = form->font();
    for (QWidget *child : form->findChildren<QWidget *>()) {
        if (!child->testAttribute(Qt::WA_SetFont))
            child->setFont(font);
    }
}
