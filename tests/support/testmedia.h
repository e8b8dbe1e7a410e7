#ifndef TESTMEDIA_H
#define TESTMEDIA_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Tiny media files made with the ffmpeg tool when a test first asks for them, kept in the
// fixture folder (MV_FIXTURE_DIR, else a folder under the system's temporary folder). Every
// file appears under its final name complete or not at all, so tests running side by side
// share them. A name carries a digest of how the file is made: changed arguments make a new
// file. Each call answers the file's path, or an empty string when it could not be made
// (lastError() says why).
class TestMedia
{
public:
    static QString fixtureDir();
    static QString lastError();

    // ffmpegArgs are everything between the tool's name and the output file; name gives the
    // output's base name and extension, e.g. make("clip.mkv", {"-f", "lavfi", ...}).
    static QString make(const QString& name, const QStringList& ffmpegArgs);
    // A file with exactly these bytes.
    static QString write(const QString& name, const QByteArray& bytes);

    // 320x240, 25 fps, 2 s, H.264 + AAC stereo 44.1 kHz, mp4.
    static QString videoWithAudio();
    // 2 s, PCM 16-bit stereo 44.1 kHz, wav.
    static QString audioOnly();
    // 320x240, 30000/1001 fps, 2 s, MPEG-4 part 2, avi.
    static QString videoOnly();
    // H.264 mp4 without audio, 1 s at 25 fps.
    static QString video16x16();
    static QString video10x10();
    // FFV1 in matroska (odd sizes), 1 s at 25 fps.
    static QString video15x300();
    // As videoWithAudio, 0.8 s and 1.5 s long.
    static QString shortClip800ms();
    static QString shortClip1500ms();
    // 2 s of AAC 5.1 at 48 kHz, m4a.
    static QString surround51();
    // matroska: stream 0 H.264; 1 AAC stereo 44.1 kHz "eng"; 2 MP3 mono 22.05 kHz "ger".
    static QString twoAudio();
    // matroska: stream 0 H.264; 1 AAC; 2 subrip "eng"; 3 subrip "jpn".
    static QString withSubtitles();
    // MP3 with a 64x64 PNG cover picture.
    static QString coverArt();
    // MPEG-2 video coded interlaced, top field first, 352x288, 2 s, with MP2 audio, MPEG-TS.
    static QString interlaced();
    // 320x240 H.264 with AAC, Matroska: 25 frames at 25 fps, then 25 at 12.5 fps (3 s), with
    // 3 s of sound.
    static QString variableRate();
    // 320x240, 25 fps, 2 s of H.264 with AAC that starts 0.5 s after the pictures, Matroska.
    static QString lateAudio();
    // 64x64, 25 fps, 1 s of one flat field at the PQ code of 100 cd/m2 (509 of 1023, limited
    // range), HEVC 10-bit tagged BT.2020 and PQ with its mastering display (1000 cd/m2) and
    // content light level (MaxCLL 1000, MaxFALL 400) coded into the pictures only, with AAC
    // audio, Matroska.
    static QString hdr10Field();
    // The same field tagged HLG (arib-std-b67), without static light.
    static QString hlgField();
    // 320x240 with a sample aspect of 4:3, so displayed 16:9; H.264 mp4.
    static QString anamorphic();
    // 320x240 stored in four flat quarters (red, blue above green, yellow), 4 s, H.264 in
    // mp4, with a display matrix that shows it a quarter turn counter-clockwise as 240x320
    // (blue, yellow above red, green): a phone clip on its side.
    static QString sideways();
    // An mp4 whose file type box is intact and everything after it overwritten.
    static QString corrupt();
    static QString zeroByte();
    static QString textFile();
    // 2 s of one subtitle stream and nothing else, matroska.
    static QString subtitlesOnly();
    // 1280x720, 25 fps, 20 s, H.264 + AAC, mp4: for benchmarks.
    static QString bench720p();

    // The fixture a data table names by its key: the function's name ("videoWithAudio"), with
    // "short800" and "short1500" for the short clips. Empty for a key not listed here.
    static QString byKey(const QString& key);

private:
    static QString ffmpegTool();
    static QString finalPath(const QString& name, const QByteArray& key);
    static QString temporaryPath(const QString& finalPath);
    static QString publish(const QString& temporaryPath, const QString& finalPath);
    static QStringList clipArgs(const QString& size, const QString& rate, double seconds,
                                bool withAudio);
};

#endif // TESTMEDIA_H
