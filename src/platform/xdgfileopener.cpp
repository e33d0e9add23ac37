#include "xdgfileopener.h"

#include <QProcess>
#include <QUrl>

namespace {
const int queryTimeoutMs = 10000;
}

QString XdgFileOpener::query(const QStringList &arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::SeparateChannels);
    tool.start(QStringLiteral("xdg-mime"), arguments, QIODevice::ReadOnly);
    if (!tool.waitForFinished(queryTimeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return QString();
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QString XdgFileOpener::defaultHandler(const QString &absolutePath)
{
    const QString type = query({QStringLiteral("query"), QStringLiteral("filetype"), absolutePath});
    if (type.isEmpty())
        return QString();
    return query({QStringLiteral("query"), QStringLiteral("default"), type});
}

bool XdgFileOpener::open(const QString &absolutePath)
{
    if (defaultHandler(absolutePath).isEmpty())
        return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {absolutePath});
}

bool XdgFileOpener::openUrl(const QUrl &url)
{
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return false;
    if (query({QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + url.scheme()})
            .isEmpty())
        return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}
