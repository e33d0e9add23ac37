#ifndef SPLASHSCREEN_H
#define SPLASHSCREEN_H

#include <QSplashScreen>

// The start-up picture. It goes as soon as any other window of the program shows (a first-start
// page, a message, the main window), so it never stands behind something the user must answer.
class SplashScreen final : public QSplashScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplashScreen)

public:
    explicit SplashScreen(const QPixmap &picture);
    ~SplashScreen() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif // SPLASHSCREEN_H
