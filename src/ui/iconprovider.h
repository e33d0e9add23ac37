#ifndef ICONPROVIDER_H
#define ICONPROVIDER_H

#include <QIcon>
#include <QPixmap>
#include <QString>

class QFileIconProvider;
class QPainter;

// File-type icons, composed vault icons, count badges and cached pixmaps for the views.
// Vault files are not files on disk, so their icons come from the name's suffix alone.
// Composed pixmaps are drawn once and kept in the process-wide QPixmapCache; an entry may
// be evicted at any time and is then drawn again. GUI thread only.
class IconProvider
{
public:
    // The shared provider, made on first use and kept for the life of the process.
    static QFileIconProvider *getInstance();

    static QIcon getFolderIcon();
    static QIcon getFileIcon(const QString &fileName);
    static QPixmap loadPixmap(const QString &path);
    static QPixmap getMirroredPixmap(const QString &path, bool mirror);
    static QIcon getOverlayIcon(const QString &basePath, const QString &overlayPath, quint32 count);
    static QIcon getBadgeIcon(const QString &path, quint32 count);

    // The text a badge shows for a count.
    static QString badgeText(quint32 count);
    // Our own icon for files of this suffix, used where the desktop's icon theme has none:
    // ":/res/type_<kind>.png", kind one of document, text, image, audio, video, archive, pdf,
    // spreadsheet, presentation, code, program.
    static QString fallbackTypeIcon(const QString &suffix);

private:
    IconProvider() = delete;

    // Our stand-in for the desktop shell: the icon theme's icon for the MIME type of a
    // file with this suffix, or the generic file icon.
    static QPixmap typeIconForSuffix(const QString &suffix);
    static void drawBadge(QPainter &painter, int canvasWidth, const QString &text, double factor,
                          int sizeCount);
};

#endif // ICONPROVIDER_H
