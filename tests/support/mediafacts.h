#ifndef MEDIAFACTS_H
#define MEDIAFACTS_H

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// What the ffprobe tool says about a media file: its format and its streams, to compare
// results with.
class MediaFacts
{
public:
    static MediaFacts read(const QString& path);
    // The first decoded picture of the first video stream as the tool lists frames (its
    // colours, its side data); empty when none decodes.
    static QJsonObject firstVideoFrame(const QString& path);
    // Where the pictures and the sound end, in seconds of the file's clock: the latest end of
    // a packet of the video, then of the audio; empty when the tool gives none.
    static QList<double> streamEnds(const QString& path);
    // The presentation times of the first video stream's key frames, in seconds from where the
    // file's clock starts, ascending; empty when the tool gives none.
    static QList<double> keyFrameTimes(const QString& path);
    // The side data entry of a type ("Mastering display metadata") of a stream or a frame;
    // empty when it has none.
    static QJsonObject sideData(const QJsonObject& object, const QString& type);

    bool isValid() const;
    QString error() const;

    QString formatName() const;
    // A tag of the container ("major_brand", "encoder"); empty when it has none.
    QString formatTag(const QString& name) const;
    // Seconds; -1 when the tool gives none.
    double duration() const;
    int streamCount() const;
    // codecType: "video", "audio", "subtitle"; cover pictures count as video here.
    int streamCount(const QString& codecType) const;
    // The stream with this index in the file.
    QJsonObject stream(int index) const;
    // The n-th stream of a codec type; empty when there is none.
    QJsonObject stream(const QString& codecType, int n) const;
    QString codecName(const QString& codecType, int n = 0) const;
    QSize videoSize(int n = 0) const;
    // A stream's duration in seconds; -1 when the tool gives none.
    static double streamDuration(const QJsonObject& stream);
    static QString tag(const QJsonObject& object, const QString& name);

    struct Chapter
    {
        double start = 0.0;     // seconds
        double end = 0.0;
        QString title;
    };
    // In the file's order.
    QList<Chapter> chapters() const;

private:
    static QJsonObject runProbe(const QStringList& args, QString* error);

    bool m_valid = false;
    QString m_error;
    QJsonObject m_format;
    QJsonArray m_streams;
    QJsonArray m_chapters;
};

#endif // MEDIAFACTS_H
