#ifndef MEDIAKEYFRAMESCAN_P_H
#define MEDIAKEYFRAMESCAN_P_H

#include <QCoreApplication>
#include <QString>
#include <QVector>

struct CIInput;
class MediaConvertControl;

// Where a source's video can be cut without decoding from further back: the presentation
// times of its key frames, read from the packets' key flags. Nothing is decoded, so a long
// file costs one read through its video packets; the other streams' packets are skipped.
class MediaKeyFrameScan
{
    Q_DECLARE_TR_FUNCTIONS(MediaKeyFrameScan)

public:
    // Seconds on the source's time line (0: where it starts), ascending, each once; empty with
    // the reason in error when the source cannot be read or has no video. A cancelled control
    // ends the scan early with what was found so far.
    static QVector<double> times(const CIInput& input, MediaConvertControl* control,
                                 QString* error);
};

#endif // MEDIAKEYFRAMESCAN_P_H
