/*
 * Makes the MXF media for the loading tests by handing lavfi argument lists to TestMedia, and puts
 * copies of fixtures or plain bytes at chosen paths below a test's folder. Failure travels as an
 * empty string: a fixture that could not be made comes in empty, place() passes that on, and the
 * tests check for it before they load anything.
 */
#include "loadingfixtures.h"

#include "support/testmedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace LoadingFixtures {

QString videoMxf()
{
    return TestMedia::make(QStringLiteral("loading-video.mxf"),
                           { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("testsrc2=size=320x240:rate=25:duration=2"),
                             QStringLiteral("-c:v"), QStringLiteral("mpeg2video"),
                             QStringLiteral("-f"), QStringLiteral("mxf") });
}

QString audioMxf()
{
    return TestMedia::make(QStringLiteral("loading-audio.mxf"),
                           { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("sine=frequency=440:sample_rate=48000:duration=2"),
                             QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                             QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-f"),
                             QStringLiteral("mxf_opatom") });
}

QString place(const QString& fixture, const QString& dir, const QString& relativePath)
{
    // Returning here keeps a failed fixture from leaving empty folders behind.
    if (fixture.isEmpty())
        return QString();
    const QString target = QDir(dir).filePath(relativePath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy() does not overwrite, so a file already at the target has to go first.
    QFile::remove(target);
    return QFile::copy(fixture, target) ? target : QString();
}

QString writeFile(const QString& dir, const QString& relativePath, const QByteArray& bytes)
{
    const QString target = QDir(dir).filePath(relativePath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    // A short write is a failure too: 4 of 6 bytes written gives an empty path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return target;
}

} // namespace LoadingFixtures
