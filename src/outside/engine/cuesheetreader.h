#ifndef CUESHEETREADER_H
#define CUESHEETREADER_H

#include "engine/mediaengineglobal.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QFile;

// The tracks of one CUE sheet, read when the reader is made. Tracks count from 0. Only usable
// tracks are listed: a track without an audio file, without a start (INDEX 01), or that would
// end before it starts (indexes out of order) is left out, so every index below
// getTrackNumber() answers real values. A sheet that cannot be read has no tracks.
//
// The sheet may come in UTF-8 (with or without a byte-order mark), UTF-16 with a byte-order
// mark, or a single-byte encoding, which is read as Latin-1. Positions are kept in CD frames
// (1/75 s) and answered in seconds.
class MEDIAENGINE_EXPORT CueSheetReader : public QObject
{
    Q_OBJECT

public:
    enum { FramesPerSecond = 75 };

    explicit CueSheetReader(const QString& cuePath, QObject* parent = nullptr);
    ~CueSheetReader() override;

    // Replaces what the reader holds with the tracks of a sheet held in memory.
    void readSheet(const QByteArray& bytes);

    int getTrackNumber() const;
    // The audio file of a track as the sheet names it (relative to the sheet or absolute).
    QString getTrackFileName(int track) const;
    // Whole seconds from the start of the track's file, cut down.
    int getTrackStart(int track) const;
    // The same start with its frames: seconds to 1/75 s.
    double getTrackStartSeconds(int track) const;
    // Seconds; 0 when the sheet does not say (the last track of its file).
    double getTrackLength(int track) const;
    bool isTrackLengthKnown(int track) const;
    // For the last track of a file: the seconds of the file before the track starts, so
    // that the track's length is the file's duration less this.
    double getTrackLastLength(int track) const;
    // The track's title and performer (the sheet's performer when the track names none).
    // field 0: "title - performer", or whichever of the two is given; 1: the title alone;
    // 2: the performer alone. Empty when the sheet gives none of what is asked.
    QString getTitlePerformer(int track, int field) const;

    // What the sheet says of the whole disc: its TITLE (the album), and the date and genre its
    // writer put in REM DATE and REM GENRE. Empty when the sheet does not say.
    QString getSheetTitle() const;
    QString getSheetDate() const;
    QString getSheetGenre() const;

    // Why the sheet gave no track; empty when it gave some.
    QString errorString() const;

    // The largest sheet read; real sheets are a few kilobytes.
    static constexpr qint64 kMaxSheetBytes = 64 * 1024 * 1024;

private:
    struct Track
    {
        QString fileName;
        QString title;
        QString performer;
        long startFrames = 0;
        long lengthFrames = -1; // -1: up to the end of the file
    };

    const Track* track(int index) const;
    bool openRegularFile(QFile& file);

    QString m_cuePath;
    QList<Track> m_tracks;
    QString m_sheetTitle;
    QString m_sheetDate;
    QString m_sheetGenre;
    QString m_error;
};

#endif // CUESHEETREADER_H
