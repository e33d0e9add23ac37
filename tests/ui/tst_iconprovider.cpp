#include "iconprovider.h"
#include "uiresources.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QtTest>

class TestIconProvider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileIconIsLookedUpOncePerSuffix();
    void existingProgramShowsItsOwnIcon();
    void nameWithoutSuffixIsCachedUnderEmptyKey();
    void badgeText_data();
    void badgeText();
    void badgeIsDrawnTopRightAndCached();
    void overlaySitsInLowerRightCorner();
    void mirroredPixmap();
    void loadPixmapOfPlainImage();
    void missingImagesGiveNullResults();
    void ownTypeIconsWithoutATheme_data();
    void ownTypeIconsWithoutATheme();

private:
    QString writeImage(const QString &name, const QSize &size, QColor left, QColor right);
    static QPixmap marker();

    QTemporaryDir m_dir;
};

void TestIconProvider::init()
{
    QVERIFY(m_dir.isValid());
    QPixmapCache::clear();
}

QString TestIconProvider::writeImage(const QString &name, const QSize &size, QColor left, QColor right)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, x < size.width() / 2 ? left : right);
    const QString path = m_dir.filePath(name);
    if (!image.save(path))
        return QString();
    return path;
}

// A pixmap no icon theme would produce, so a cache hit can be told from a lookup.
QPixmap TestIconProvider::marker()
{
    QPixmap pixmap(7, 5);
    pixmap.fill(QColor(1, 2, 3));
    return pixmap;
}

void TestIconProvider::fileIconIsLookedUpOncePerSuffix()
{
    QVERIFY(!IconProvider::getFileIcon(QStringLiteral("a.txt")).isNull());
    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral("txt"), &cached));
    QVERIFY(!cached.isNull());

    // b.txt must come from the cache entry of a.txt, c.TXT must not.
    QPixmapCache::insert(QStringLiteral("txt"), marker());
    QCOMPARE(IconProvider::getFileIcon(QStringLiteral("b.txt")).availableSizes().value(0), QSize(7, 5));
    const QIcon upper = IconProvider::getFileIcon(QStringLiteral("c.TXT"));
    QVERIFY(!upper.isNull());
    QVERIFY(upper.availableSizes().value(0) != QSize(7, 5));
    QVERIFY(QPixmapCache::find(QStringLiteral("TXT"), &cached));
}

void TestIconProvider::existingProgramShowsItsOwnIcon()
{
    const QString oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QPixmapCache::insert(QStringLiteral("exe"), marker());

    QFile program(m_dir.filePath(QStringLiteral("setup.exe")));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.close();
    const QIcon own = IconProvider::getFileIcon(QStringLiteral("setup.exe"));
    QVERIFY(!own.isNull());
    QVERIFY(own.availableSizes().value(0) != QSize(7, 5));

    QVERIFY(program.remove());
    const QIcon generic = IconProvider::getFileIcon(QStringLiteral("setup.exe"));
    QVERIFY(QDir::setCurrent(oldCwd));
    QCOMPARE(generic.availableSizes().value(0), QSize(7, 5));
}

void TestIconProvider::nameWithoutSuffixIsCachedUnderEmptyKey()
{
    QVERIFY(!IconProvider::getFileIcon(QStringLiteral("no-such-file-here")).isNull());
    QPixmap cached;
    QVERIFY(QPixmapCache::find(QString(), &cached));
    QVERIFY(!cached.isNull());
}

void TestIconProvider::badgeText_data()
{
    QTest::addColumn<quint32>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0u << "0";
    QTest::newRow("999") << 999u << "999";
    QTest::newRow("1000") << 1000u << "999+";
    QTest::newRow("max") << 0xffffffffu << "999+";
}

void TestIconProvider::badgeText()
{
    QFETCH(quint32, count);
    QFETCH(QString, text);
    QCOMPARE(IconProvider::badgeText(count), text);
}

void TestIconProvider::badgeIsDrawnTopRightAndCached()
{
    const QString path = writeImage(QStringLiteral("refresh.png"), QSize(64, 64), Qt::blue, Qt::blue);
    QVERIFY(!path.isEmpty());

    const QIcon icon = IconProvider::getBadgeIcon(path, 1000);
    QVERIFY(!icon.isNull());
    QPixmap cached;
    QVERIFY(QPixmapCache::find(path + QStringLiteral("#999+"), &cached));
    // Every count from 1000 on shares the "999+" entry.
    QCOMPARE(IconProvider::getBadgeIcon(path, 5000).pixmap(64, 64).cacheKey(),
             icon.pixmap(64, 64).cacheKey());

    const QImage image = cached.toImage();
    QCOMPARE(image.size(), QSize(64, 64));
    int redTopRight = 0;
    int redBottomLeft = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool red = c.red() > 200 && c.green() < 60 && c.blue() < 60;
            if (red && x >= 32 && y < 32)
                ++redTopRight;
            if (red && x < 16 && y >= 48)
                ++redBottomLeft;
        }
    }
    QVERIFY(redTopRight > 20);
    QCOMPARE(redBottomLeft, 0);
    QCOMPARE(image.pixelColor(2, 62), QColor(Qt::blue));
}

void TestIconProvider::overlaySitsInLowerRightCorner()
{
    const QString base = writeImage(QStringLiteral("vault.png"), QSize(32, 32), Qt::blue, Qt::blue);
    const QString overlay = writeImage(QStringLiteral("usb.png"), QSize(8, 8), Qt::green, Qt::green);
    const QIcon icon = IconProvider::getOverlayIcon(base, overlay, 0);
    QPixmap cached;
    QVERIFY(QPixmapCache::find(base + QLatin1Char('_') + overlay + QStringLiteral("_0"), &cached));
    const QImage image = cached.toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(image.pixelColor(31, 31), QColor(Qt::green));
    QCOMPARE(image.pixelColor(24, 24), QColor(Qt::green));
    QCOMPARE(image.pixelColor(23, 31), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(icon.pixmap(32, 32).toImage().pixelColor(31, 31), QColor(Qt::green));
}

void TestIconProvider::mirroredPixmap()
{
    const QString path = writeImage(QStringLiteral("mark.png"), QSize(10, 4), Qt::red, Qt::blue);
    const QImage plain = IconProvider::getMirroredPixmap(path, false).toImage();
    const QImage mirrored = IconProvider::getMirroredPixmap(path, true).toImage();
    QCOMPARE(plain.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(mirrored.pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(mirrored.pixelColor(9, 3), QColor(Qt::red));
    QPixmap cached;
    QVERIFY(QPixmapCache::find(path + QStringLiteral("M1"), &cached));
    QVERIFY(QPixmapCache::find(path + QStringLiteral("M0"), &cached));
}

void TestIconProvider::loadPixmapOfPlainImage()
{
    const QString path = writeImage(QStringLiteral("logo.png"), QSize(48, 24), Qt::red, Qt::red);
    const QPixmap pixmap = IconProvider::loadPixmap(path);
    QCOMPARE(pixmap.size(), QSize(48, 24));
    QCOMPARE(pixmap.devicePixelRatio(), 1.0);
    QPixmap cached;
    QVERIFY(QPixmapCache::find(path, &cached));
    QCOMPARE(cached.cacheKey(), pixmap.cacheKey());
}

void TestIconProvider::missingImagesGiveNullResults()
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.png"));
    QVERIFY(IconProvider::loadPixmap(missing).isNull());
    QVERIFY(IconProvider::getBadgeIcon(missing, 3).isNull());
    QVERIFY(IconProvider::getMirroredPixmap(missing, true).isNull());
    QPixmap cached;
    QVERIFY(!QPixmapCache::find(missing, &cached));
    QVERIFY(!QPixmapCache::find(missing + QStringLiteral("#3"), &cached));
}

void TestIconProvider::ownTypeIconsWithoutATheme_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("kind");
    for (const auto &row : QList<QPair<const char *, const char *>>{
             {"docx", "document"}, {"odt", "document"}, {"txt", "text"}, {"md", "text"},
             {"jpg", "image"}, {"PNG", "image"}, {"mp3", "audio"}, {"flac", "audio"},
             {"mp4", "video"}, {"mkv", "video"}, {"zip", "archive"}, {"7z", "archive"},
             {"pdf", "pdf"}, {"xlsx", "spreadsheet"}, {"ods", "spreadsheet"}, {"csv", "spreadsheet"},
             {"pptx", "presentation"}, {"odp", "presentation"}, {"cpp", "code"}, {"py", "code"},
             {"exe", "program"}, {"AppImage", "program"}, {"unknownthing", "document"}, {"", "document"}})
        QTest::newRow(row.first) << QString(row.first) << QString(row.second);
}

void TestIconProvider::ownTypeIconsWithoutATheme()
{
    QFETCH(QString, suffix);
    QFETCH(QString, kind);
    ensureUiResources();
    const QString resource = ":/res/type_" + kind + ".png";
    QCOMPARE(IconProvider::fallbackTypeIcon(suffix), resource);
    const QImage own(resource);
    QCOMPARE(own.size(), QSize(32, 32));

    // A desktop without an icon theme shows our icon of the type, not a blank page.
    const QString theme = QIcon::themeName();
    QIcon::setThemeName("lockora-no-such-theme");
    const QImage shown = IconProvider::getFileIcon("report." + suffix).pixmap(32, 32).toImage();
    QIcon::setThemeName(theme);
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), own.convertToFormat(QImage::Format_ARGB32));
    // The kinds look different from each other.
    if (kind != "document")
        QVERIFY(own != QImage(":/res/type_document.png"));
}

QTEST_MAIN(TestIconProvider)
#include "tst_iconprovider.moc"
