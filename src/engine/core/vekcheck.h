#ifndef VEKCHECK_H
#define VEKCHECK_H

#include <QtGlobal>

// The program's check of a condition that must hold. A broken one is logged at the fatal
// level with the condition, file, line and function, handed to the problem reporter when one
// is installed, and ends the process with a non-zero exit code: going on could write a broken
// tree over the user's vault, and exit code 0 would report the failure as success.
#define VEK_CHECK(condition)                                                        \
    do {                                                                            \
        if (!(condition))                                                           \
            VEKCheck::failed(#condition, __FILE__, __LINE__, Q_FUNC_INFO);          \
    } while (false)

class VEKCheck
{
public:
    using Reporter = void (*)(const char *file, int line, const char *function,
                              const char *condition);

    [[noreturn]] static void failed(const char *condition, const char *file, int line,
                                    const char *function);

    // The problem reporter installs itself here; it returns once the user has answered.
    static void setReporter(Reporter reporter);

    enum { ExitCode = 3 };
};

#endif // VEKCHECK_H
