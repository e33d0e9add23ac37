#ifndef VIEWHELPERS_H
#define VIEWHELPERS_H

#include <QFont>
#include <QList>
#include <QModelIndexList>
#include <QPoint>
#include <QRect>
#include <QString>

class QAbstractItemView;
class QKeyEvent;
class QMouseEvent;
class VEKItem;

// What the item views of the main window share.

// The hint of an empty vault view and the watermark image, painted over the view's content.
void paintViewWatermark(QAbstractItemView *view);

// The hint an empty vault view writes on its viewport: its text (empty when it writes none),
// font, and the rectangle and alignment flags it is drawn with.
struct ViewHint
{
    QString text;
    QFont font;
    QRect rect;
    int flags = 0;
};
ViewHint viewHint(const QAbstractItemView *view);

// After the base class took a press: a left press on empty space (hit has no row) clears the
// selection and leaves nothing current when clearOnEmpty is set; every other press reports
// clicked with the current index. A left press is kept in pressPos.
void afterViewPress(QAbstractItemView *view, QMouseEvent *event, const QModelIndex &hit, bool clearOnEmpty,
                    QPoint &pressPos);

// After the base class took a key: Return opens the current item like a double click (the
// keypad's Enter does not).
void afterViewKey(QAbstractItemView *view, QKeyEvent *event);

// The vault items behind the column-0 indexes, in the given order, without nulls.
QList<VEKItem *> itemsOfIndexes(const QModelIndexList &indexes);

// Makes the row whose first column shows this name the view's only selection and its current
// row, scrolled into sight (a folder just made, say); false when no row has that name.
bool selectRowNamed(QAbstractItemView *view, const QString &name);

#endif // VIEWHELPERS_H
