#include "engine/mediatemporaryoutput_p.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

#include <signal.h>
#include <unistd.h>

namespace {

// The dot, the dot before the id, "-", eight hex digits and ".part".
constexpr int kDecorationBytes = 1 + 1 + 1 + 8 + 5;
constexpr int kFallbackNameLimit = 255;

// Anchored at both ends, so the id comes from the last group even if the output's own name looks
// alike. The option lets names with line breaks match.
const QRegularExpression& temporaryPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\..*\\.([0-9]{1,10})-[0-9a-f]{8}\\.part$"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// The longest start of text whose UTF-8 form has at most bytes bytes, cut between characters.
QString fitted(const QString& text, int bytes)
{
    if (bytes <= 0)
        return QString();
    QString result;
    int used = 0;
    for (int i = 0; i < text.size();) {
        // A surrogate pair is taken as one piece, so a character outside the basic plane is never
        // split. With 2 bytes allowed, "aé" gives "a", because "é" needs two more.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = text.mid(i, length);
        const int size = int(piece.toUtf8().size());
        if (used + size > bytes)
            break;
        result += piece;
        used += size;
        i += length;
    }
    return result;
}

// ---- Removal when the process is ended by a signal ---------------------------------------

constexpr int kSlots = 64;
// Claimed: a lane is comparing the slot's path; the path stays as it is until the lane lets go.
enum SlotState { Free = 0, Writing = 1, Ready = 2, Claimed = 3 };

struct Slot
{
    std::atomic_int state{ Free };
    char path[PATH_MAX] = {};
};

std::array<Slot, kSlots> g_slots;
struct sigaction g_previous[2];
const int kSignals[2] = { SIGTERM, SIGINT };
std::once_flag g_installed;
std::atomic_bool g_handling[2];

// Only async-signal-safe calls here: unlink, sigaction, raise.
void removeTrackedOnSignal(int signal)
{
    for (Slot& slot : g_slots) {
        const int state = slot.state.load();
        if (state == Ready || state == Claimed)
            ::unlink(slot.path);
    }
    const int which = signal == SIGTERM ? 0 : 1;
    const struct sigaction& previous = g_previous[which];
    if (previous.sa_handler == SIG_DFL || g_handling[which].exchange(true)) {
        ::sigaction(signal, &previous, nullptr);
        ::raise(signal);
        return;
    }
    // The host's own handler decides what the signal does.
    if (previous.sa_flags & SA_SIGINFO)
        previous.sa_sigaction(signal, nullptr, nullptr);
    else if (previous.sa_handler != SIG_IGN)
        previous.sa_handler(signal);
    g_handling[which].store(false);
}

// Finds the slot that holds path and hands it, claimed, to release, which must free it or make
// it ready again. A slot is claimed before its path is read: a slot that is merely seen ready
// may be freed and refilled with another path by another lane while it is compared. A slot
// that another lane holds claimed may be the one sought; it is looked at again once let go.
template <typename Release>
bool claimSlotOf(const QByteArray& path, Release release)
{
    for (;;) {
        bool passedClaimed = false;
        for (Slot& slot : g_slots) {
            int expected = Ready;
            if (!slot.state.compare_exchange_strong(expected, Claimed)) {
                passedClaimed = passedClaimed || expected == Claimed;
                continue;
            }
            if (std::strcmp(slot.path, path.constData()) == 0) {
                release(slot);
                return true;
            }
            slot.state.store(Ready);
        }
        if (!passedClaimed)
            return false;
        std::this_thread::yield();
    }
}

void installHandlers()
{
    for (int i = 0; i < 2; ++i) {
        struct sigaction current {};
        if (::sigaction(kSignals[i], nullptr, &current) != 0)
            continue;
        // A process that ignores the signal goes on; its files are still wanted.
        if (current.sa_handler == SIG_IGN && !(current.sa_flags & SA_SIGINFO))
            continue;
        // Saved before the new handler goes in, because that handler may run at once and reads it.
        g_previous[i] = current;
        struct sigaction handler {};
        handler.sa_handler = &removeTrackedOnSignal;
        sigemptyset(&handler.sa_mask);
        handler.sa_flags = SA_RESTART;
        ::sigaction(kSignals[i], &handler, nullptr);
    }
}

} // namespace

namespace MediaTemporaryOutput {

QString fileNameFor(const QString& outputFileName, int64_t processId, uint32_t tag, int nameLimit)
{
    const QString suffix = QStringLiteral(".%1-%2.part").arg(processId).arg(tag, 8, 16, QLatin1Char('0'));
    // One byte goes to the leading dot. With a limit of 255 and process 1234 the suffix takes 19
    // bytes, which leaves 235 for the output's name.
    const int room = nameLimit - 1 - int(suffix.toUtf8().size());
    return QLatin1Char('.') + fitted(outputFileName, room) + suffix;
}

int nameLimitOf(const QString& folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    // pathconf returns -1 on failure or when there is no limit; that and implausible values give
    // the fallback.
    return limit > kDecorationBytes + 20 && limit < 4096 ? int(limit) : kFallbackNameLimit;
}

int64_t processIdOf(const QString& fileName)
{
    const QRegularExpressionMatch match = temporaryPattern().match(fileName);
    if (!match.hasMatch())
        return -1;
    bool ok = false;
    const qint64 id = match.captured(1).toLongLong(&ok);
    return ok && id > 0 ? id : -1;
}

int removeLeftovers(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({ QStringLiteral(".*.part") },
                                            QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    int removed = 0;
    for (const QString& name : names) {
        const int64_t id = processIdOf(name);
        // kill() takes zero and negative ids for process groups, and ten digits can exceed an int,
        // so both are refused before the cast.
        if (id <= 0 || id > INT_MAX)
            continue;
        // Gone, not merely someone else's: only then can no conversion still be writing it.
        if (::kill(pid_t(id), 0) == 0 || errno != ESRCH)
            continue;
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

void track(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    // The array must also hold the closing zero. A path that does not fit, or that finds no free
    // slot, is not tracked.
    if (encoded.size() >= PATH_MAX)
        return;
    std::call_once(g_installed, installHandlers);
    for (Slot& slot : g_slots) {
        int expected = Free;
        // The exchange lets only one thread claim the slot, and Ready is set after the whole path
        // is in place, so the handler never sees half a name.
        if (slot.state.compare_exchange_strong(expected, Writing)) {
            std::memcpy(slot.path, encoded.constData(), size_t(encoded.size()) + 1);
            slot.state.store(Ready);
            return;
        }
    }
}

void untrack(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    claimSlotOf(encoded, [](Slot& slot) {
        slot.path[0] = 0;
        slot.state.store(Free);
    });
}

bool isTracked(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    return claimSlotOf(encoded, [](Slot& slot) { slot.state.store(Ready); });
}

} // namespace MediaTemporaryOutput
