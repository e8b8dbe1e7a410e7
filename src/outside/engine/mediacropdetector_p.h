#ifndef MEDIACROPDETECTOR_P_H
#define MEDIACROPDETECTOR_P_H

#include <QCoreApplication>
#include <QRect>
#include <QString>

struct AVFrame;
struct CIInput;

// Finds the black borders around a source's picture (letterbox bars, pillar bars, a frame
// left by a capture) over a few pictures spread over the whole source, with the media
// libraries' cropdetect filter: what any of those pictures shows lies inside the rectangle.
class MediaCropDetector
{
    Q_DECLARE_TR_FUNCTIONS(MediaCropDetector)

public:
    // The part of the upright frame that holds the picture, in the record's crop coordinates;
    // empty, with the reason in error, when there is no video or every picture is black.
    static QRect pictureArea(const CIInput& input, QString* error);

private:
    // The rectangle cropdetect reports on a filtered frame; empty when it reports none.
    static QRect reportedArea(const AVFrame* frame);
};

#endif // MEDIACROPDETECTOR_P_H
