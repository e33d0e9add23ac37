#ifndef PROGRAMREPLACER_H
#define PROGRAMREPLACER_H

#include "updateoutcome.h"

#include <QString>
#include <QStringList>

#include <functional>

// Puts new program files on a drive so that a pulled stick leaves the old program or the new
// one whole. The new files are first copied into a work folder on the drive and flushed; then
// a list of them (the intent) is recorded; only then is each renamed over its old file. A
// replace cut short after the intent was recorded is finished by recover() at the next start;
// one cut short before it is dropped, and the old program stays as it was.
class ProgramReplacer
{
public:
    // The points where a test can cut a replace short, as a pulled stick would.
    enum class Step { Staged, IntentRecorded, FileSwapped };

    // root: the drive's root folder, where the program lives.
    explicit ProgramReplacer(const QString &root);

    static QString workFolderName() { return QStringLiteral(".lockora-update"); }
    // Whether a package may place a file at this path below the root: relative, no "." or
    // "..", not into the drive's settings, vaults or the work folder.
    static bool isProgramPath(const QString &relativePath);

    // Replaces the drive's files by every file below source (same relative paths).
    bool replace(const QString &source);
    // Finishes or drops a replace that was cut short; true when nothing is left to do.
    bool recover();
    // Whether the last recover() put the files of a cut replace in place.
    bool finishedInterrupted() const { return m_finished; }

    // Why the last replace() or recover() failed, and in English what and where, for the log.
    UpdateOutcome::Reason failure() const { return m_failure; }
    QString errorString() const { return m_error; }

    // Test seam: called after each step; returning true stops the replace there.
    void setStopAt(std::function<bool(Step)> stop) { m_stopAt = std::move(stop); }

private:
    bool stage(const QString &source, QStringList &files);
    bool recordIntent(const QStringList &files);
    bool swapIn(const QStringList &files);
    bool removeWorkFolder();
    bool fail(UpdateOutcome::Reason reason, const QString &detail);
    bool stopAt(Step step);

    QString m_root;
    QString m_work;
    UpdateOutcome::Reason m_failure = UpdateOutcome::Reason::None;
    QString m_error;
    std::function<bool(Step)> m_stopAt;
    bool m_finished = false;
};

#endif // PROGRAMREPLACER_H
