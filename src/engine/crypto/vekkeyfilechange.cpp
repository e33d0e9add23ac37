#include "vekkeyfilechange.h"

#include "vekkey.h"
#include "veklogger.h"
#include "vekstoredfile.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QSet>

const char VEKKeyFileChange::IntentName[] = "keychange.dat";

namespace {

using Entry = VEKKeyFileChange::Entry;

enum IntentState { Undo = 0, Committed = 1 };
enum IntentStatus { NoIntent, IntentRead, IntentDamaged };

const qint32 intentVersion = 1;
const char newSuffix[] = ".new";
const char oldSuffix[] = ".old";

// The only files an intent may name: a planted one can touch nothing else.
bool validEntry(const Entry &entry)
{
    static const QSet<QString> names = {QStringLiteral("filesystem.dat"), QStringLiteral("keychain.dat"),
                                        QStringLiteral("vekkey.dat")};
    return names.contains(entry.name)
        && (entry.folder.isEmpty()
            || (!entry.folder.contains(QLatin1Char('/')) && entry.folder != QLatin1String(".")
                && entry.folder != QLatin1String("..")));
}

QString homePath(const QString &home)
{
    return QDir::cleanPath(home);
}

QString folderOf(const QString &home, const Entry &entry)
{
    const QString clean = homePath(home);
    return entry.folder.isEmpty() ? clean : QFileInfo(clean).path() + QLatin1Char('/') + entry.folder;
}

QString pathOf(const QString &home, const Entry &entry, const char *suffix = "")
{
    return folderOf(home, entry) + QLatin1Char('/') + entry.name + QLatin1String(suffix);
}

QString intentPath(const QString &home)
{
    return homePath(home) + QLatin1Char('/') + QLatin1String(VEKKeyFileChange::IntentName);
}

IntentStatus readIntent(const QString &home, int &state, QList<Entry> &entries)
{
    const QString path = intentPath(home);
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return NoIntent;
    VEKStoredFile file(path, home);
    if (!file.open(QIODevice::ReadOnly))
        return IntentDamaged;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    qint32 version = 0;
    qint32 stored = -1;
    quint32 count = 0;
    in >> version >> stored >> count;
    if (in.status() != QDataStream::Ok || version != intentVersion || (stored != Undo && stored != Committed)
        || count == 0 || count > 8)
        return IntentDamaged;
    entries.clear();
    for (quint32 i = 0; i < count; ++i) {
        Entry entry;
        in >> entry.folder >> entry.name >> entry.existed;
        if (in.status() != QDataStream::Ok || !validEntry(entry))
            return IntentDamaged;
        entries.append(entry);
    }
    if (!file.atEnd())
        return IntentDamaged;
    state = stored;
    return IntentRead;
}

VEKStoredFile::Result writeIntent(const QString &home, int state, const QList<Entry> &entries)
{
    VEKStoredFile file(intentPath(home), home);
    if (!file.open(QIODevice::WriteOnly))
        return VEKStoredFile::OpenFailed;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_9);
    out << intentVersion << qint32(state) << quint32(entries.size());
    for (const Entry &entry : entries)
        out << entry.folder << entry.name << entry.existed;
    if (out.status() != QDataStream::Ok) {
        file.discard();
        return VEKStoredFile::WriteFailed;
    }
    return file.commit();
}

// Each folder once. False when one cannot be synced: the files are in place, their durability open.
bool syncFolders(const QString &home, const QList<Entry> &entries)
{
    QSet<QString> done;
    bool ok = true;
    for (const Entry &entry : entries) {
        const QString folder = folderOf(home, entry);
        if (!done.contains(folder)) {
            done.insert(folder);
            ok = VEKStoredFile::syncFolder(folder, folder) && ok;
        }
    }
    if (!done.contains(homePath(home)))
        ok = VEKStoredFile::syncFolder(homePath(home), home) && ok;
    return ok;
}

// Temporaries of the key files and the intent that a kill left behind.
void removeTemporaries(const QString &home, const QList<Entry> &entries)
{
    QList<Entry> all = entries;
    all.append(Entry{QString(), QLatin1String(VEKKeyFileChange::IntentName), false});
    for (const Entry &entry : all) {
        const QString folder = folderOf(home, entry);
        const QStringList names = QDir(folder).entryList({entry.name + QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
        for (const QString &name : names)
            VEKStoredFile::removeIfRegular(folder + QLatin1Char('/') + name, folder);
    }
}

bool removeStaged(const QString &home, const QList<Entry> &entries, const char *suffix, QString *failed)
{
    bool ok = true;
    for (const Entry &entry : entries) {
        if (!VEKStoredFile::removeIfRegular(pathOf(home, entry, suffix), folderOf(home, entry))) {
            if (ok && failed)
                *failed = pathOf(home, entry, suffix);
            ok = false;
        }
    }
    return ok;
}

// Every target back to what it was, then the intent removed. False, with the intent still in
// place, when a step fails: running it again goes on from there.
bool undo(const QString &home, const QList<Entry> &entries, QString *failed)
{
    for (const Entry &entry : entries) {
        const QString target = pathOf(home, entry);
        const QString boundary = folderOf(home, entry);
        bool ok = true;
        if (entry.existed) {
            // No copy left: it went back over its target already.
            const QString copy = pathOf(home, entry, oldSuffix);
            if (VEKStoredFile::isRegularFile(copy, boundary))
                ok = VEKStoredFile::renameInFolder(copy, entry.name, boundary);
        } else {
            ok = VEKStoredFile::removeIfRegular(target, boundary);
        }
        if (!ok) {
            if (failed)
                *failed = target;
            return false;
        }
    }
    if (!removeStaged(home, entries, newSuffix, failed))
        return false;
    removeTemporaries(home, entries);
    // The intent goes only once the old files are on disk again.
    if (!syncFolders(home, entries)) {
        if (failed)
            *failed = intentPath(home);
        return false;
    }
    if (!VEKStoredFile::remove(intentPath(home), home)) {
        if (failed)
            *failed = intentPath(home);
        return false;
    }
    VEKStoredFile::syncFolder(homePath(home), home);
    return true;
}

// After the commit: the old copies go (they hold what the change replaced), then the intent.
bool finish(const QString &home, const QList<Entry> &entries, QString *failed)
{
    if (!removeStaged(home, entries, oldSuffix, failed) || !removeStaged(home, entries, newSuffix, failed))
        return false;
    removeTemporaries(home, entries);
    syncFolders(home, entries);
    if (!VEKStoredFile::remove(intentPath(home), home)) {
        if (failed)
            *failed = intentPath(home);
        return false;
    }
    VEKStoredFile::syncFolder(homePath(home), home);
    return true;
}

bool readBytes(const QString &path, const QString &boundary, QByteArray &bytes)
{
    VEKStoredFile file(path, boundary);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool writeBytes(const QString &path, const QString &boundary, const QByteArray &bytes)
{
    VEKStoredFile file(path, boundary);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.discard();
        return false;
    }
    return VEKStoredFile::replaced(file.commit());
}

} // namespace

VEKKeyFileChange::VEKKeyFileChange(const QString &homeFolder)
    : m_home(homeFolder)
{
}

VEKKeyFileChange::~VEKKeyFileChange()
{
    for (QByteArray &bytes : m_bytes)
        VEKKey::wipe(bytes);
}

bool VEKKeyFileChange::stage(const QString &target, const std::function<bool(const QString &path)> &write)
{
    const QFileInfo info(QDir::cleanPath(target));
    const QString folder = info.path();
    const QString home = homePath(m_home);
    Entry entry;
    entry.name = info.fileName();
    bool ok = !m_applied;
    if (folder != home) {
        ok = ok && QFileInfo(folder).path() == QFileInfo(home).path();
        entry.folder = QFileInfo(folder).fileName();
    }
    ok = ok && validEntry(entry);
    if (ok) {
        // A link or anything but a regular file where a key file belongs is damage.
        const QString path = pathOf(m_home, entry);
        entry.existed = VEKStoredFile::isRegularFile(path, folderOf(m_home, entry));
        ok = entry.existed || (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
    }
    if (!ok) {
        VEKLOG(VEKLogger::Error) << "cannot prepare the new key file" << target;
        m_stageFailed = true;
        m_failedFile = target;
        return false;
    }
    m_entries.append(entry);
    m_writers.append(write);
    return true;
}

bool VEKKeyFileChange::stageBytes(const QString &target, const QByteArray &bytes)
{
    const QString boundary = QFileInfo(QDir::cleanPath(target)).path();
    m_bytes.append(bytes);
    const int index = m_bytes.size() - 1;
    return stage(target, [this, index, boundary](const QString &path) {
        return writeBytes(path, boundary, m_bytes.at(index));
    });
}

VEKKeyFileChange::Result VEKKeyFileChange::apply()
{
    if (m_applied || m_stageFailed || m_entries.isEmpty())
        return NotDone;
    // One change at a time: an earlier one is resolved first (recover()).
    if (QFileInfo::exists(intentPath(m_home)) || QFileInfo(intentPath(m_home)).isSymLink()) {
        m_failedFile = intentPath(m_home);
        return NotDone;
    }
    m_applied = true;

    // The intent first: from here on every file it names can be put back.
    if (!VEKStoredFile::replaced(writeIntent(m_home, Undo, m_entries))) {
        m_failedFile = intentPath(m_home);
        return NotDone;
    }
    bool ok = true;
    for (int i = 0; ok && i < m_entries.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        const QString boundary = folderOf(m_home, entry);
        QByteArray old;
        ok = (!entry.existed
              || (readBytes(pathOf(m_home, entry), boundary, old)
                  && writeBytes(pathOf(m_home, entry, oldSuffix), boundary, old)))
            && m_writers.at(i)(pathOf(m_home, entry, newSuffix));
        VEKKey::wipe(old);
        if (!ok)
            m_failedFile = pathOf(m_home, entry);
    }
    for (int i = 0; ok && i < m_entries.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        ok = VEKStoredFile::renameInFolder(pathOf(m_home, entry, newSuffix), entry.name, folderOf(m_home, entry));
        if (!ok)
            m_failedFile = pathOf(m_home, entry);
    }
    // The commit must not reach the disk before the files it commits.
    QSet<QString> synced;
    for (int i = 0; ok && i < m_entries.size(); ++i) {
        const QString folder = folderOf(m_home, m_entries.at(i));
        ok = synced.contains(folder) || VEKStoredFile::syncFolder(folder, folder);
        synced.insert(folder);
        if (!ok)
            m_failedFile = pathOf(m_home, m_entries.at(i));
    }
    if (ok && !VEKStoredFile::replaced(writeIntent(m_home, Committed, m_entries))) {
        m_failedFile = intentPath(m_home);
        ok = false;
    }
    if (!ok) {
        if (undo(m_home, m_entries, nullptr))
            return NotDone;
        VEKLOG(VEKLogger::Error) << "the key files in" << m_home << "are put back at the next unlock";
        return UndoPending;
    }
    // Committed: what is left to do, recover() does as well.
    QString left;
    if (!finish(m_home, m_entries, &left))
        VEKLOG(VEKLogger::Error) << "cannot remove" << left << "; it goes at the next unlock";
    return Done;
}

VEKKeyFileChange::Recovery VEKKeyFileChange::recover(const QString &homeFolder, QString *failedFile)
{
    int state = Undo;
    QList<Entry> entries;
    switch (readIntent(homeFolder, state, entries)) {
    case NoIntent:
        // A change killed before its intent was in place changed nothing but may have left that.
        removeTemporaries(homeFolder, {});
        return Clean;
    case IntentDamaged:
        VEKLOG(VEKLogger::Error) << "damaged key change intent" << intentPath(homeFolder);
        if (failedFile)
            *failedFile = intentPath(homeFolder);
        return Failed;
    case IntentRead:
        break;
    }
    if (state == Committed) {
        // The new files hold whether or not the copies can go now; the intent stays until they do.
        VEKLOG(VEKLogger::Info) << "finishing an interrupted key change in" << homeFolder;
        QString left;
        if (!finish(homeFolder, entries, &left))
            VEKLOG(VEKLogger::Error) << "cannot remove" << left;
        return Finished;
    }
    VEKLOG(VEKLogger::Info) << "undoing an interrupted key change in" << homeFolder;
    return undo(homeFolder, entries, failedFile) ? Undone : Failed;
}
