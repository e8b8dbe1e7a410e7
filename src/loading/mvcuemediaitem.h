#ifndef MVCUEMEDIAITEM_H
#define MVCUEMEDIAITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvmediaitem.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QModelIndex>
#include <QString>

struct AVFileMediaInfo;

// One track of a CUE sheet: a media item whose input is the track's audio file, cut to the
// track by the input record's trim offset and length. Its name is the track's title and
// performer; without one the audio file's base name shows.
class MVVIDEOEDITOR_EXPORT MvCUEMediaItem : public MvMediaItem
{
    Q_OBJECT

public:
    explicit MvCUEMediaItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvCUEMediaItem() override;

    ItemType itemType() const override;
    QVariant data(const QString& key, int role) override;

    // Called once, right after construction. mediaInfo is the probe of filePath with the
    // duration already set to the track's; the output takes performer as its name.
    void initMediaItem(const QString& performer, const QString& filePath,
                       const QModelIndex& profileIndex, AVFileMediaInfo* mediaInfo,
                       QImage thumbnail, bool thumbnailValid);

    // The track's number in its sheet, from 1; the audio file and offset alone do not tell
    // two tracks of one file apart once the sheet has changed.
    int trackNumber() const;
    void setTrackNumber(int number);

    // The track's tags (title, artist, album, track, date, genre), written to each output over
    // the audio file's own, which describe the whole file.
    void setTrackTags(const QList<QPair<QByteArray, QString>>& tags);

private:
    int m_trackNumber = 0;
};

#endif // MVCUEMEDIAITEM_H
