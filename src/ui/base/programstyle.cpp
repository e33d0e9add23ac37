#include "programstyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyleOptionGroupBox>
#include <QWidget>

ProgramStyle::ProgramStyle() = default;

void ProgramStyle::install()
{
    if (!qApp || qobject_cast<ProgramStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new ProgramStyle);
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                   const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_GroupBox || subControl != SC_GroupBoxLabel)
        return rect;
    const auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (!group || group->text.isEmpty())
        return rect;
    // The width the text advances, with the pixel of ink a last glyph may put past it.
    const QFontMetrics &metrics = option->fontMetrics;
    QString text = group->text;
    text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
    const int need = metrics.horizontalAdvance(text) + qMax(0, -metrics.rightBearing(text.back())) + 1;
    if (rect.width() >= need)
        return rect;
    // Grown away from the frame's start side, within the box.
    if (option->direction == Qt::RightToLeft)
        rect.setLeft(qMax(option->rect.left(), rect.right() + 1 - need));
    else
        rect.setRight(qMin(option->rect.right(), rect.left() + need - 1));
    return rect;
}
