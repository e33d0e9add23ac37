// Another program on the same desktop, for the clipboard tests under Xvfb.
//   clipboardpeer take <copy|move|half> <folder>
//       reads the clipboard as a file manager does, prints what it found (the formats, the
//       cut or copy marker, every entry with its size and modification time), then copies the
//       entries into the folder, moves them there, or copies the first one only and fails.
//   clipboardpeer offer <copy|gnome-cut|kde-cut> <path>...
//       puts the files on the clipboard as a file manager's copy or cut, prints "ready" and
//       keeps the clipboard until another program takes it or standard input closes.

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTextStream>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool copyEntry(const QString &from, const QString &to)
{
    const QFileInfo info(from);
    if (!info.isDir())
        return QFile::copy(from, to);
    if (!QDir().mkdir(to))
        return false;
    for (const QFileInfo &child :
         QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!copyEntry(child.absoluteFilePath(), to + QLatin1Char('/') + child.fileName()))
            return false;
    }
    return true;
}

void describe(const QString &path)
{
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList entries{ path };
    while (it.hasNext())
        entries << it.next();
    for (const QString &entry : entries) {
        const QFileInfo info(entry);
        out() << "entry " << entry << ' ' << (info.isDir() ? -1 : info.size()) << ' '
              << info.lastModified().toMSecsSinceEpoch() << '\n';
    }
}

int take(const QString &how, const QString &folder)
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    out() << "formats " << mime->formats().join(QLatin1Char(' ')) << '\n';
    const QByteArray list = mime->data(QStringLiteral("x-special/gnome-copied-files"));
    out() << "marker " << list.split('\n').value(0) << '\n';
    out() << "kde " << mime->data(QStringLiteral("application/x-kde-cutselection")) << '\n';
    QStringList paths;
    for (const QUrl &url : mime->urls()) {
        paths << url.toLocalFile();
        describe(url.toLocalFile());
    }
    out().flush();
    for (int i = 0; i < paths.size(); ++i) {
        const QString target = folder + QLatin1Char('/') + QFileInfo(paths.at(i)).fileName();
        if (how == QLatin1String("half") && i > 0)
            return 3;
        const bool done = how == QLatin1String("move") ? QDir().rename(paths.at(i), target) : copyEntry(paths.at(i), target);
        if (!done)
            return 2;
    }
    return paths.isEmpty() ? 4 : 0;
}

int offer(QGuiApplication &app, const QString &how, const QStringList &paths)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    QByteArray list = how == QLatin1String("gnome-cut") ? "cut" : "copy";
    for (const QString &path : paths) {
        urls << QUrl::fromLocalFile(path);
        list += '\n' + urls.last().toEncoded();
    }
    mime->setUrls(urls);
    mime->setData(QStringLiteral("x-special/gnome-copied-files"), list);
    if (how == QLatin1String("kde-cut"))
        mime->setData(QStringLiteral("application/x-kde-cutselection"), "1");
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(mime);
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [&]() {
        if (!clipboard->ownsClipboard())
            app.quit();
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&]() {
        char c;
        if (::read(STDIN_FILENO, &c, 1) <= 0)
            app.quit();
    });
    out() << "ready\n";
    out().flush();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args.at(1) == QLatin1String("take"))
        return take(args.at(2), args.at(3));
    if (args.size() >= 4 && args.at(1) == QLatin1String("offer"))
        return offer(app, args.at(2), args.mid(3));
    std::fprintf(stderr, "usage: clipboardpeer take <copy|move|half> <folder> | offer <how> <path>...\n");
    return 1;
}
