#include "loading/mvdiscguard.h"

#include "engine/mediaenginebackend.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cstring>

namespace {

constexpr int kPollMs = 50;
constexpr int kStartMs = 10000;

std::atomic_bool g_enabled{ true };

} // namespace

QString MvDiscGuard::programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/mvdiscprobe");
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
    m_probes.clear();
    m_done = false;
    m_damage.clear();
    m_recordSize = 0;
    if (!isEnabled())
        return Readable;

    QProcess reader;
    // Sanitizer and library reports belong with this program's.
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.start(programPath(), arguments, QIODevice::ReadOnly);
    if (!reader.waitForStarted(kStartMs)) {
        m_damage = tr("The disc reader %1 does not start: %2").arg(programPath(), reader.errorString());
        return Damaged;
    }
    QElapsedTimer silence;
    silence.start();
    while (true) {
        if (canceled && canceled->load()) {
            reader.kill();
            reader.waitForFinished(-1);
            return Canceled;
        }
        const bool more = reader.waitForReadyRead(kPollMs);
        while (reader.canReadLine()) {
            take(reader.readLine());
            silence.restart();
        }
        if (more)
            continue;
        if (reader.state() == QProcess::NotRunning)
            break;
        if (silence.elapsed() > kSilenceSeconds * 1000) {
            reader.kill();
            reader.waitForFinished(-1);
            m_damage = tr("Reading it stopped answering for %1 seconds.").arg(kSilenceSeconds);
            return Damaged;
        }
    }
    while (reader.canReadLine())
        take(reader.readLine());
    if (!m_damage.isEmpty())
        return Damaged;
    if (reader.exitStatus() == QProcess::CrashExit) {
        m_damage = tr("Reading it ended the disc reader (signal %1).").arg(reader.exitCode());
        return Damaged;
    }
    if (reader.exitCode() != 0 || !m_done) {
        m_damage = tr("Reading it ended the disc reader (exit code %1).").arg(reader.exitCode());
        return Damaged;
    }
    return Readable;
}

void MvDiscGuard::take(const QByteArray& line)
{
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    if (object.contains(QLatin1String("record"))) {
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
            probe.thumbnailValid = probe.thumbnail.loadFromData(
                QByteArray::fromBase64(object.value(QLatin1String("picture")).toString().toLatin1()),
                "PNG");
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
    return path + (withThumbnail ? QStringLiteral("\n1") : QStringLiteral("\n0"));
}

bool MvDiscGuard::probe(const QString& path, bool withThumbnail, AVFileMediaInfo* info, QSize size,
                        QImage& thumbnail, bool& thumbnailValid) const
{
    // The reader probes with the real engine: its answers stand for this process's only when
    // this process probes with it too.
    const auto found = m_probes.constFind(key(path, withThumbnail));
    if (found == m_probes.constEnd() || !MediaEngineBackend::isReal() || (withThumbnail && found->thumbnailValid
                                         && found->thumbnail.size() != size)) {
        if (withThumbnail)
            return MediaPreviewer::GetFileInfoAndThumbnail(path, info, size, thumbnail, thumbnailValid);
        thumbnailValid = false;
        return MediaPreviewer::GetFileInfo(path, info);
    }
    std::memset(info, 0, sizeof(AVFileMediaInfo));
    if (found->ok)
        std::memcpy(info, found->record.constData(), sizeof(AVFileMediaInfo));
    thumbnail = found->thumbnail;
    thumbnailValid = found->thumbnailValid;
    return found->ok;
}
