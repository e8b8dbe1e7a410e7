/*
 * Makes the broken inputs for the hardening tests: files with given bytes, named pipes, and a
 * transport stream with a jump in time. Each maker returns a path, or an empty string on failure.
 * A pipe that leaves a reader stuck is freed through releaseFifo.
 */
#include "hardeningfixtures.h"

#include "support/testmedia.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString HardeningFixtures::writeFile(const QString& folder, const QString& name,
                                     const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    // A short write counts as failure too, though the partial file stays on disk.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QString HardeningFixtures::makeFifo(const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    // mkfifo also fails when the name is already taken.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

void HardeningFixtures::releaseFifo(const QString& path)
{
    // With no reader waiting, O_NONBLOCK makes this open fail at once instead of blocking the
    // test.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

// N counts from 0, so N=25 is the 26th picture: 1.00 s becomes 3601.00 s. The tail resumes at
// 26/25 = 1.04 s.
QString HardeningFixtures::timestampJump()
{
    // Two runs of the tool, joined byte for byte: a transport stream may be cut and joined
    // anywhere, and no muxer would write the jump back in time by itself.
    const QString head = TestMedia::make(
        QStringLiteral("jump_head.ts"),
        { "-f", "lavfi", "-i", "testsrc2=s=160x120:r=25:d=2", "-vf",
          "select=lt(n\\,26),setpts='if(eq(N\\,25)\\,PTS+3600/TB\\,PTS)'", "-fps_mode",
          "passthrough", "-c:v", "mpeg2video", "-bf", "0", "-f", "mpegts" });
    const QString tail = TestMedia::make(
        QStringLiteral("jump_tail.ts"),
        { "-copyts", "-f", "lavfi", "-i", "testsrc2=s=160x120:r=25:d=2", "-vf",
          "select=gte(n\\,26)", "-fps_mode", "passthrough", "-c:v", "mpeg2video", "-bf", "0",
          "-f", "mpegts" });
    if (head.isEmpty() || tail.isEmpty())
        return QString();
    QFile first(head);
    QFile second(tail);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return QString();
    return TestMedia::write(QStringLiteral("timestamp_jump.ts"), first.readAll() + second.readAll());
}
