#ifndef CONVERTFIXTURES_H
#define CONVERTFIXTURES_H

#include "engine/mediarecords.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <memory>

// Media and records for converter tests: fixtures with known content, input records filled
// the way the task model fills them from a probe, and output records.
class ConvertFixtures
{
public:
    // 320x240, 25 fps, 2 s, with a 440 Hz tone: red top left, green top right, blue bottom
    // left, white bottom right.
    static QString quadrants();
    // 320x240, 25 fps, 2 s of mid grey with a 440 Hz tone.
    static QString grey();
    // 640x360, 25 fps, 30 s of moving pictures with a tone: long enough to pause and stop.
    static QString longClip();
    // 2 s, mono, 48 kHz, 880 Hz, wav.
    static QString mono880();
    // A PNG of one colour, made in folder.
    static QString solidPicture(const QString& folder, const QColor& color, const QSize& size);

    // A record as the task model makes it for a loaded file: probed description, neutral
    // edits, the whole source, the first audio stream. Null when the probe fails.
    static std::unique_ptr<CIInput> input(const QString& path);
    // An output record; formatName and codecs as the profiles name them (empty: none).
    static COOutput output(const QString& path, const char* formatName, const char* videoCodec,
                           const char* audioCodec, const char* extraOptions = "");
};

#endif // CONVERTFIXTURES_H
