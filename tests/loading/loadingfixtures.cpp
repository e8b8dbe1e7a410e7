#include "loadingfixtures.h"

#include "testmedia.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace LoadingFixtures {

QString subtitlesOnly()
{
    const QString subtitles = TestMedia::write(
        QStringLiteral("loading-two-seconds.srt"),
        "1\n00:00:00,000 --> 00:00:01,000\nfirst\n\n2\n00:00:01,000 --> 00:00:02,000\nsecond\n");
    if (subtitles.isEmpty())
        return QString();
    return TestMedia::make(QStringLiteral("loading-subtitles-only.mkv"),
                           { QStringLiteral("-i"), subtitles, QStringLiteral("-c:s"),
                             QStringLiteral("srt") });
}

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
    if (fixture.isEmpty())
        return QString();
    const QString target = QDir(dir).filePath(relativePath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    return QFile::copy(fixture, target) ? target : QString();
}

QString writeFile(const QString& dir, const QString& relativePath, const QByteArray& bytes)
{
    const QString target = QDir(dir).filePath(relativePath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return target;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void answerSaveDialog(const QString& choose, QString* title, QString* proposed)
{
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *title = dialog->windowTitle();
        *proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        if (choose.isEmpty()) {
            dialog->reject();
            return;
        }
        // Replacing a file is asked about once more.
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        dialog->selectFile(choose);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace LoadingFixtures
