#include "vekcheck.h"

#include "veklogger.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {
std::atomic<VEKCheck::Reporter> reporter{nullptr};
}

void VEKCheck::failed(const char *condition, const char *file, int line, const char *function)
{
    VEKLogger::log(VEKLogger::Fatal, file, line, function)
        << "check failed:" << condition << "in" << file << "line" << line << function;
    if (Reporter report = reporter.load())
        report(file, line, function, condition);
    std::fflush(nullptr);
    // No destructors: other threads may still hold items that static clean-up would free.
    std::_Exit(ExitCode);
}

void VEKCheck::setReporter(Reporter r)
{
    reporter.store(r);
}
