#ifndef PROBLEMREPORTER_H
#define PROBLEMREPORTER_H

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <string>

// Tells the user about a broken internal condition and, when asked, sends a problem report to
// the vendor's web site. Installed as the reporter of VEK_CHECK, which ends the process after it.
class ProblemReporter
{
    Q_DECLARE_TR_FUNCTIONS(ProblemReporter)

public:
    // site: the vendor's web site; reports go to its "software/reportproblem.php".
    static void install(const QUrl &site);
    static QUrl site();

    static QString stderrText(const char *file, int line, const std::string &function,
                              const std::string &condition);
    static QUrl reportUrl(const QUrl &site, const char *file, int line, const std::string &function,
                          const std::string &condition);

    // The request's time limit (tests shorten it).
    static void setTimeout(qint64 milliseconds);
};

// Shows the report box and sends the report on OK; returns 0 once the user has seen the outcome.
int reportAssertion(const char *file, int line, const std::string &function, const std::string &condition);

#endif // PROBLEMREPORTER_H
