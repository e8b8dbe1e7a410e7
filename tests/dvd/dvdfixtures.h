#ifndef DVDFIXTURES_H
#define DVDFIXTURES_H

#include <QString>
#include <QStringList>

// Real DVD-Video folders made with the dvdauthor tool from MPEG-2 files the ffmpeg tool makes,
// kept in the fixture folder; every folder appears complete under its final name or not at all.
// Each call answers the disc root (the folder holding VIDEO_TS, with a trailing "/"), or an
// empty string with lastError() saying why.
class DvdFixtures
{
public:
    static QString lastError();

    // NTSC 720x480. Title set 1: title 1 of 3 s (one chapter), title 2 of 12 s in chapters at
    // 0, 4 and 8 s. Title set 2: title 3 of 0.5 s, title 4 of 5 s. Every title has one AC3
    // stereo track in English ("en").
    static QString mainDisc();
    // PAL 720x576: one title of 4 s with two AC3 tracks, English stereo 440 Hz and German mono
    // 880 Hz.
    static QString twoAudioDisc();
    // NTSC: one title of 40 s with one AC3 stereo track: long enough that the title's playing
    // time, a time code of 30 pictures a second, falls more than a picture behind its pictures.
    static QString longNtscTitleDisc();
    // NTSC: one title of 6 s in chapters at 0, 2 and 4 s, with two AC3 tracks, English stereo
    // 440 Hz and French mono 880 Hz.
    static QString languagesDisc();
    // NTSC, one title per title set: title 1 of 60 s in six chapters of 10 s, title 2 of 20 s,
    // title 3 of 30 s, each with one AC3 stereo track: for benchmarks.
    static QString benchDisc();
    // NTSC: one title of two cells made from two 3 s files, each cell's timestamps starting
    // anew, as authored discs often have them.
    static QString twoCellDisc();
    // NTSC: one title of two cells like twoCellDisc(), coded with B-frames, whose video packets
    // carry time stamps only where a group of pictures starts, as many authored discs have
    // them: the demuxer leaves the other pictures without a presentation time.
    static QString sparseTimestampDisc();
    // An ISO 9660/UDF image of a disc root; the answer is the image file's path.
    static QString isoImage(const QString& discRoot);
    // Copies of the main disc whose files were damaged: both VTS_02_0 copies (the title set
    // IFO and its backup), or both VIDEO_TS copies.
    static QString damagedTitleSetDisc();
    static QString damagedVideoManagerDisc();
    // A copy of the main disc whose VTS_02_1.VOB was cut to its first 4 KiB: title set 2's
    // cells point past the end of its video.
    static QString truncatedVobDisc();
    // A disc whose VIDEO_TS holds only the main disc's VIDEO_TS.IFO.
    static QString onlyVideoManagerDisc();
    // A folder without VIDEO_TS.
    static QString noVideoTsFolder();
    // NTSC: one title of 3 s with one AC3 track and one subpicture stream in French ("fr"),
    // made with the spumux tool: a red box (320x60 at 200,380) shown from 1 s to 2 s and
    // marked forced.
    static QString subpictureDisc();
    // That title's MPEG program stream as the spumux tool leaves it: 720x480 MPEG-2, AC3 and
    // the subpicture stream (dvd_subtitle); unforced: the same box not marked forced.
    static QString subpictureClip(bool forced = true);

private:
    static QString ffmpegClip(const QString& name, const QString& standard, double seconds);
    static QString author(const QString& name, const QString& xml, const QStringList& clips);
    // A copy of a disc whose VOB files keep the time stamps of each group's first video
    // packet only.
    static QString withSparseTimestamps(const QString& name, const QString& source);
    static QString copyWith(const QString& name, const QString& source,
                            const QStringList& damaged, const QStringList& kept,
                            const QStringList& truncated = QStringList());
};

#endif // DVDFIXTURES_H
