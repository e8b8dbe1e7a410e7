#ifndef MEDIACUTCHECK_P_H
#define MEDIACUTCHECK_P_H

#include <QCoreApplication>
#include <QString>

#include <vector>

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
    };

    // Empty when every point matches; else which one does not, and why.
    static QString mismatch(const QString& sourcePath, const QString& outputPath,
                            const std::vector<Point>& points);
};

#endif // MEDIACUTCHECK_P_H
