#ifndef MEDIASUBTITLEBURN_P_H
#define MEDIASUBTITLEBURN_P_H

#include "engine/mediafilterbuilder.h"
#include "engine/mediarecords.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct AVStream;

class MediaInputPart;

// The subtitles an input record asks to burn into its picture, found in its opened part: a
// picture subtitle stream, decoded beside the video, or text that the filters draw from a file.
class MediaSubtitleBurn
{
    Q_DECLARE_TR_FUNCTIONS(MediaSubtitleBurn)

public:
    // What input (the part's record, or the edits a preview shows) burns into the part's
    // picture; nothing when it burns nothing or what it names is not there (log says which).
    static MediaSubtitleBurn of(const CIInput& input, const MediaInputPart& part, QStringList* log);
    // The subtitle stream input's subtitleStreamId names in the part's main file, when input
    // burns a track; null otherwise.
    static const AVStream* chosenStream(const CIInput& input, const MediaInputPart& part);

    bool burnsAnything() const;
    // Sets the target's subtitles to these.
    void describe(MediaFilterBuilder::Target* target) const;

    const AVStream* pictureStream = nullptr;
    bool forcedOnly = false;
    QString textFile;
    int textStream = -1;
};

#endif // MEDIASUBTITLEBURN_P_H
