#ifndef PROGRAMVERSION_H
#define PROGRAMVERSION_H

#include <QString>

// The version of this build ("x.y.z"): the CMake project's version, or the one a vendor set for
// this build (LOCKORA_VERSION). Every place that names the program's version asks here.
class ProgramVersion
{
public:
    static QString text();
};

#endif // PROGRAMVERSION_H
