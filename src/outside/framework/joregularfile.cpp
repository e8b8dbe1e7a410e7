/*
 * Tells regular files from folders, pipes, sockets and devices, and words the reason for refusing
 * one. refusal() judges a path by name, openForReading() the descriptor it has opened; both use
 * describeMode(), where an empty string means a regular file.
 */
#include "framework/joregularfile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString describeMode(mode_t mode, const QString& shown)
{
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return JoRegularFile::tr("\"%1\" is a folder, not a file.").arg(shown);
    if (S_ISFIFO(mode) || S_ISSOCK(mode))
        return JoRegularFile::tr("\"%1\" is a pipe or socket, not a file.").arg(shown);
    return JoRegularFile::tr("\"%1\" is a device, not a file.").arg(shown);
}

} // namespace

QString JoRegularFile::refusal(const QString& path)
{
    // stat() follows links, so a link is judged by its target.
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    return describeMode(info.st_mode, QDir::toNativeSeparators(path));
}

bool JoRegularFile::openForReading(QFile& file, const QString& path, QString* error)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto systemReason = [&shown](int code) {
        return tr("\"%1\" cannot be read: %2").arg(shown, QString::fromLocal8Bit(std::strerror(code)));
    };
    // Without O_NONBLOCK, opening a pipe that has no writer would block here, before its type
    // could be checked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved first, since building the message may change errno.
        const int code = errno;
        if (error)
            *error = systemReason(code);
        return false;
    }
    struct stat info {};
    QString refused;
    if (::fstat(fd, &info) != 0)
        refused = systemReason(errno);
    else
        refused = describeMode(info.st_mode, shown);
    // Reads of a regular file never wait; the flag only mattered for the open.
    if (refused.isEmpty() && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refused = systemReason(errno);
    // A refusal skips file.open(), so file stays unopened. On success AutoCloseHandle passes the
    // descriptor to file, which closes it.
    if (!refused.isEmpty() || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (refused.isEmpty())
            refused = tr("\"%1\" cannot be read: %2").arg(shown, file.errorString());
        ::close(fd);
        if (error)
            *error = refused;
        return false;
    }
    return true;
}
