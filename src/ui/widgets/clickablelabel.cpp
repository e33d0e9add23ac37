#include "clickablelabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit labelClicked();
}
