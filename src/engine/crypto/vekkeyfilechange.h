#ifndef VEKKEYFILECHANGE_H
#define VEKKEYFILECHANGE_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// Replaces several key files (the vault list, key chains, key metadata) as one: after a kill,
// an I/O error or a full disk at any point, either every file is the new one or every file is
// the old one, so exactly one password (or derivation) opens what they protect.
//
// The protocol, in the home folder H (the settings folder for a drive, else the vault folder);
// the files lie in H or in folders beside it:
// 1. Intent: "keychange.dat" in H names the files and which of them did not exist yet, in the
//    state "undo". From here on an interruption is undone.
// 2. Stage: each target that exists is copied to "<name>.old" and each new file is written
//    complete as "<name>.new" beside its target, every one synced. No target has changed yet.
// 3. Each "<name>.new" is renamed over its target, and the folders synced.
// 4. Commit: the intent is replaced by one in the state "done". This rename is the point at
//    which the new files hold.
// 5. The ".old" copies (they hold the old wraps) are removed, then the intent.
// recover() runs at unlock and before every change. "undo": each ".old" goes back over its
// target (a target without one never changed, or is back already), a target that did not
// exist is removed, the ".new" files go, then the intent. "done": the copies are removed, then
// the intent. Both can be interrupted and run again. Every write replaces a file (VEKStoredFile).
class VEKKeyFileChange
{
public:
    enum Result {
        Done = 0,       // every file is the new one
        NotDone = 1,    // every file is the old one
        UndoPending = 2 // a step failed and so did putting the old files back; the intent stays,
                        // and recover() makes every file the old one again
    };

    explicit VEKKeyFileChange(const QString &homeFolder);
    ~VEKKeyFileChange();
    VEKKeyFileChange(const VEKKeyFileChange &) = delete;
    VEKKeyFileChange &operator=(const VEKKeyFileChange &) = delete;

    // Names a target (in the home folder or a folder beside it) and its new content: apply()
    // calls write(path) to store it at the path given, as any writer of a stored file does.
    // False when the target cannot take part (then apply() does nothing).
    bool stage(const QString &target, const std::function<bool(const QString &path)> &write);
    // The same with the bytes (held until the change is destroyed, then zeroed).
    bool stageBytes(const QString &target, const QByteArray &bytes);
    // The protocol's steps 1 to 5.
    Result apply();
    // The file that a NotDone or UndoPending is about.
    QString failedFile() const { return m_failedFile; }

    enum Recovery {
        Clean = 0,   // no change was pending
        Undone = 1,  // an interrupted change was undone: the old files hold
        Finished = 2, // a committed change was finished: the new files hold
        Failed = 3   // a pending change could not be resolved (or its intent is damaged); the
                     // files are not to be trusted until it is
    };
    static Recovery recover(const QString &homeFolder, QString *failedFile = nullptr);

    static const char IntentName[];

    struct Entry
    {
        QString folder; // empty: the home folder; else the name of a folder beside it
        QString name;
        bool existed = false;
    };

private:
    QString m_home;
    QList<Entry> m_entries;
    QList<std::function<bool(const QString &path)>> m_writers;
    QList<QByteArray> m_bytes;
    QString m_failedFile;
    bool m_stageFailed = false;
    bool m_applied = false;
};

#endif // VEKKEYFILECHANGE_H
