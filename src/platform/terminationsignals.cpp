#include "terminationsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace {

int pipeFds[2] = {-1, -1};
// SIGPIPE last: it ends nothing.
constexpr int handledSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGPIPE};
constexpr int signalCount = int(std::size(handledSignals));
// What each signal had before: given back at the end.
struct sigaction previous[signalCount];
bool taken[signalCount] = {};

extern "C" void onTerminationSignal(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    // A full pipe already holds a request; nothing more to say.
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &byte, 1);
    errno = savedErrno;
}

// The log goes to standard output too. Where that is a pipe whose reader went (`./run.sh | tee`
// in a terminal the hang-up closed), a write fails with EPIPE instead of ending the program in
// the middle of its stop. A handler, not SIG_IGN: the programs it starts get the usual default.
extern "C" void onBrokenPipe(int)
{
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (pipeFds[0] >= 0 || ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);

    struct sigaction action = {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < signalCount; ++i) {
        const int s = handledSignals[i];
        if (::sigaction(s, nullptr, &previous[i]) != 0)
            continue;
        // Started with the hang-up ignored (nohup): the user asked us to outlive the terminal. An
        // ignored SIGPIPE already ends nothing.
        if ((s == SIGHUP || s == SIGPIPE) && previous[i].sa_handler == SIG_IGN)
            continue;
        action.sa_handler = s == SIGPIPE ? onBrokenPipe : onTerminationSignal;
        taken[i] = ::sigaction(s, &action, nullptr) == 0;
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    for (int i = 0; i < signalCount; ++i) {
        if (taken[i])
            ::sigaction(handledSignals[i], &previous[i], nullptr);
        taken[i] = false;
    }
    delete m_notifier;
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    pipeFds[0] = pipeFds[1] = -1;
}

void TerminationSignals::readPipe()
{
    char bytes[16];
    const ssize_t count = ::read(pipeFds[0], bytes, sizeof bytes);
    for (ssize_t i = 0; i < count; ++i)
        emit terminationRequested(int(bytes[i]));
}
