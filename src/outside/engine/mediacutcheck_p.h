#ifndef MEDIACUTCHECK_P_H
#define MEDIACUTCHECK_P_H

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

struct AVFrame;

// Whether an output cut out of a source shows the source's pictures where the cut was made:
// each point's picture is decoded from both files and compared.
class MediaCutCheck
{
    Q_DECLARE_TR_FUNCTIONS(MediaCutCheck)

public:
    struct Point
    {
        double source = 0.0;    // seconds on the source video's time line
        double output = 0.0;    // seconds after the output's first picture
        // The source's picture there when it is known already (see brightnessOf()); empty:
        // decoded from the source.
        std::vector<uint8_t> sourcePicture;
    };

    // The brightness of a decoded picture, a byte per pixel; empty for RGB pictures.
    static std::vector<uint8_t> brightnessOf(const AVFrame* frame);

    // Empty when every point matches; else which one does not, and why.
    static QString mismatch(const QString& sourcePath, const QString& outputPath,
                            const std::vector<Point>& points);
};

#endif // MEDIACUTCHECK_P_H
