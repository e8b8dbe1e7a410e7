#ifndef CUESHEETREADER_H
#define CUESHEETREADER_H

#include "engine/mediaengineglobal.h"

#include <QObject>
#include <QString>

// The tracks of one CUE sheet, read when the reader is made. Tracks count from 0.
class MEDIAENGINE_EXPORT CueSheetReader : public QObject
{
    Q_OBJECT

public:
    explicit CueSheetReader(const QString& cuePath, QObject* parent = nullptr);
    ~CueSheetReader() override;

    int getTrackNumber() const;
    // The audio file of a track as the sheet names it (relative to the sheet or absolute).
    QString getTrackFileName(int track) const;
    // Whole seconds from the start of the track's file.
    int getTrackStart(int track) const;
    // Seconds.
    double getTrackLength(int track) const;
    // For the last track of a file: the seconds of the file before the track starts, so
    // that the track's length is the file's duration less this.
    double getTrackLastLength(int track) const;
    // The track's title and performer as one text; field 0 is the usual "title - performer".
    QString getTitlePerformer(int track, int field) const;

private:
    QString m_cuePath;
};

#endif // CUESHEETREADER_H
