#ifndef OPTIONSCONTROLLER_H
#define OPTIONSCONTROLLER_H

#include <QObject>

class MainWindow;

// The options dialog and what it changes in the running window, and the Help menu's About box
// and support page.
class OptionsController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionsController)

public:
    explicit OptionsController(MainWindow *window);

    void showOptions();
    // The dialog's "Restore to default": saving the options clears "DoNotAsk" too.
    void resetConfirmDelete() { m_resetConfirmDelete = true; }
    bool confirmDeleteReset() const { return m_resetConfirmDelete; }
    void showAbout();
    void openSupportPage();

private:
    MainWindow *m_window;
    bool m_resetConfirmDelete = false;
};

#endif // OPTIONSCONTROLLER_H
