#ifndef MEDIAFILMSTRIPMAKER_P_H
#define MEDIAFILMSTRIPMAKER_P_H

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QString>
#include <QVector>

struct CIInput;
class MediaConvertControl;

// A row of small pictures spread evenly over a source, each decoded exactly at its time (from
// the key frame before it), for drawing along a time line.
class MediaFilmstripMaker
{
    Q_DECLARE_TR_FUNCTIONS(MediaFilmstripMaker)

public:
    // count pictures, each height pixels high and as wide as the source's display aspect
    // makes it; times gets the time of each picture (seconds on the source's time line, the
    // picture's own time stamp). False, with the reason, when the source cannot be read or has
    // no video; a cancelled control ends early with the pictures made so far.
    static bool make(const CIInput& input, int count, int height, MediaConvertControl* control,
                     QVector<double>* times, QList<QImage>* pictures, QString* error);
};

#endif // MEDIAFILMSTRIPMAKER_P_H
