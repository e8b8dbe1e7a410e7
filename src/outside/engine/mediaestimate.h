#ifndef MEDIAESTIMATE_H
#define MEDIAESTIMATE_H

#include <QImage>
#include <QString>

// What a few short samples encoded with an output's settings tell of the whole conversion.
struct MediaEstimate
{
    bool valid = false;
    QString error;                  // why there is no estimate
    qint64 projectedBytes = 0;      // of the whole output
    double projectedSeconds = 0.0;  // the conversion's time on this machine
    double ssim = 0.0;              // 0 .. 1: the samples' pictures against the source's (luma)
    int samples = 0;
    double sampledSeconds = 0.0;    // of the source, all samples together
    double sourceSeconds = 0.0;     // what the output takes of the source
    // One moment of a sample, framed as the output frames it: the source's picture and the
    // encoded one, for a person to flip between. Null for an output without video.
    QImage sourcePicture;
    QImage encodedPicture;
};

#endif // MEDIAESTIMATE_H
