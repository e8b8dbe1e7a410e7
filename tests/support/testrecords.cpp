/*
 * Probes a media path and fills an engine input record with plain settings from what the probe
 * found.
 */
#include "support/testrecords.h"

#include "engine/mediapreviewer.h"

#include <cstring>

std::unique_ptr<CIInput> TestRecords::inputFor(const QString& recordPath)
{
    auto record = std::make_unique<CIInput>();
    // Fields not set below read as 0 after this, because a plain new record would leave them
    // undefined.
    std::memset(record.get(), 0, sizeof(CIInput));
    copyRecordString(record->filePath, recordPath.toUtf8());
    if (!MediaPreviewer::GetFileInfo(recordPath, &record->mediaInfo))
        return nullptr;
    const AVFileMediaInfo& info = record->mediaInfo;
    record->effect.volume = 256;
    record->effect.deinterlace = info.interlaced;
    record->trimLength = info.duration;
    record->crop = CICrop{ 0, 0, info.width, info.height };
    record->zoomMode = 1;
    record->waterMark.transparency = 50;
    record->flags = CI_FLAGS_FILE_INPUT;
    record->videoStreamId = info.hasVideo ? info.videoStreamId : -1;
    // The first audio stream is chosen; the count is tested first because entry 0 means nothing
    // without streams, and -1 then stands for none.
    record->audioStreamId = info.audioStreamCount ? info.audioStreams[0].streamId : -1;
    record->subtitleStreamId = -1;
    return record;
}

std::unique_ptr<CIInput> TestRecords::inputForFile(const QString& path)
{
    return inputFor(QStringLiteral("ufile:") + path);
}
