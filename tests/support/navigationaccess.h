#ifndef NAVIGATIONACCESS_H
#define NAVIGATIONACCESS_H

#include "diskspace.h"
#include "containerrefreshcontroller.h"
#include "mainwindow.h"
#include "navigationcontroller.h"

#include <QAction>
#include <QStackedWidget>

#include <memory>

// What the navigation tests read and set inside the window.
struct NavigationTestAccess
{
    // The window as an unlock leaves it: the vault page shown, the vaults open, the view
    // commands enabled, the Tools menu with the commands of open vaults.
    static void openVaultPage(MainWindow &window)
    {
        window.vaultsOpen = true;
        window.rebuildToolsMenu();
        window.setLockVisible(true);
        window.findChild<QStackedWidget *>(QStringLiteral("centralStackedWidget"))->setCurrentIndex(1);
        for (const char *name : {"actionDetails", "actionList", "actionThumbnail"})
            window.findChild<QAction *>(QLatin1String(name))->setEnabled(true);
        window.findChild<QWidget *>(QStringLiteral("qSearchLed"))->setEnabled(true);
    }

    static QStringList history(const MainWindow &window) { return window.navigation()->history(); }
    static int historyPosition(const MainWindow &window) { return window.navigation()->historyPosition(); }

    // No search-index rebuild runs or waits.
    static bool searchRebuildIdle(const MainWindow &window)
    {
        return !window.searchRebuildQueued && (!window.searchRebuild || window.searchRebuild->isFinished());
    }

    static void setDiskSpace(MainWindow &window, std::unique_ptr<DiskSpace> disk)
    {
        window.containerRefresh()->setDiskSpace(std::move(disk));
    }
};

// A disk of fixed size.
class FixedDiskSpace : public DiskSpace
{
public:
    FixedDiskSpace(quint64 freeBytes, quint64 totalBytes, bool known = true)
        : m_free(freeBytes)
        , m_total(totalBytes)
        , m_known(known)
    {
    }
    bool freeBytes(const QString &, quint64 &bytes) const override
    {
        bytes = m_free;
        return m_known;
    }
    bool totalBytes(const QString &, quint64 &bytes) const override
    {
        bytes = m_total;
        return m_known;
    }

private:
    quint64 m_free;
    quint64 m_total;
    bool m_known;
};

#endif // NAVIGATIONACCESS_H
