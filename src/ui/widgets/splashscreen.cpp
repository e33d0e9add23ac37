#include "splashscreen.h"

#include <QApplication>
#include <QEvent>

SplashScreen::SplashScreen(const QPixmap &picture)
    : QSplashScreen(picture)
{
    setObjectName(QStringLiteral("splashScreen"));
    qApp->installEventFilter(this);
}

SplashScreen::~SplashScreen()
{
    qApp->removeEventFilter(this);
}

bool SplashScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow() && isVisible()) {
        // Tool tips and menus are no pages; everything else the user sees replaces the picture.
        const Qt::WindowType type = static_cast<QWidget *>(watched)->windowType();
        if (type != Qt::ToolTip && type != Qt::Popup)
            close();
    }
    return QSplashScreen::eventFilter(watched, event);
}
