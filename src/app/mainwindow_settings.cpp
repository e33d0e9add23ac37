#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "processvalues.h"
#include "vekclock.h"
#include "veklogger.h"
#include "veksettings.h"

#include <QApplication>
#include <QHeaderView>
#include <QTranslator>

namespace {

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

QString MainWindow::languageForLocale(const QString &localeName, const QStringList &languages)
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

void MainWindow::readSettings()
{
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setFileName(settingFilePath);
    if (settings->read() != 0)
        VEKLOG(VEKLogger::Warning) << "settings file cannot be read, using defaults" << settingFilePath;

    VEKLOG(VEKLogger::Info) << "read checkUpdate" << settings->value(key("CheckUpdate"), 0).toInt();

    ui->splitter->restoreState(settings->value(key("splitterSizes"), QByteArray()).toByteArray());
    ui->comp_splitter->restoreState(settings->value(key("comp_splitterSizes"), QByteArray()).toByteArray());
    const QByteArray treeHeader = settings->value(key("treeHeader"), QByteArray()).toByteArray();
    if (!treeHeader.isEmpty())
        ui->treeView->header()->restoreState(treeHeader);
    ui->treeView->setColumnHidden(1, true);
    ui->fsTreeView->header()->restoreState(settings->value(key("comp_treeHeader"), QByteArray()).toByteArray());

    encryptionMethod = settings->value(key("encryptionMethod"), 1).toInt();
    if (!languageFromCommandLine && settings->contains(VEKSettings::fullKey(key("Language"))))
        currentLanguage = settings->value(key("Language")).toString();
    storedPasswordHint = settings->value(key("passwordhint"), QString()).toString();
    doNotShowHowTo = settings->value(key("doNotShowHowTo"), false).toBool();
    MinuteOfTimeOut = settings->value(key("MinuteOfTimeOut"), 10).toInt();
    expiredDate.setLastChangedDate(settings->value(key("LastChangedPasswordDate")).toDateTime());
    expiredDate.setRemindDays(settings->value(key("DayOfChangePasswordRemind"), 0).toInt());

    backupLocation = settings->value(key("BackupLocation"), 0).toInt();
    numberOfBackups = settings->value(key("NumberOfBackups"), 5).toInt();
    retentionBackup = settings->value(key("RetentionBackup"), false).toBool();
    mountType = settings->value(key("MountType"), 0).toInt();
}

void MainWindow::writeSettings()
{
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setFileName(settingFilePath);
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
        VEKLOG(VEKLogger::Error) << "cannot write settings" << settingFilePath;
    readSettings();
}

void MainWindow::setLanguage()
{
    VEKLOG(VEKLogger::Debug) << "setLanguage called with lang" << currentLanguage;
    if (currentLanguage.isEmpty()) {
        currentLanguage = QLocale::system().name();
        VEKLOG(VEKLogger::Debug) << "auto detecting based on" << currentLanguage;
        currentLanguage = languageForLocale(currentLanguage, languageList);
    }
    if (currentLanguage != QLatin1String("en_US")) {
        translatorFile = QStringLiteral("brindlekit_") + currentLanguage + QStringLiteral(".qm");
        VEKLOG(VEKLogger::Debug) << "Install translator" << translatorFile;
        installTranslator(QStringLiteral(":/res/") + translatorFile);
    }

    const QSignalBlocker quiet(ui->cboLanguage);
    ui->cboLanguage->setCurrentIndex(languageList.indexOf(currentLanguage) + 1);
    QApplication::setLayoutDirection(currentLanguage.startsWith(QLatin1String("ar")) ? Qt::RightToLeft
                                                                                     : Qt::LeftToRight);
}

void MainWindow::installTranslator(const QString &path)
{
    translator = new QTranslator(this);
    // A file that does not load leaves an empty translator, which refuses to install below.
    translator->load(path, QString(), QString(), QString());
    if (!QCoreApplication::installTranslator(translator))
        VEKLOG(VEKLogger::Error) << "failed to install translator" << path;
    ui->retranslateUi(this);
}

void MainWindow::on_cboLanguage_currentIndexChanged(int index)
{
    if (index == languageList.indexOf(currentLanguage) + 1)
        return;

    if (currentLanguage != QLatin1String("en_US") && translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    if (index == 0) {
        ui->retranslateUi(this);
        currentLanguage.clear();
        setLanguage();
        return;
    }
    if (languageList.value(index - 1) == QLatin1String("en_US")) {
        VEKLOG(VEKLogger::Debug) << "switching to default language";
        currentLanguage = QStringLiteral("en_US");
        ui->retranslateUi(this);
        // Leaving Arabic must not leave the window right to left.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        return;
    }
    currentLanguage = languageList.value(index - 1);
    setLanguage();
}
