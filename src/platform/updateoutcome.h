#ifndef UPDATEOUTCOME_H
#define UPDATEOUTCOME_H

#include <QString>

// What the updater did, left in the drive's settings folder for the next start of the program,
// which tells the user once and removes it. The updater records Started before it changes
// anything, so an updater that was killed leaves Started behind.
class UpdateOutcome
{
public:
    enum State { Started, Installed, Failed };
    // Why an update was not installed. Stored by name, so the program can word it in the
    // user's language; a name it does not know reads as Unknown.
    enum class Reason {
        None,
        ProgramRunning,    // the running program did not end
        PackageUnreadable, // a file of the package could not be read
        PackageDamaged,    // no program files, or entries that are no plain files
        PackageRefused,    // it would place files outside the program's own
        ProgramNotFile,    // a program file on the drive is something other than a plain file
        DriveWrite,        // the drive could not be written
        Interrupted,
        DriveFull,         // the drive had no room for the new program's files
        Unknown
    };

    State state = Started;
    QString version; // the package's version
    Reason reason = Reason::None;
    QString detail;  // what failed and where, in English, for the log

    // The file in the drive's "Lockora Settings" folder.
    static QString pathFor(const QString &root);

    // Replaces the drive's record (temporary file, flushed, renamed over); false with error.
    bool write(const QString &root, QString *error) const;
    // Reads the drive's record and removes it: true when there was one. error is set when a
    // record could not be read or removed; false with error set: one was there, but unreadable.
    static bool take(const QString &root, UpdateOutcome &outcome, QString *error);
};

#endif // UPDATEOUTCOME_H
