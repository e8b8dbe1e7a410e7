/*
 * Runs the disc reader as a child process and turns its output into probes that a loader can look
 * up. survey() takes the spare reader, sends it the arguments as one JSON line, starts the next
 * spare, and reads JSON lines until the output closes, the load is cancelled or the reader falls
 * silent. take() files each line, and probe() answers from that table or asks MediaPreviewer, so
 * survey() has to come first. The spare is shared by all guards under g_spareLock; the table and
 * verdict state belong to one guard.
 */
#include "loading/mvdiscguard.h"

#include "engine/mediaenginebackend.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The longest one poll() waits, and so about how long a cancellation goes unnoticed while the
// reader is silent.
constexpr int kPollMs = 50;

std::atomic_bool g_enabled{ true };

// One disc reader process and its pipes: its standard input and output.
struct ReaderProcess
{
    // -1 marks a part that does not exist; endReader() skips it, so ending an empty record is
    // harmless.
    pid_t pid = -1;
    int input = -1;
    int output = -1;
};

void closeQuietly(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

// Ends the reader and waits for it; exit status as waitpid gives it.
int endReader(ReaderProcess& reader)
{
    int status = 0;
    // The test matters: kill() with a pid of -1 would signal every process this one may signal.
    // Killing first keeps waitpid() from blocking on a reader that still waits for input.
    if (reader.pid > 0) {
        ::kill(reader.pid, SIGKILL);
        ::waitpid(reader.pid, &status, 0);
    }
    closeQuietly(reader.input);
    closeQuietly(reader.output);
    reader = ReaderProcess();
    return status;
}

// Starts a reader that waits for its arguments on standard input. Not a QProcess: it is
// started on one loader's thread and used on another's.
ReaderProcess spawnReader()
{
    ReaderProcess reader;
    int toReader[2];
    int fromReader[2];
    // Close-on-exec keeps these descriptors out of other child processes. A second reader that
    // inherited a write end would hold the pipe open, and its end of file would never arrive.
    if (::pipe2(toReader, O_CLOEXEC) != 0)
        return reader;
    if (::pipe2(fromReader, O_CLOEXEC) != 0) {
        ::close(toReader[0]);
        ::close(toReader[1]);
        return reader;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates made by dup2 do not carry the close-on-exec flag, so the child keeps just its
    // standard input and output.
    posix_spawn_file_actions_adddup2(&actions, toReader[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromReader[1], STDOUT_FILENO);
    // Both arrays must outlive the posix_spawn() call, since the argument list only points into
    // them.
    QByteArray program = QFile::encodeName(MvDiscGuard::programPath());
    QByteArray wait("--wait");
    char* const arguments[] = { program.data(), wait.data(), nullptr };
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, program.constData(), &actions, nullptr, arguments, environ);
    // The child's pipe ends are closed here whether or not it started. If this process kept the
    // write end of the output pipe, survey() would never see the end of the reader's output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(toReader[0]);
    ::close(fromReader[1]);
    if (failed != 0) {
        ::close(toReader[1]);
        ::close(fromReader[0]);
        return reader;
    }
    reader.pid = pid;
    reader.input = toReader[1];
    reader.output = fromReader[0];
    return reader;
}

// Hands the reader its arguments; false when it is gone (its pipe is broken).
bool sendArguments(const ReaderProcess& reader, const QStringList& arguments)
{
    if (reader.pid <= 0)
        return false;
    // Compact JSON escapes line breaks inside strings, so the only newline is the one that ends
    // the message: the arguments a and b go out as ["a","b"] and a newline.
    const QByteArray line
        = QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n';
    // A reader that died early would answer the write with SIGPIPE; it is taken as a failure.
    sigset_t pipeSignal;
    sigset_t previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // Blocks the signal for this thread only; one raised by the write below then stays pending
    // instead of ending the program.
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    qsizetype sent = 0;
    while (sent < line.size()) {
        const ssize_t written = ::write(reader.input, line.constData() + sent, size_t(line.size() - sent));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        sent += written;
    }
    // Removes the pending SIGPIPE before the old mask returns, as it would be delivered the moment
    // it is unblocked. The zero timeout keeps this from waiting when the write failed for another
    // reason.
    if (sent < line.size()) {
        const timespec now{ 0, 0 };
        sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return sent == line.size();
}

// A reader started ahead for the next load: its start-up (the libraries it loads) is done by
// the time the load comes. Each load still has a process of its own.
std::mutex g_spareLock;
ReaderProcess g_spare;

ReaderProcess takeReader(const QStringList& arguments)
{
    ReaderProcess taken;
    {
        const std::lock_guard<std::mutex> lock(g_spareLock);
        // Taking the spare out under the lock means two loads can never get the same process; the
        // slower spawning and writing happen outside it.
        taken = std::exchange(g_spare, ReaderProcess());
    }
    // Fails when there is no spare, as on the first load, or when it died while waiting. One fresh
    // reader is tried then; if that fails too, the caller gets an empty record with pid -1.
    if (!sendArguments(taken, arguments)) {
        endReader(taken);
        taken = spawnReader();
        if (!sendArguments(taken, arguments))
            endReader(taken);
    }
    ReaderProcess next = spawnReader();
    {
        const std::lock_guard<std::mutex> lock(g_spareLock);
        // Another load may have stored a spare in the meantime. The swap moves it into next, which
        // is ended below, so no process is left over.
        std::swap(g_spare, next);
    }
    endReader(next);
    // With its input closed, the reader meets end of file after the one line of arguments.
    if (taken.input >= 0) {
        ::close(taken.input);
        taken.input = -1;
    }
    return taken;
}

} // namespace

// Beside the program in a build tree; beside the program's private libraries, this one among
// them, once installed.
QString MvDiscGuard::programPath()
{
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/mvdiscprobe");
    if (QFileInfo(besideProgram).isExecutable())
        return besideProgram;
    Dl_info library;
    // Looks up the library file that holds this very function, whose folder is the second place to
    // search.
    if (::dladdr(reinterpret_cast<void*>(&MvDiscGuard::programPath), &library) && library.dli_fname) {
        const QString besideLibrary =
            QFileInfo(QFile::decodeName(library.dli_fname)).absolutePath() + QStringLiteral("/mvdiscprobe");
        if (QFileInfo(besideLibrary).isExecutable())
            return besideLibrary;
    }
    // With no executable in either place the first path is returned, so the message in survey()
    // still names a file.
    return besideProgram;
}

void MvDiscGuard::setEnabled(bool enabled)
{
    g_enabled.store(enabled);
}

bool MvDiscGuard::isEnabled()
{
    return g_enabled.load();
}

QString MvDiscGuard::damagedMessage(const QString& reason)
{
    return tr("This disc is damaged and cannot be read.") + QLatin1Char('\n') + reason;
}

QString MvDiscGuard::damage() const
{
    return m_damage;
}

MvDiscGuard::Verdict MvDiscGuard::survey(const QStringList& arguments,
                                         const std::atomic_bool* canceled)
{
    // Drops the results of an earlier survey. When the guard is disabled the table stays empty,
    // and probe() reads everything in this process.
    m_probes.clear();
    m_done = false;
    m_damage.clear();
    m_recordSize = 0;
    if (!isEnabled())
        return Readable;

    ReaderProcess reader = takeReader(arguments);
    if (reader.pid <= 0) {
        m_damage = tr("The disc reader %1 does not start.").arg(programPath());
        return Damaged;
    }
    QByteArray pending;
    // Measures the gap since the last output, not the whole run: a survey may take many minutes as
    // long as something arrives every 60 seconds.
    QElapsedTimer silence;
    silence.start();
    char buffer[65536];
    while (true) {
        if (canceled && canceled->load()) {
            endReader(reader);
            return Canceled;
        }
        pollfd ready{ reader.output, POLLIN, 0 };
        const int events = ::poll(&ready, 1, kPollMs);
        if (events < 0 && errno != EINTR)
            break;
        // An interrupted poll() also lands here and counts as silence. A closed pipe does not:
        // poll() reports it as an event, and the read below then returns 0.
        if (events <= 0) {
            if (silence.elapsed() > kSilenceSeconds * 1000) {
                endReader(reader);
                m_damage = tr("Reading it stopped answering for %1 seconds.").arg(kSilenceSeconds);
                return Damaged;
            }
            continue;
        }
        const ssize_t got = ::read(reader.output, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        silence.restart();
        // Reads do not follow line limits: {"done":tr may come in one and ue} with its newline in
        // the next, so the rest waits in pending until its newline arrives.
        pending.append(buffer, qsizetype(got));
        qsizetype end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            take(pending.left(end));
            pending.remove(0, end + 1);
        }
    }
    // The reader closed its output: it is ending, or has ended.
    int status = 0;
    // Collected here rather than in endReader(), whose SIGKILL could replace the reader's own exit
    // status.
    while (::waitpid(reader.pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The process has been reaped and its pid may be reused, so endReader() must only close the
    // pipes.
    reader.pid = -1;
    endReader(reader);
    // A reason given by the reader itself takes precedence over what its exit status tells.
    if (!m_damage.isEmpty())
        return Damaged;
    if (WIFSIGNALED(status)) {
        m_damage = tr("Reading it ended the disc reader (signal %1).").arg(WTERMSIG(status));
        return Damaged;
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Exit code 0 is not enough: without the "done" line the survey counts as incomplete.
    if (code != 0 || !m_done) {
        m_damage = tr("Reading it ended the disc reader (exit code %1).").arg(code);
        return Damaged;
    }
    return Readable;
}

void MvDiscGuard::take(const QByteArray& line)
{
    // A line that is not a JSON object gives an empty object, matches no branch and is ignored.
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    if (object.contains(QLatin1String("record"))) {
        // Has to arrive before the probes: while the size is 0, every successful probe is dropped.
        m_recordSize = object.value(QLatin1String("record")).toInt();
    } else if (object.contains(QLatin1String("probe"))) {
        Probe probe;
        probe.ok = object.value(QLatin1String("ok")).toBool();
        probe.record = QByteArray::fromBase64(object.value(QLatin1String("info")).toString().toLatin1());
        // A record of another layout (a reader from another build) is not taken.
        if (probe.ok && (m_recordSize != int(sizeof(AVFileMediaInfo))
                         || probe.record.size() != qsizetype(sizeof(AVFileMediaInfo))))
            return;
        if (object.value(QLatin1String("pictureValid")).toBool()) {
            const QByteArray pixels
                = QByteArray::fromBase64(object.value(QLatin1String("picture")).toString().toLatin1());
            const int width = object.value(QLatin1String("width")).toInt();
            const int height = object.value(QLatin1String("height")).toInt();
            // Four bytes per pixel: 320 x 240 needs exactly 307200 bytes. A picture that does not
            // fit is left out, but its probe is still stored.
            if (width > 0 && height > 0 && width <= 4096 && height <= 4096
                && pixels.size() == qsizetype(width) * height * 4) {
                probe.thumbnail = QImage(width, height, QImage::Format_ARGB32);
                for (int y = 0; y < height; ++y)
                    std::memcpy(probe.thumbnail.scanLine(y), pixels.constData() + qsizetype(y) * width * 4,
                                size_t(width) * 4);
                probe.thumbnailValid = true;
            }
        }
        m_probes.insert(key(object.value(QLatin1String("probe")).toString(),
                            object.value(QLatin1String("thumbnail")).toBool()),
                        probe);
    } else if (object.contains(QLatin1String("damaged"))) {
        m_damage = object.value(QLatin1String("damaged")).toString();
    } else if (object.value(QLatin1String("done")).toBool()) {
        m_done = true;
    }
}

QString MvDiscGuard::key(const QString& path, bool withThumbnail)
{
    // The same path probed with and without a thumbnail gives two entries, told apart by the last
    // character.
    return path + (withThumbnail ? QStringLiteral("\n1") : QStringLiteral("\n0"));
}

bool MvDiscGuard::probe(const QString& path, bool withThumbnail, AVFileMediaInfo* info, QSize size,
                        QImage& thumbnail, bool& thumbnailValid) const
{
    // The reader probes with the real engine: its answers stand for this process's only when
    // this process probes with it too.
    const auto found = m_probes.constFind(key(path, withThumbnail));
    // A stored thumbnail of another size than asked for leads to a new probe; a stored probe
    // without a valid thumbnail is used as it is.
    if (found == m_probes.constEnd() || !MediaEngineBackend::isReal() || (withThumbnail && found->thumbnailValid
                                         && found->thumbnail.size() != size)) {
        if (withThumbnail)
            return MediaPreviewer::GetFileInfoAndThumbnail(path, info, size, thumbnail, thumbnailValid);
        thumbnailValid = false;
        return MediaPreviewer::GetFileInfo(path, info);
    }
    // Cleared first, so a failed probe hands back zeros. The copy relies on take() having checked
    // the record's size.
    std::memset(info, 0, sizeof(AVFileMediaInfo));
    if (found->ok)
        std::memcpy(info, found->record.constData(), sizeof(AVFileMediaInfo));
    thumbnail = found->thumbnail;
    thumbnailValid = found->thumbnailValid;
    return found->ok;
}
