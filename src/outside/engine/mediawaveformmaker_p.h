#ifndef MEDIAWAVEFORMMAKER_P_H
#define MEDIAWAVEFORMMAKER_P_H

#include <QCoreApplication>
#include <QString>
#include <QVector>

struct CIInput;
class MediaConvertControl;

// How loud a source's sound is over its whole length: the peak of every stretch of equal
// length, for drawing under a time line. The whole sound track is decoded once.
class MediaWaveformMaker
{
    Q_DECLARE_TR_FUNCTIONS(MediaWaveformMaker)

public:
    // peaks[i] is the largest sample magnitude (0 silent, 1 full scale) of any channel from
    // i * bucketSeconds to (i + 1) * bucketSeconds on the source's time line. False, with the
    // reason, when the source cannot be read or has no sound; a cancelled control ends early
    // with the stretches measured so far.
    static bool make(const CIInput& input, MediaConvertControl* control, double* bucketSeconds,
                     QVector<float>* peaks, QString* error);

private:
    static void measure(const float* samples, int count, double start, double step,
                        double bucketSeconds, QVector<float>* peaks);
};

#endif // MEDIAWAVEFORMMAKER_P_H
