#include "iconprovider.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace {

// The size the shell hands out for a large icon.
const int TypeIconSize = 32;

QIcon iconFromTheme(const QMimeType &mime)
{
    if (!mime.isValid())
        return QIcon();
    QIcon icon = QIcon::fromTheme(mime.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(mime.genericIconName());
    return icon;
}

// Renders an icon at its largest size; the number of sizes tells a plain image (1) from
// one with a double-resolution image beside it (2).
QPixmap largestPixmap(const QString &path, int *sizeCount)
{
    const QIcon icon(path);
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (sizeCount)
        *sizeCount = sizes.size();
    if (sizes.isEmpty())
        return QPixmap();
    return icon.pixmap(sizes.last());
}

} // namespace

QFileIconProvider *IconProvider::getInstance()
{
    // Never freed: icons handed out may outlive any owner we could give it.
    static QFileIconProvider *provider = new QFileIconProvider;
    return provider;
}

QIcon IconProvider::getFolderIcon()
{
    return getInstance()->icon(QFileIconProvider::Folder);
}

QString IconProvider::fallbackTypeIcon(const QString &suffix)
{
    static const QStringList codeSuffixes{
        QStringLiteral("c"),    QStringLiteral("cc"),   QStringLiteral("cpp"),  QStringLiteral("cxx"),
        QStringLiteral("h"),    QStringLiteral("hpp"),  QStringLiteral("cs"),   QStringLiteral("java"),
        QStringLiteral("js"),   QStringLiteral("ts"),   QStringLiteral("py"),   QStringLiteral("rb"),
        QStringLiteral("php"),  QStringLiteral("pl"),   QStringLiteral("go"),   QStringLiteral("rs"),
        QStringLiteral("sh"),   QStringLiteral("bat"),  QStringLiteral("ps1"),  QStringLiteral("html"),
        QStringLiteral("htm"),  QStringLiteral("css"),  QStringLiteral("xml"),  QStringLiteral("json"),
        QStringLiteral("sql"),  QStringLiteral("kt"),   QStringLiteral("swift"), QStringLiteral("lua")};
    static const QStringList programSuffixes{QStringLiteral("exe"), QStringLiteral("msi"), QStringLiteral("com"),
                                             QStringLiteral("dll"), QStringLiteral("so"), QStringLiteral("bin"),
                                             QStringLiteral("appimage"), QStringLiteral("apk")};
    static QMimeDatabase mimeDb;
    const QString lower = suffix.toLower();
    const QMimeType mime = mimeDb.mimeTypeForFile(QStringLiteral("foo.") + lower, QMimeDatabase::MatchExtension);
    const QString name = mime.name();
    const QString generic = mime.genericIconName();
    QString kind = QStringLiteral("document");
    if (codeSuffixes.contains(lower))
        kind = QStringLiteral("code");
    else if (programSuffixes.contains(lower) || generic == QLatin1String("application-x-executable"))
        kind = QStringLiteral("program");
    else if (name == QLatin1String("application/pdf"))
        kind = QStringLiteral("pdf");
    else if (name.startsWith(QLatin1String("image/")))
        kind = QStringLiteral("image");
    else if (name.startsWith(QLatin1String("audio/")))
        kind = QStringLiteral("audio");
    else if (name.startsWith(QLatin1String("video/")))
        kind = QStringLiteral("video");
    else if (generic == QLatin1String("x-office-spreadsheet") || name == QLatin1String("text/csv"))
        kind = QStringLiteral("spreadsheet");
    else if (generic == QLatin1String("x-office-presentation"))
        kind = QStringLiteral("presentation");
    else if (generic == QLatin1String("package-x-generic"))
        kind = QStringLiteral("archive");
    else if (generic == QLatin1String("text-x-script"))
        kind = QStringLiteral("code");
    else if (name.startsWith(QLatin1String("text/")))
        kind = QStringLiteral("text");
    return QStringLiteral(":/res/type_%1.png").arg(kind);
}

QPixmap IconProvider::typeIconForSuffix(const QString &suffix)
{
    static QMimeDatabase mimeDb;
    const QIcon icon = iconFromTheme(mimeDb.mimeTypeForFile(QStringLiteral("foo.") + suffix,
                                                            QMimeDatabase::MatchExtension));
    // Without an icon theme the style's file icon would be one blank page for every type.
    if (icon.isNull())
        return QIcon(fallbackTypeIcon(suffix)).pixmap(TypeIconSize, TypeIconSize);
    return icon.pixmap(TypeIconSize, TypeIconSize);
}

QIcon IconProvider::getFileIcon(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();

    // A program or a suffix-less file that really exists here shows its own icon.
    if ((suffix.isEmpty() || suffix == QLatin1String("exe")) && info.exists())
        return getInstance()->icon(info);

    QPixmap pixmap;
    if (QPixmapCache::find(suffix, &pixmap))
        return QIcon(pixmap);

    pixmap = typeIconForSuffix(suffix);
    if (pixmap.isNull())
        return getInstance()->icon(info); // not cached: the next request tries again
    QPixmapCache::insert(suffix, pixmap);
    return QIcon(pixmap);
}

QPixmap IconProvider::loadPixmap(const QString &path)
{
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;

    int sizeCount = 0;
    pixmap = largestPixmap(path, &sizeCount);
    if (pixmap.isNull())
        return pixmap;
    pixmap.setDevicePixelRatio(sizeCount);
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QPixmap IconProvider::getMirroredPixmap(const QString &path, bool mirror)
{
    const QString key = path + QLatin1Char('M') + (mirror ? QLatin1Char('1') : QLatin1Char('0'));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    const QImage image(path);
    if (image.isNull())
        return QPixmap();
    pixmap = QPixmap::fromImage(image.mirrored(mirror, false));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon IconProvider::getOverlayIcon(const QString &basePath, const QString &overlayPath, quint32 count)
{
    const QString key = basePath + QLatin1Char('_') + overlayPath + QLatin1Char('_')
        + QString::number(count);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return QIcon(pixmap);

    const QPixmap base(basePath);
    const QPixmap overlay(overlayPath);
    if (base.isNull())
        return QIcon();

    QImage canvas(base.size(), QImage::Format_ARGB32);
    canvas.fill(0);
    {
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, base);
        if (!overlay.isNull())
            painter.drawPixmap(base.width() - overlay.width(), base.height() - overlay.height(), overlay);
    }
    pixmap = QPixmap::fromImage(canvas);
    QPixmapCache::insert(key, pixmap);
    return QIcon(pixmap);
}

QString IconProvider::badgeText(quint32 count)
{
    return count < 1000 ? QString::number(count) : QStringLiteral("999+");
}

QIcon IconProvider::getBadgeIcon(const QString &path, quint32 count)
{
    const QString text = badgeText(count);
    const QString key = path + QLatin1Char('#') + text;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return QIcon(pixmap);

    int sizeCount = 0;
    const QPixmap base = largestPixmap(path, &sizeCount);
    if (base.isNull())
        return QIcon();

    QImage canvas(base.size(), QImage::Format_ARGB32);
    canvas.fill(0);
    {
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, base);
        drawBadge(painter, canvas.width(), text, 6.2, sizeCount);
    }
    pixmap = QPixmap::fromImage(canvas);
    QPixmapCache::insert(key, pixmap);
    return QIcon(pixmap);
}

void IconProvider::drawBadge(QPainter &painter, int canvasWidth, const QString &text, double factor,
                             int sizeCount)
{
    QFont font(QStringLiteral("Arial"));
    font.setWeight(QFont::Bold);
    // A double-resolution base gets a font twice as large, so the badge looks the same.
    font.setPointSize(qMax(1, static_cast<int>(factor * sizeCount)));
    painter.setFont(font);

    const QRect textRect = painter.boundingRect(QRect(), 0, text);
    const int tw = textRect.width();
    const int th = textRect.height();
    const int top = textRect.top();

    QPainterPath path;
    path.addRoundedRect(QRectF(canvasWidth - tw - 12, top, tw + 8, th), 7, 7, Qt::AbsoluteSize);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, QBrush(Qt::red));
    painter.setPen(QPen(Qt::red));
    painter.drawPath(path);

    painter.setPen(QPen(Qt::white));
    painter.drawText(QRect(canvasWidth - tw - 8, top, tw, th), 0, text);
}
