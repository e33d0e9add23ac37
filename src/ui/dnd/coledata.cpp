#include "coledata.h"

#include "mainwindowbase.h"
#include "transferfolder.h"
#include "vekitem.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

const char uriListFormat[] = "text/uri-list";
const char gnomeFormat[] = "x-special/gnome-copied-files";
const char kdeCutFormat[] = "application/x-kde-cutselection";

} // namespace

COLEData::COLEData(bool cut)
    : m_cut(cut)
{
}

COLEData::~COLEData() = default;

bool COLEData::setItems(const QList<VEKItem *> &items, QString *refusedName)
{
    VaultItemRefs refs;
    for (VEKItem *item : items) {
        VaultItemRef ref = VaultItemRef::of(item);
        if (ref.path.section(QLatin1Char('/'), -1).contains(QLatin1Char('|'))) {
            if (refusedName)
                *refusedName = ref.path.section(QLatin1Char('/'), -1);
            return false;
        }
        refs << ref;
    }
    m_items = refs;
    return true;
}

QStringList COLEData::itemPaths() const
{
    QStringList paths;
    for (const VaultItemRef &ref : m_items)
        paths << ref.path;
    return paths;
}

void COLEData::finishMove()
{
    if (m_transfer)
        m_transfer->awaitDelivery();
}

QStringList COLEData::formats() const
{
    const QString uriList = QString::fromLatin1(uriListFormat);
    switch (m_mode) {
    case CopyMode:
        return { copyFormat(), uriList, QString::fromLatin1(gnomeFormat) };
    case CutMode:
        return { cutFormat(), uriList, QString::fromLatin1(gnomeFormat), QString::fromLatin1(kdeCutFormat) };
    default:
        return { itemFormat(), uriList };
    }
}

QVariant COLEData::retrieveData(const QString &mimeType, QVariant::Type type) const
{
    Q_UNUSED(type)
    if (!formats().contains(mimeType))
        return QVariant();
    if (mimeType == itemFormat() || mimeType == copyFormat() || mimeType == cutFormat())
        return encodePaths(itemPaths());
    if (mimeType == QLatin1String(uriListFormat)) {
        QList<QVariant> urls;
        for (const QUrl &url : transferUrls())
            urls << url;
        return urls;
    }
    if (mimeType == QLatin1String(gnomeFormat))
        return fileManagerList();
    return QByteArray("1");
}

QList<QUrl> COLEData::transferUrls() const
{
    if (!m_transferTried) {
        m_transferTried = true;
        m_transfer = TransferFolder::create(m_items, m_window, this);
        // A cut counts once its entries leave the folder, whenever the receiver takes them.
        if (m_transfer && m_cut)
            m_transfer->awaitDelivery();
    }
    return m_transfer ? m_transfer->urls() : QList<QUrl>();
}

QByteArray COLEData::fileManagerList() const
{
    QByteArray list = m_mode == CutMode ? QByteArray("cut") : QByteArray("copy");
    for (const QUrl &url : transferUrls())
        list += '\n' + url.toEncoded();
    return list;
}

QString COLEData::itemFormat()
{
    return QStringLiteral("application/x-vekitem");
}

QString COLEData::copyFormat()
{
    return QStringLiteral("application/x-qt-windows-mime;value='Copy'");
}

QString COLEData::cutFormat()
{
    return QStringLiteral("application/x-qt-windows-mime;value='Cut'");
}

QByteArray COLEData::encodePaths(const QStringList &paths)
{
    const QString text = paths.join(QLatin1Char('|'));
    QByteArray bytes("\xFF\xFE", 2);
    bytes.reserve(2 + text.size() * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QStringList COLEData::decodePaths(const QByteArray &bytes)
{
    if (bytes.size() < 2 || uchar(bytes.at(0)) != 0xFF || uchar(bytes.at(1)) != 0xFE || bytes.size() % 2 != 0)
        return {};
    QString text;
    text.reserve((bytes.size() - 2) / 2);
    for (int i = 2; i < bytes.size(); i += 2)
        text.append(QChar(ushort(uchar(bytes.at(i)) | (uchar(bytes.at(i + 1)) << 8))));
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('|'));
}

QString COLEData::refusedNameText(const QString &name)
{
    return QCoreApplication::translate("COLEData",
                                       "\"%1\" cannot be copied, cut or dragged: its name contains \"|\".")
        .arg(name);
}

const COLEData *COLEData::ownData(const QMimeData *mime)
{
    return qobject_cast<const COLEData *>(mime);
}

const COLEData *COLEData::fromClipboard()
{
    // The clipboard hands back the very object we set while we own it; another program's
    // data is never one of ours.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    return ownData(QGuiApplication::clipboard()->mimeData());
}

void COLEData::endTransfers()
{
    if (fromClipboard())
        QGuiApplication::clipboard()->clear();
    TransferFolder::endAll();
}
