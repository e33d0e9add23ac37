#include "settingscontroller.h"

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "processvalues.h"
#include "vekclock.h"
#include "veklogger.h"
#include "veksettings.h"

#include <QApplication>
#include <QLocale>
#include <QHeaderView>
#include <QTranslator>

namespace {

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

SettingsController::SettingsController(MainWindow *window)
    : QObject(window)
    , m_window(window)
    , ui(window->ui)
{
}

QString SettingsController::languageForLocale(const QString &localeName, const QStringList &languages)
{
    // System locales that stand for a language of the list under another name.
    static const QHash<QString, QString> aliases{
        {QStringLiteral("zh_SG"), QStringLiteral("zh_CN")}, {QStringLiteral("zh_HK"), QStringLiteral("zh_TW")},
        {QStringLiteral("zh_MO"), QStringLiteral("zh_TW")}, {QStringLiteral("pt_BR"), QStringLiteral("pt_PT")},
        {QStringLiteral("ko_KO"), QStringLiteral("ko_KR")}, {QStringLiteral("se_SE"), QStringLiteral("sv_SE")}};
    QString code = aliases.value(localeName, localeName);
    VEKLOG(VEKLogger::Debug) << "auto detect using" << code;
    if (code.startsWith(QLatin1String("ar")))
        code = QStringLiteral("ar_AR");
    return languages.contains(code) ? code : QStringLiteral("en_US");
}

void SettingsController::readSettings()
{
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setFileName(m_window->settingFilePath);
    if (settings->read() != 0)
        VEKLOG(VEKLogger::Warning) << "settings file cannot be read, using defaults" << m_window->settingFilePath;

    VEKLOG(VEKLogger::Info) << "read checkUpdate" << settings->value(key("CheckUpdate"), 0).toInt();

    ui->splitter->restoreState(settings->value(key("splitterSizes"), QByteArray()).toByteArray());
    ui->comp_splitter->restoreState(settings->value(key("comp_splitterSizes"), QByteArray()).toByteArray());
    const QByteArray treeHeader = settings->value(key("treeHeader"), QByteArray()).toByteArray();
    if (!treeHeader.isEmpty())
        ui->treeView->header()->restoreState(treeHeader);
    ui->treeView->setColumnHidden(1, true);
    ui->fsTreeView->header()->restoreState(settings->value(key("comp_treeHeader"), QByteArray()).toByteArray());

    m_window->encryptionMethod = settings->value(key("encryptionMethod"), 1).toInt();
    if (!m_window->languageFromCommandLine && settings->contains(VEKSettings::fullKey(key("Language"))))
        currentLanguage = settings->value(key("Language")).toString();
    m_window->storedPasswordHint = settings->value(key("passwordhint"), QString()).toString();
    m_window->doNotShowHowTo = settings->value(key("doNotShowHowTo"), false).toBool();
    m_window->MinuteOfTimeOut = settings->value(key("MinuteOfTimeOut"), 10).toInt();
    m_window->expiredDate.setLastChangedDate(settings->value(key("LastChangedPasswordDate")).toDateTime());
    m_window->expiredDate.setRemindDays(settings->value(key("DayOfChangePasswordRemind"), 0).toInt());

    backupLocation = settings->value(key("BackupLocation"), 0).toInt();
    numberOfBackups = settings->value(key("NumberOfBackups"), 5).toInt();
    retentionBackup = settings->value(key("RetentionBackup"), false).toBool();
    mountType = settings->value(key("MountType"), 0).toInt();
}

void SettingsController::writeSettings()
{
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setFileName(m_window->settingFilePath);
    settings->setValue(key("splitterSizes"), ui->splitter->saveState());
    settings->setValue(key("comp_splitterSizes"), ui->comp_splitter->saveState());
    settings->setValue(key("treeHeader"), ui->treeView->header()->saveState());
    settings->setValue(key("comp_treeHeader"), ui->fsTreeView->header()->saveState());

    const int checkUpdate = settings->value(key("CheckUpdate"), 0).toInt();
    VEKLOG(VEKLogger::Info) << "wrinting checkUpdate" << checkUpdate;
    if (checkUpdate == 0) {
        settings->setValue(key("DateCheckUpdate"), VEKClock::today());
        settings->setValue(key("CheckUpdate"), 1);
        VEKLOG(VEKLogger::Info) << "reset update to 1";
    }
    if (settings->isChanged() && settings->write() != 0)
        VEKLOG(VEKLogger::Error) << "cannot write settings" << m_window->settingFilePath;
    readSettings();
}

void SettingsController::setLanguage()
{
    VEKLOG(VEKLogger::Debug) << "setLanguage called with lang" << currentLanguage;
    if (currentLanguage.isEmpty()) {
        currentLanguage = QLocale::system().name();
        VEKLOG(VEKLogger::Debug) << "auto detecting based on" << currentLanguage;
        currentLanguage = languageForLocale(currentLanguage, m_window->languageList);
    }
    if (currentLanguage != QLatin1String("en_US"))
        installLanguage(currentLanguage);

    const QSignalBlocker quiet(ui->cboLanguage);
    ui->cboLanguage->setCurrentIndex(m_window->languageList.indexOf(currentLanguage) + 1);
    followLanguage(currentLanguage);
}

void SettingsController::followLanguage(const QString &code)
{
    QApplication::setLayoutDirection(code.startsWith(QLatin1String("ar")) ? Qt::RightToLeft : Qt::LeftToRight);
    QLocale locale(code);
    // A code Qt does not know shows English texts: English dates go with them.
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // Widgets made later take the default; the window hands it to the widgets it has.
    QLocale::setDefault(locale);
    m_window->setLocale(locale);
}

void SettingsController::installLanguage(const QString &code)
{
    m_translatorFile = QStringLiteral("brindlekit_") + code + QStringLiteral(".qm");
    VEKLOG(VEKLogger::Debug) << "Install translator" << m_translatorFile;
    installTranslator(QStringLiteral(":/res/") + m_translatorFile);
}

void SettingsController::installTranslator(const QString &path)
{
    m_translator = new QTranslator(this);
    // A file that does not load leaves an empty translator, which refuses to install below.
    m_translator->load(path, QString(), QString(), QString());
    if (!QCoreApplication::installTranslator(m_translator))
        VEKLOG(VEKLogger::Error) << "failed to install translator" << path;
    ui->retranslateUi(m_window);
}

void SettingsController::languageChosen(int index)
{
    if (index == m_window->languageList.indexOf(currentLanguage) + 1)
        return;

    if (currentLanguage != QLatin1String("en_US") && m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    if (index == 0) {
        ui->retranslateUi(m_window);
        currentLanguage.clear();
        setLanguage();
        return;
    }
    if (m_window->languageList.value(index - 1) == QLatin1String("en_US")) {
        VEKLOG(VEKLogger::Debug) << "switching to default language";
        currentLanguage = QStringLiteral("en_US");
        ui->retranslateUi(m_window);
        // Leaving Arabic must not leave the window right to left.
        followLanguage(currentLanguage);
        return;
    }
    currentLanguage = m_window->languageList.value(index - 1);
    setLanguage();
}
