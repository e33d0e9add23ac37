#ifndef PROGRAMSTYLE_H
#define PROGRAMSTYLE_H

#include <QProxyStyle>

// The platform's own style, with one mend: a group box's title gets the room its text takes.
// Fusion sizes the title from the ink of its glyphs, which for fallback fonts (Japanese,
// Chinese) is narrower than what the text draws, and then clips the text to that rectangle.
class ProgramStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgramStyle)

public:
    ProgramStyle();
    // Makes it the application's style; once per application, later calls do nothing.
    static void install();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget) const override;
};

#endif // PROGRAMSTYLE_H
