/*
 * Carries stop signals from a handler to the event loop through one pipe shared by the whole
 * process. install() makes the pipe, sets the handler and then watches the read end; onReadable()
 * empties the pipe, keeps the last number and emits stopRequested() once, however many bytes were
 * waiting.
 */
#include "cli/mvclistopsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = { -1, -1 };

void onStopSignal(int number)
{
    // write() may change errno, and the code the signal interrupted may be about to read it.
    const int saved = errno;
    const char byte = char(number);
    // A full pipe already holds a stop request: losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

MvCliStopSignals::MvCliStopSignals(QObject* parent)
    : QObject(parent)
{
}

MvCliStopSignals::~MvCliStopSignals()
{
    if (!m_notifier)
        return;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

bool MvCliStopSignals::install()
{
    // Non-blocking at both ends: the handler cannot hang on a full pipe, and the loop in
    // onReadable() ends once the pipe is empty.
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGINT, &action, nullptr) != 0 || ::sigaction(SIGTERM, &action, nullptr) != 0)
        return false;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &MvCliStopSignals::onReadable);
    return true;
}

int MvCliStopSignals::lastSignal() const
{
    return m_lastSignal;
}

void MvCliStopSignals::onReadable()
{
    char byte = 0;
    bool received = false;
    while (::read(g_pipe[0], &byte, 1) == 1) {
        m_lastSignal = byte;
        received = true;
    }
    if (received)
        emit stopRequested();
}
