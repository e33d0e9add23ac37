#include "formsetup.h"

#include <QWidget>

void propagateFormFont(QWidget *form)
{
    const QFont font = form->font();
    for (QWidget *child : form->findChildren<QWidget *>()) {
        if (!child->testAttribute(Qt::WA_SetFont))
            child->setFont(font);
    }
}
