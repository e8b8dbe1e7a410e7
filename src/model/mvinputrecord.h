#ifndef MVINPUTRECORD_H
#define MVINPUTRECORD_H

#include "model/mvvideoeditorglobal.h"

#include <QList>
#include <QString>

#include <cstddef>

class MvWatermarkHelper;
struct AVFileMediaInfo;
struct CIExtraInput;
struct CIInput;
struct CIInputBase;

// Rules for the engine's input record that every input item kind shares.
class MVVIDEOEDITOR_EXPORT MvInputRecord
{
public:
    // Trim lengths below this mean the whole source wherever a length is shown or weighed.
    static constexpr double kWholeSourceLength = 0.5;

    // Fills a new record for a probed source; the path is stored with its scheme prefix.
    // Answers false when the path had to be cut to fit the record.
    static bool fillFromProbe(CIInput& record, const QString& path, const AVFileMediaInfo& info);
    // The same for a record kept without its extra inputs.
    static bool fillFromProbe(CIInputBase& record, const QString& path,
                              const AVFileMediaInfo& info);
    // The same for a source that comes with extra input files (the first 8 are kept).
    static bool fillFromProbe(CIInput& record, const QString& path, const AVFileMediaInfo& info,
                              const QList<CIExtraInput>& extraInputs);

    static bool isDiscPath(const QString& path);
    static bool isSchemePath(const QString& path);
    static QString enginePath(const QString& path);

    // Copies UTF-8 text into a fixed field, cut at a character boundary so that the terminator
    // always fits. Answers false when the text was cut.
    static bool copyUtf8(char* field, std::size_t fieldSize, const QString& text);
    template <std::size_t N>
    static bool copyUtf8(char (&field)[N], const QString& text)
    {
        return copyUtf8(field, N, text);
    }

    // Terminates every string field and bounds the stream counts of a description that came
    // from outside, so that nothing reads past a field or an array.
    static void sanitizeMediaInfo(AVFileMediaInfo& info);

    // Places the watermark in pixels of a width x height output frame (the source frame when
    // either is 0) from the helper's relative rectangle.
    static void placeWatermark(CIInputBase& record, const MvWatermarkHelper& helper, int width,
                               int height);

    // The HDR format of a described video by its usual name ("HDR10", "HLG"); empty for SDR.
    static QString hdrName(const AVFileMediaInfo& info);

    // The length in seconds that is shown and weighed for the record.
    static double shownLength(const CIInputBase& record);
};

#endif // MVINPUTRECORD_H
