#ifndef MEDIARECORDS_H
#define MEDIARECORDS_H

// The records the module hands to the media engine: one input record per source, one output record
// per output. They are a binary format shared by both sides, so every offset the module reads is
// pinned below. Integers are 32-bit little-endian, doubles IEEE 754, strings zero-terminated bytes.
//
// The media description and its stream entries are packed without padding. The watermark file is a
// pointer: on 64-bit platforms it is 8 bytes wide and the input record grows by 4 bytes from the
// watermark on; the record is packed to 4 bytes so that nothing else moves.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(sizeof(int) == 4, "the records use 32-bit integers");
static_assert(sizeof(double) == 8, "the records use 64-bit doubles");

#pragma pack(push, 1)

struct AVAudioStreamInfo
{
    int streamId;
    int discStreamId;       // the stream's id in a disc structure
    int sampleRate;
    int channels;
    char channelLayout[32];
    char codecName[32];
    int bitRate;
    char language[10];
};

struct AVSubtitleStreamInfo
{
    int streamId;
    int discStreamId;
    char language[10];
};

enum { AV_MAX_AUDIO_STREAMS = 64, AV_MAX_SUBTITLE_STREAMS = 64 };

// The high dynamic range a video is coded for, by its transfer.
enum { AV_HDR_NONE = 0, AV_HDR_HDR10 = 1, AV_HDR_HLG = 2 };

struct AVFileMediaInfo
{
    double duration;        // seconds
    int hasVideo;
    int hdrFormat;          // AV_HDR_*: PQ (smpte2084) is HDR10, arib-std-b67 is HLG
    int videoStreamId;
    // The static light metadata of an HDR video, in cd/m2; 0 where the source gives none.
    unsigned short masteringPeak;       // the mastering display's peak luminance
    unsigned short maxContentLight;     // the brightest pixel of the content (MaxCLL)
    int width;
    int height;
    int displayAspectNum;
    int displayAspectDen;
    int sampleAspectNum;    // engine-owned
    int sampleAspectDen;    // engine-owned
    int frameRateNum;
    int frameRateDen;
    char videoCodecName[32];
    int videoBitRate;
    int interlaced;
    int audioStreamCount;
    AVAudioStreamInfo audioStreams[AV_MAX_AUDIO_STREAMS];
    int subtitleStreamCount;
    AVSubtitleStreamInfo subtitleStreams[AV_MAX_SUBTITLE_STREAMS];
};

#pragma pack(pop)

#pragma pack(push, 4)

struct CIEffect
{
    double brightness;      // -100 .. 100, 0 neutral
    double contrast;
    double hue;
    double saturation;
    int volume;             // 256 = 100 %
    int deinterlace;        // 0 or 1
};

struct CICrop
{
    int left;
    int top;
    int width;
    int height;
};

struct AVWaterMark
{
    const char* file;       // UTF-8 image file name owned by the item, null when no watermark
    int left;               // output-frame pixels
    int top;
    int width;
    int height;
    int transparency;       // percent
};

struct AVVideo3D
{
    int source3DFormat;
    int reserved0;
    int reserved1;
    int output3DType;       // 0 off, 1..4 split screen, 10..19 anaglyph
    int depth;              // 1 .. 50
    int switchLeftRight;    // 0 or 1
};

struct CIExtraInput
{
    char filePath[512];     // "ufile:" + absolute path, UTF-8
    int reserved;
    AVFileMediaInfo mediaInfo;
};

enum { CI_MAX_EXTRA_INPUTS = 8 };

// Input flags.
enum : int {
    CI_FLAG_EFFECT = 0x02,
    CI_FLAG_CROP = 0x08,
    CI_FLAG_WATERMARK = 0x10,
    CI_FLAG_3D = 0x20,
    CI_FLAGS_FILE_INPUT = 0x7001E
};

// What becomes of a source's subtitles. The burned track is subtitleStreamId (a stream of the main
// file, as the media description names it); a burned file is one of the .srt/.ass files beside
// the source that share its base name, in name order (MediaEngine::subtitleFilesBeside).
enum CI_SubtitleMode : int {
    CI_SUBTITLES_KEEP = 0,          // every subtitle track the output format can hold is kept
    CI_SUBTITLES_NONE = 1,          // none is kept, none burned
    CI_SUBTITLES_BURN_TRACK = 2,    // the chosen track is burned into the picture
    CI_SUBTITLES_BURN_FILE = 3,     // the chosen file beside the source is burned in
    CI_SUBTITLES_BURN_FORCED = 4    // only what the chosen track marks as forced is burned in
};

// The input record without its extra inputs: all that a source needs unless it comes with extra
// audio files, and what the task list keeps for every item. CIInput extends it with the extra
// inputs; the base starts the full record, so that the engine's layout is the same.
struct CIInputBase
{
    char filePath[512];     // with its scheme prefix: "ufile:", "udvd:", "ubd:", "ubf:", "apple:"
    int flags;
    int subtitleMode;       // CI_SubtitleMode; 0 keeps the subtitle tracks
    CIEffect effect;
    double trimOffset;
    double trimStart;       // seconds from the start of the source
    double trimLength;      // seconds; below 0.5 means the whole source
    CICrop crop;
    int zoomMode;
    AVWaterMark waterMark;
    AVVideo3D video3D;
    int videoStreamId;      // -1 when none
    int audioStreamId;      // -1 when none; with extra inputs the chosen extra input
    int subtitleStreamId;   // -1 when none
    AVFileMediaInfo mediaInfo;
    int subtitleFileNumber; // with CI_SUBTITLES_BURN_FILE: which file beside the source, from 0
    int hasExtraInputs;
    int extraInputCount;    // 0 .. 8
};

struct CIInput : CIInputBase
{
    CIExtraInput extraInputs[CI_MAX_EXTRA_INPUTS];
    int reserved2;
};

struct COOutput
{
    char filePath[512];     // "ufile:" + full output path, UTF-8
    char formatName[32];
    int audioOnly;
    char videoCodecName[32];
    int width;
    int height;
    int frameRate;          // frames per second x 1000, -1 keeps the source's rate
    int videoParam;
    int displayAspectNum;
    int displayAspectDen;
    char audioCodecName[32];
    int audioParam1;
    int channels;
    int audioParam2;
    char extraOptions[512];
};

#pragma pack(pop)

// Stream choices the module keeps beside the input record for disc sources.
struct CI_AudioInfo
{
    int streamId;
    char name[32];
    char language[10];
    char padding[2];
};

struct CI_Subtitle
{
    int streamId;
    char language[10];
    char padding[2];
};

// Copies bytes into a fixed string field, cut so that the terminator always fits.
inline void copyRecordString(char* field, std::size_t fieldSize, const QByteArray& bytes)
{
    if (fieldSize == 0)
        return;
    const std::size_t n = qMin<std::size_t>(std::size_t(bytes.size()), fieldSize - 1);
    std::memcpy(field, bytes.constData(), n);
    std::memset(field + n, 0, fieldSize - n);
}

template <std::size_t N>
inline void copyRecordString(char (&field)[N], const QByteArray& bytes)
{
    copyRecordString(field, N, bytes);
}

// Reads a fixed string field, never past its end even when the terminator is missing.
template <std::size_t N>
inline QByteArray recordBytes(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, N)));
}

template <std::size_t N>
inline QString recordString(const char (&field)[N])
{
    return QString::fromUtf8(recordBytes(field));
}

// The layout as the engine reads it.
static_assert(sizeof(AVAudioStreamInfo) == 94);
static_assert(offsetof(AVAudioStreamInfo, sampleRate) == 8);
static_assert(offsetof(AVAudioStreamInfo, channels) == 12);
static_assert(offsetof(AVAudioStreamInfo, channelLayout) == 16);
static_assert(offsetof(AVAudioStreamInfo, codecName) == 48);
static_assert(offsetof(AVAudioStreamInfo, bitRate) == 80);
static_assert(offsetof(AVAudioStreamInfo, language) == 84);
static_assert(sizeof(AVSubtitleStreamInfo) == 18);
static_assert(offsetof(AVSubtitleStreamInfo, language) == 8);

static_assert(sizeof(AVFileMediaInfo) == 7272);
static_assert(offsetof(AVFileMediaInfo, hasVideo) == 8);
static_assert(offsetof(AVFileMediaInfo, hdrFormat) == 12);
static_assert(offsetof(AVFileMediaInfo, videoStreamId) == 16);
static_assert(offsetof(AVFileMediaInfo, masteringPeak) == 20);
static_assert(offsetof(AVFileMediaInfo, maxContentLight) == 22);
static_assert(offsetof(AVFileMediaInfo, width) == 24);
static_assert(offsetof(AVFileMediaInfo, height) == 28);
static_assert(offsetof(AVFileMediaInfo, displayAspectNum) == 32);
static_assert(offsetof(AVFileMediaInfo, displayAspectDen) == 36);
static_assert(offsetof(AVFileMediaInfo, frameRateNum) == 48);
static_assert(offsetof(AVFileMediaInfo, frameRateDen) == 52);
static_assert(offsetof(AVFileMediaInfo, videoCodecName) == 56);
static_assert(offsetof(AVFileMediaInfo, videoBitRate) == 88);
static_assert(offsetof(AVFileMediaInfo, interlaced) == 92);
static_assert(offsetof(AVFileMediaInfo, audioStreamCount) == 96);
static_assert(offsetof(AVFileMediaInfo, audioStreams) == 100);
static_assert(offsetof(AVFileMediaInfo, subtitleStreamCount) == 6116);
static_assert(offsetof(AVFileMediaInfo, subtitleStreams) == 6120);

static_assert(sizeof(CIEffect) == 40);
static_assert(offsetof(CIEffect, volume) == 32);
static_assert(offsetof(CIEffect, deinterlace) == 36);
static_assert(sizeof(CICrop) == 16);
static_assert(sizeof(AVVideo3D) == 24);
static_assert(offsetof(AVVideo3D, output3DType) == 12);
static_assert(offsetof(AVVideo3D, depth) == 16);
static_assert(offsetof(AVVideo3D, switchLeftRight) == 20);
static_assert(sizeof(CIExtraInput) == 7788);
static_assert(offsetof(CIExtraInput, mediaInfo) + offsetof(AVFileMediaInfo, audioStreams) == 616);

static_assert(offsetof(CIInputBase, flags) == 512);
static_assert(offsetof(CIInputBase, subtitleMode) == 516);
static_assert(offsetof(CIInputBase, effect) == 520);
static_assert(offsetof(CIInputBase, trimOffset) == 560);
static_assert(offsetof(CIInputBase, trimStart) == 568);
static_assert(offsetof(CIInputBase, trimLength) == 576);
static_assert(offsetof(CIInputBase, crop) == 584);
static_assert(offsetof(CIInputBase, zoomMode) == 600);
static_assert(offsetof(CIInputBase, waterMark) == 604);

// Everything from the watermark's end on moves by the pointer's extra width.
constexpr std::size_t kPointerGrowth = sizeof(void*) - 4;
static_assert(sizeof(AVWaterMark) == 24 + kPointerGrowth);
static_assert(offsetof(AVWaterMark, left) == 4 + kPointerGrowth);
static_assert(offsetof(AVWaterMark, transparency) == 20 + kPointerGrowth);
static_assert(offsetof(CIInputBase, video3D) == 628 + kPointerGrowth);
static_assert(offsetof(CIInputBase, videoStreamId) == 652 + kPointerGrowth);
static_assert(offsetof(CIInputBase, audioStreamId) == 656 + kPointerGrowth);
static_assert(offsetof(CIInputBase, subtitleStreamId) == 660 + kPointerGrowth);
static_assert(offsetof(CIInputBase, mediaInfo) == 664 + kPointerGrowth);
static_assert(offsetof(CIInputBase, subtitleFileNumber) == 7936 + kPointerGrowth);
static_assert(offsetof(CIInputBase, hasExtraInputs) == 7940 + kPointerGrowth);
static_assert(offsetof(CIInputBase, extraInputCount) == 7944 + kPointerGrowth);
// The extra inputs follow the base directly, the last field closes the record.
static_assert(sizeof(CIInputBase) == 7948 + kPointerGrowth);
static_assert(sizeof(CIInput) == sizeof(CIInputBase) + sizeof(CIExtraInput) * CI_MAX_EXTRA_INPUTS
                  + sizeof(int));
static_assert(sizeof(CIInput) == 70256 + kPointerGrowth);

static_assert(sizeof(COOutput) == 1160);
static_assert(offsetof(COOutput, formatName) == 512);
static_assert(offsetof(COOutput, audioOnly) == 544);
static_assert(offsetof(COOutput, videoCodecName) == 548);
static_assert(offsetof(COOutput, width) == 580);
static_assert(offsetof(COOutput, height) == 584);
static_assert(offsetof(COOutput, frameRate) == 588);
static_assert(offsetof(COOutput, videoParam) == 592);
static_assert(offsetof(COOutput, displayAspectNum) == 596);
static_assert(offsetof(COOutput, displayAspectDen) == 600);
static_assert(offsetof(COOutput, audioCodecName) == 604);
static_assert(offsetof(COOutput, audioParam1) == 636);
static_assert(offsetof(COOutput, channels) == 640);
static_assert(offsetof(COOutput, audioParam2) == 644);
static_assert(offsetof(COOutput, extraOptions) == 648);

static_assert(sizeof(CI_AudioInfo) == 48);
static_assert(offsetof(CI_AudioInfo, language) == 36);
static_assert(sizeof(CI_Subtitle) == 16);

#endif // MEDIARECORDS_H
