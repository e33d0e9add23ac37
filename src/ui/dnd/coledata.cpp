#include "coledata.h"

#include "mainwindowbase.h"
#include "transferfolder.h"
#include "vekitem.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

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
    if (mimeType != QLatin1String(uriListFormat) && mimeType != QLatin1String(gnomeFormat))
        return QByteArray("1");

    // Making the URLs waits for the decryption: another program that takes the clipboard
    // meanwhile frees this object, so nothing of it is touched after the wait unless it lives.
    const QPointer<const COLEData> self(this);
    const bool gnome = mimeType == QLatin1String(gnomeFormat);
    const int mode = m_mode;
    ++m_retrieving;
    const QList<QUrl> urls = transferUrls();
    if (self && --m_retrieving == 0 && m_clearPending) {
        m_clearPending = false;
        QTimer::singleShot(0, QCoreApplication::instance(), [self] {
            if (self && fromClipboard() == self)
                QGuiApplication::clipboard()->clear();
        });
    }
    if (gnome) {
        QByteArray list = mode == CutMode ? QByteArray("cut") : QByteArray("copy");
        for (const QUrl &url : urls)
            list += '\n' + url.toEncoded();
        return list;
    }
    QList<QVariant> list;
    for (const QUrl &url : urls)
        list << url;
    return list;
}

QList<QUrl> COLEData::transferUrls() const
{
    if (m_transferTried)
        return m_transfer ? m_transfer->urls() : QList<QUrl>();
    m_transferTried = true;
    const QPointer<const COLEData> self(this);
    const bool cut = m_cut;
    const QPointer<TransferFolder> transfer = TransferFolder::create(m_items, m_window, this);
    // A cut counts once its entries leave the folder, whenever the receiver takes them.
    if (transfer && cut)
        transfer->awaitDelivery();
    if (self)
        m_transfer = transfer;
    return transfer ? transfer->urls() : QList<QUrl>();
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
    if (const COLEData *own = fromClipboard()) {
        if (own->m_retrieving > 0)
            own->m_clearPending = true;
        else
            QGuiApplication::clipboard()->clear();
    }
    TransferFolder::endAll();
}
