/*
 * Turns a profile into the flat output record: text fields are trimmed and stored in the local
 * 8-bit encoding, numbers are copied unchanged, and the path goes in as UTF-8 behind a "ufile:"
 * prefix.
 */
#include "profileoutput.h"

#include "profiles/mvprofileitem.h"

#include <cstring>

COOutput ProfileOutput::record(const MvProfileItem& profile, const QString& path)
{
    COOutput output;
    // The record is zeroed before anything is set, so a field not assigned below reads as zero.
    std::memset(&output, 0, sizeof(output));
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + path).toUtf8());
    copyRecordString(output.formatName, profile.formatName().trimmed().toLocal8Bit());
    copyRecordString(output.videoCodecName, profile.videoCodec().trimmed().toLocal8Bit());
    copyRecordString(output.audioCodecName, profile.audioCodec().trimmed().toLocal8Bit());
    output.audioOnly = profile.isAudioOnly() ? 1 : 0;
    output.width = profile.width();
    output.height = profile.height();
    output.frameRate = profile.frameRate();
    output.videoParam = profile.videoParam();
    output.displayAspectNum = profile.displayAspectNum();
    output.displayAspectDen = profile.displayAspectDen();
    output.audioParam1 = profile.audioParam1();
    output.channels = profile.channels();
    output.audioParam2 = profile.audioParam2();
    copyRecordString(output.extraOptions, profile.extraOptions().trimmed().toLocal8Bit());
    return output;
}
