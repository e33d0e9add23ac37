#ifndef ASKEDBOXES_H
#define ASKEDBOXES_H

#include "vekmessagebox.h"

#include <QStringList>

// The texts of the message boxes run since the last look, in order; the list is emptied.
inline QStringList askedTexts()
{
    QStringList texts;
    for (const VEKMessageBox::Asked &asked : VEKMessageBox::takeAsked())
        texts << asked.text;
    return texts;
}

#endif // ASKEDBOXES_H
