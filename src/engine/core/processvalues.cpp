#include "processvalues.h"

#include "vekkey.h"

QString mountPoint;
QString programDriveRoot;
QString currentLanguage;
QString backupPath;
int backupLocation = 0;
int numberOfBackups = 0;
bool retentionBackup = false;
int mountType = 0;

QByteArray keySalt;
int keyIterations = VEKKey::DefaultIterations;

QString tempCopiesPath;

QString updateUrl;
QString updateReleaseNote;
QString updateVersion;

const QStringList languageCodes{
    QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("es_ES"),
    QStringLiteral("fr_FR"), QStringLiteral("it_IT"), QStringLiteral("ja_JP"),
    QStringLiteral("ko_KR"), QStringLiteral("pt_PT"), QStringLiteral("tk_TK"),
    QStringLiteral("zh_CN"), QStringLiteral("zh_TW"), QStringLiteral("ar_AR")};

const QStringList languageNames{
    QStringLiteral("Deutsch"),
    QStringLiteral("English"),
    QStringLiteral("Español"),
    QStringLiteral("Français"),
    QStringLiteral("Italiano"),
    QStringLiteral("日本語"),
    QStringLiteral("한국어"),
    QStringLiteral("Português"),
    QStringLiteral("Türkçe"),
    QStringLiteral("简体中文版"),
    QStringLiteral("繁體中文版"),
    QStringLiteral("الْعَرَبيّة")};

QRecursiveMutex dragOutMutex;
QMutex syncProgressMutex;

int currentCipherType = 1;

namespace {
bool sessionKeyIsSet = false;
}

bool sessionKeySet()
{
    return sessionKeyIsSet;
}

void markSessionKeySet(bool set)
{
    sessionKeyIsSet = set;
}

VEKKey &sessionKey()
{
    static VEKKey key; // random material; a failing generator ends the process
    return key;
}
