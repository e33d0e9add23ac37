#ifndef DRIVEFIXTURE_H
#define DRIVEFIXTURE_H

#include "mainwindow.h"
#include "veksettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A drive folder for the main window: the program file lies in it (on no USB drive, so the
// drive is that folder; the fixture moves the working folder there too, as ./run.sh starts it),
// with an empty sysfs tree, a mount table of its own and a private parent for the run's
// temporary folder.
class DriveFixture
{
public:
    DriveFixture()
        : m_oldCurrent(QDir::currentPath())
    {
        QDir(root()).mkpath(QStringLiteral("sys"));
        QFile program(root() + QStringLiteral("/lockora"));
        program.open(QIODevice::WriteOnly);
        writeMountTable("22 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n");
        QDir::setCurrent(root());
    }

    ~DriveFixture() { QDir::setCurrent(m_oldCurrent); }

    QString root() const { return m_dir.path(); }
    QString settingsFolder() const { return root() + QStringLiteral("/Lockora Settings"); }
    QString configPath() const { return settingsFolder() + QStringLiteral("/config.dat"); }
    QString mountTable() const { return root() + QStringLiteral("/mountinfo"); }

    void writeMountTable(const QByteArray &text) const
    {
        QFile table(mountTable());
        table.open(QIODevice::WriteOnly | QIODevice::Truncate);
        table.write(text);
    }

    // A drive that was set up before: the settings file exists.
    void setUp(const QMap<QString, QVariant> &values = {}) const
    {
        QDir(root()).mkpath(settingsFolder());
        VEKSettings settings;
        settings.setFileName(configPath());
        settings.setValue(QStringLiteral("MinuteOfTimeOut"), 10);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.write();
    }

    MainWindow::StartupEnvironment environment(const QStringList &switches = {}) const
    {
        MainWindow::StartupEnvironment env;
        env.programFilePath = root() + QStringLiteral("/lockora");
        env.arguments = QStringList{env.programFilePath} + switches;
        env.sysfsRoot = root() + QStringLiteral("/sys");
        env.mountInfoPath = mountTable();
        env.tempBase = root() + QStringLiteral("/run/Lockora");
        return env;
    }

private:
    QTemporaryDir m_dir;
    QString m_oldCurrent;
};

#endif // DRIVEFIXTURE_H
