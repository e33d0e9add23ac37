#include "programversion.h"

// Alone in its file: a build of another version (the update test's next version) links its own
// copy of this file in place of the library's.
#ifndef LOCKORA_PROGRAM_VERSION
#error "LOCKORA_PROGRAM_VERSION must come from the build"
#endif

QString ProgramVersion::text()
{
    return QStringLiteral(LOCKORA_PROGRAM_VERSION);
}
