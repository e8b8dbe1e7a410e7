/*
 * Makes still pictures with the ffmpeg tool and keeps them on disk, so that later runs reuse them.
 * fixtureFrame asks fixtureFramePath for a file and loads it. That function looks in the cache
 * folder first, runs ffmpeg only on a miss, and moves the finished picture into place under its
 * final name.
 */
#include "fixtureframe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace {

QString fixtureDir()
{
    QString dir = qEnvironmentVariable("MV_FIXTURE_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/mv-fixtures");
    dir += QStringLiteral("/controls");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

QString fixtureFramePath(const QString &name, const QString &lavfiSource)
{
    const QString path = fixtureDir() + QLatin1Char('/') + name + QStringLiteral(".png");
    // The name alone is the cache key: a changed lavfiSource under an old name still returns the
    // old picture, so give it a new name.
    if (QFileInfo::exists(path))
        return path;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return QString();
    // Written under a temporary name first so that a broken run never leaves a half file.
    const QString partial =
        path + QStringLiteral(".%1.part.png").arg(QCoreApplication::applicationPid());
    QProcess process;
    process.start(ffmpeg, { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                            QStringLiteral("-f"), QStringLiteral("lavfi"),
                            QStringLiteral("-i"), lavfiSource,
                            QStringLiteral("-frames:v"), QStringLiteral("1"),
                            QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), partial });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    // The system call, not QFile::rename: that one copies over a target that appeared meanwhile.
    if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0) {
        // Where rename refuses an existing target, another process finished the same picture
        // first; ours is dropped and that file is used.
        QFile::remove(partial);
        return QFileInfo::exists(path) ? path : QString();
    }
    return path;
}

QImage fixtureFrame(const QString &name, const QString &lavfiSource)
{
    const QString path = fixtureFramePath(name, lavfiSource);
    return path.isEmpty() ? QImage() : QImage(path);
}
