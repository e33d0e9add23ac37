#ifndef DROPSUPPORT_H
#define DROPSUPPORT_H

#include "vaultitemref.h"

#include <QHash>
#include <QStringList>

class QFileInfo;
class QMimeData;
class QUrl;
class QWidget;
class VEKItemContainer;

// What the drags, drops and the clipboard of the vault and local views share.

// The path of a URL that names a file on this computer ("file" scheme, no host other than
// localhost), else a null string. Other URLs never choose local files to add and delete.
QString localPathOfUrl(const QUrl &url);
// The local paths of data from anywhere but our own item drags, in order; empty when the data
// has no URLs or any of them is not a local file.
QStringList localPathsOf(const QMimeData *mime);
// The vault item paths of data that this process made ("application/x-vekitem" of our own
// data object); empty for anything else, whatever format it claims.
QStringList ownItemPaths(const QMimeData *mime);

// Another program's file list marked as cut: a gnome list that starts with "cut", or a kde
// cut selection "1". Our own data object is never read this way.
bool isFileManagerCut(const QMimeData *mime);

// The path is one of the roots or lies below one, compared by whole path components.
bool isInsideAny(const QString &path, const QStringList &roots);

// A folder in which a sub-folder can be made (probed by making and removing one); false for a
// file.
bool isFolderWritable(const QFileInfo &entry);

// isFolderWritable asked once per folder while one drag hovers; clear it when the drag ends.
class WritableProbeCache
{
public:
    bool isWritable(const QFileInfo &entry);
    void clear() { m_answers.clear(); }

private:
    QHash<QString, bool> m_answers;
};

// The vault views keep indexes that point at items: before and after the engine removes or
// replaces items of a container, they let go of what they show of it. A path that leads to no
// container does nothing.
void forgetShownItems(VEKItemContainer *container);
void forgetShownItems(const QString &containerPath);

// The title of our message boxes: the window's, or the application's own name.
QString messageTitle(const QWidget *window);

#endif // DROPSUPPORT_H
