#ifndef BENCHCLIP_H
#define BENCHCLIP_H

#include <QString>
#include <QStringList>

// The conversion benchmarks' source: 20 s of 1280x720 at 25 fps, H.264 + AAC stereo 48 kHz,
// mp4. The picture is a zooming fractal under a turning test pattern with film-like grain, so
// that every part of every frame moves and carries detail; the sound is a few voices of notes
// with decaying envelopes, a beat of noise bursts and pink noise beneath. A flat pattern and a
// steady tone cost the codecs far less than real material does and would flatter the result.
// Made with the ffmpeg tool on first use and kept in the fixture folder; empty when it could
// not be made (TestMedia::lastError() says why).
QString detailedClip720p();
constexpr double kDetailedClipSeconds = 20.0;

// The same music-like stereo sound as the clip's, seconds long at 48 kHz, as ffmpeg input
// arguments (two lavfi sources) and the filter that mixes them into "[a]" from input
// firstInput on.
QStringList musicLikeSoundInputs(double seconds);
QString musicLikeSoundFilter(int firstInput);

// HandBrakeCLI converting source to target the way the other contestants do it: 640x360
// H.264 (x264 veryfast, constant quality 23) with AAC stereo at 128 kbit/s, mp4, with nothing
// cropped (its automatic crop would otherwise pick its own picture) and no picture filters.
QStringList handBrakeConversion(const QString& tool, const QString& source, const QString& target);

// Checks that a contestant's output is the whole clip at 640x360 with H.264 and AAC: a
// shorter or smaller result is less work and no fair comparison. Prints what is wrong.
bool isFullConversion(const char* contestant, const QString& path);

#endif // BENCHCLIP_H
