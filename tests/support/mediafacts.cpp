/*
 * Runs the ffprobe tool as a child process, has it answer in JSON, and turns that answer into
 * typed facts about a media file. runProbe is where the process is started; read keeps the format,
 * stream and chapter parts in the object it returns, and the non-static accessors work from that
 * copy without opening the file again. firstVideoFrame, streamEnds and keyFrameTimes start a probe
 * of their own on each call and drop its error text, so a failed probe looks like an empty answer.
 * A missing time becomes -1 and a missing object an empty one.
 */
#include "support/mediafacts.h"

#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr int kToolTimeoutMs = 60 * 1000;

double seconds(const QJsonValue& value)
{
    bool ok = false;
    const double parsed = value.toString().toDouble(&ok);
    return ok ? parsed : -1.0;
}

} // namespace

// The tool's JSON answer; empty, with the reason in error, when it gives none.
QJsonObject MediaFacts::runProbe(const QStringList& args, QString* error)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (tool.isEmpty()) {
        *error = QStringLiteral("the ffprobe tool is not installed");
        return QJsonObject();
    }
    QProcess process;
    // Gives the child an immediate end of input, so it cannot sit waiting on the test's own
    // terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(tool, QStringList{ "-v", "error", "-print_format", "json" } + args);
    // Also false when the process could not start; the kill below then has nothing to do.
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        // kill only requests the end. This second wait lets the child go before the QProcess is
        // destroyed.
        process.waitForFinished();
        *error = QStringLiteral("ffprobe did not finish");
        return QJsonObject();
    }
    // The exit code means something only after a normal exit, so a crash is tested first. "-v
    // error" keeps the error stream down to what went wrong, which makes it usable as the message.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return QJsonObject();
    }
    // Output that does not parse gives an empty object and leaves error untouched.
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

MediaFacts MediaFacts::read(const QString& path)
{
    MediaFacts facts;
    const QJsonObject root = runProbe({ "-show_format", "-show_streams", "-show_chapters", path }, &facts.m_error);
    if (!facts.m_error.isEmpty())
        return facts;
    facts.m_format = root.value(QStringLiteral("format")).toObject();
    facts.m_streams = root.value(QStringLiteral("streams")).toArray();
    facts.m_chapters = root.value(QStringLiteral("chapters")).toArray();
    // Catches what the m_error test lets through: a probe that failed without printing a reason,
    // or JSON that did not parse, leaves the format empty too.
    facts.m_valid = !facts.m_format.isEmpty();
    if (!facts.m_valid)
        facts.m_error = QStringLiteral("ffprobe gave no format");
    return facts;
}

QJsonObject MediaFacts::firstVideoFrame(const QString& path)
{
    QString error;
    // The interval "%+#1" stops reading after one packet from the start, so a long file is not
    // decoded to its end.
    const QJsonObject root = runProbe({ "-select_streams", "v:0", "-read_intervals", "%+#1", "-show_frames", path },
                                      &error);
    // first() of an empty array is an undefined value and its toObject is empty, so no size check
    // is needed.
    return root.value(QStringLiteral("frames")).toArray().first().toObject();
}

QList<double> MediaFacts::streamEnds(const QString& path)
{
    QString error;
    const QJsonObject root =
        runProbe({ "-show_entries", "packet=codec_type,pts_time,duration_time", path }, &error);
    double video = -1.0;
    double audio = -1.0;
    // Packets come in decoding order, where the last one need not be the one shown last, hence a
    // maximum over all of them. A packet at 1.96 lasting 0.04 puts the end at 2.0. Several streams
    // of one type share one maximum.
    for (const QJsonValue& value : root.value(QStringLiteral("packets")).toArray()) {
        const QJsonObject packet = value.toObject();
        const double start = seconds(packet.value(QStringLiteral("pts_time")));
        // An unknown duration arrives as -1 and is raised to 0, so that it does not pull the end
        // back by a second.
        const double length = std::max(0.0, seconds(packet.value(QStringLiteral("duration_time"))));
        const QString type = packet.value(QStringLiteral("codec_type")).toString();
        if (type == QLatin1String("video"))
            video = std::max(video, start + length);
        else if (type == QLatin1String("audio"))
            audio = std::max(audio, start + length);
    }
    // Both ends or none: a caller that gets a list which is not empty can read index 0 and 1.
    if (video < 0.0 || audio < 0.0)
        return {};
    return { video, audio };
}

QList<double> MediaFacts::keyFrameTimes(const QString& path)
{
    QString error;
    const QJsonObject root = runProbe({ "-select_streams", "v:0", "-show_entries",
                                        "format=start_time:packet=pts_time,flags", path },
                                      &error);
    const QJsonObject format = root.value(QStringLiteral("format")).toObject();
    // An unknown start (-1) counts as 0, and so does a negative one. With a start of 1.4, key
    // packets at 1.4 and 3.4 come out as 0 and 2.
    const double start = std::max(0.0, seconds(format.value(QStringLiteral("start_time"))));
    QList<double> times;
    for (const QJsonValue& value : root.value(QStringLiteral("packets")).toArray()) {
        const QJsonObject packet = value.toObject();
        // The tool puts K first in the flags of a key packet.
        if (packet.value(QStringLiteral("flags")).toString().startsWith(QLatin1Char('K')))
            times.append(seconds(packet.value(QStringLiteral("pts_time"))) - start);
    }
    std::sort(times.begin(), times.end());
    return times;
}

QJsonObject MediaFacts::sideData(const QJsonObject& object, const QString& type)
{
    // The type must match exactly, and the first match wins. An object without the list simply
    // gives nothing to loop over.
    for (const QJsonValue& entry : object.value(QStringLiteral("side_data_list")).toArray()) {
        if (entry.toObject().value(QStringLiteral("side_data_type")).toString() == type)
            return entry.toObject();
    }
    return QJsonObject();
}

bool MediaFacts::isValid() const
{
    return m_valid;
}

QString MediaFacts::error() const
{
    return m_error;
}

QString MediaFacts::formatName() const
{
    return m_format.value(QStringLiteral("format_name")).toString();
}

QString MediaFacts::formatTag(const QString& name) const
{
    return tag(m_format, name);
}

double MediaFacts::duration() const
{
    return seconds(m_format.value(QStringLiteral("duration")));
}

int MediaFacts::streamCount() const
{
    return int(m_streams.size());
}

int MediaFacts::streamCount(const QString& codecType) const
{
    int count = 0;
    for (const QJsonValue& value : m_streams) {
        if (value.toObject().value(QStringLiteral("codec_type")).toString() == codecType)
            ++count;
    }
    return count;
}

QJsonObject MediaFacts::stream(int index) const
{
    for (const QJsonValue& value : m_streams) {
        const QJsonObject object = value.toObject();
        // Matches the index the tool reported, not the place in the array. The default of -1 keeps
        // an entry without an index from passing for stream 0.
        if (object.value(QStringLiteral("index")).toInt(-1) == index)
            return object;
    }
    return QJsonObject();
}

QJsonObject MediaFacts::stream(const QString& codecType, int n) const
{
    int seen = 0;
    for (const QJsonValue& value : m_streams) {
        const QJsonObject object = value.toObject();
        if (object.value(QStringLiteral("codec_type")).toString() != codecType)
            continue;
        // n counts from 0 within the type, and seen is compared before it grows. With video,
        // audio, audio, asking for audio 1 passes over the second entry and returns the third.
        if (seen++ == n)
            return object;
    }
    return QJsonObject();
}

QString MediaFacts::codecName(const QString& codecType, int n) const
{
    return stream(codecType, n).value(QStringLiteral("codec_name")).toString();
}

QSize MediaFacts::videoSize(int n) const
{
    const QJsonObject video = stream(QStringLiteral("video"), n);
    // The stored size, before pixel shape or rotation is applied. A missing stream gives 0 by 0,
    // which isEmpty() reports but isValid() does not.
    return QSize(video.value(QStringLiteral("width")).toInt(),
                 video.value(QStringLiteral("height")).toInt());
}

double MediaFacts::streamDuration(const QJsonObject& stream)
{
    // Some containers, Matroska among them, usually keep no duration per stream, so -1 is a normal
    // answer here.
    return seconds(stream.value(QStringLiteral("duration")));
}

QString MediaFacts::tag(const QJsonObject& object, const QString& name)
{
    return object.value(QStringLiteral("tags")).toObject().value(name).toString();
}

QList<MediaFacts::Chapter> MediaFacts::chapters() const
{
    QList<Chapter> chapters;
    for (const QJsonValue& value : m_chapters) {
        const QJsonObject object = value.toObject();
        // A chapter without a title keeps its place in the list with an empty one, and a missing
        // time is -1.
        chapters.append({ seconds(object.value(QStringLiteral("start_time"))),
                          seconds(object.value(QStringLiteral("end_time"))), tag(object, QStringLiteral("title")) });
    }
    return chapters;
}
