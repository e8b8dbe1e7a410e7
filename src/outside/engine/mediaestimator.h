#ifndef MEDIAESTIMATOR_H
#define MEDIAESTIMATOR_H

#include "engine/mediaengineglobal.h"
#include "engine/mediaestimate.h"

#include <QCoreApplication>

#include <memory>

class MediaConvertControl;
struct CIInput;
struct COOutput;

// Estimates a conversion from a few short samples spread over the source, each starting at one
// of the source's key pictures (where its encoder put the scene cuts) near evenly spread
// points, encoded with the output's own settings. The quality score compares each encoded
// picture with the one the encoder was given, after the output's filters.
class MEDIAENGINE_EXPORT MediaEstimator
{
    Q_DECLARE_TR_FUNCTIONS(MediaEstimator)

public:
    MediaEstimator();
    ~MediaEstimator();
    MediaEstimator(const MediaEstimator&) = delete;
    MediaEstimator& operator=(const MediaEstimator&) = delete;

    // Blocks for some seconds: run it on a worker thread. A cancelled estimate is not valid.
    MediaEstimate estimate(const COOutput& output, const CIInput& input);
    // From any thread: the running estimate ends soon.
    void cancel();

    // How much of a source of seconds the samples take: their count and their length.
    static int sampleCountFor(double seconds);
    static double sampleLengthFor(double seconds);

private:
    std::unique_ptr<MediaConvertControl> m_control;
};

#endif // MEDIAESTIMATOR_H
