#ifndef SETTINGSCONTROLLER_H
#define SETTINGSCONTROLLER_H

#include <QObject>
#include <QString>
#include <QStringList>

class MainWindow;
class QTranslator;

namespace Ui {
class MainWindowClass;
}

// The window's preferences in the drive's settings file (read at start-up, the layout written
// back at shut-down) and the language of the user interface: chosen, loaded and switched.
class SettingsController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsController)

public:
    explicit SettingsController(MainWindow *window);

    void readSettings();
    void writeSettings();
    // The language in currentLanguage (the system's when none is chosen) installed and shown.
    void setLanguage();
    // The translation of that language code installed.
    void installLanguage(const QString &code);
    void installTranslator(const QString &path);
    // The language box's choice: 0 the system's language.
    void languageChosen(int index);
    // The window's direction and its locale (dates, numbers in the views and dialogs) follow
    // the language code.
    void followLanguage(const QString &code);
    static QString languageForLocale(const QString &localeName, const QStringList &languages);

private:
    MainWindow *m_window;
    Ui::MainWindowClass *ui;
    QTranslator *m_translator = nullptr;
    QString m_translatorFile;
};

#endif // SETTINGSCONTROLLER_H
