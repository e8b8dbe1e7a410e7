#ifndef BLURAYTESTDISC_H
#define BLURAYTESTDISC_H

#include <QString>

// The tests' Blu-ray folder, written fresh into a folder the test owns:
//   00800.mpls  clips 1 + 2, 30 s, video and two audio streams (eng 0x1100, ger 0x1101)
//   00010.mpls  clip 3, 12 s, video and one audio stream (eng)
//   00002.mpls  clip 4, 5 s (playlist mode leaves it out)
//   clip 5      3 s, in no playlist (file mode shows it)
class BluRayTestDisc
{
public:
    // Writes the disc under root (which must exist). False with error filled when the clips
    // cannot be made (no ffmpeg tool) or written.
    static bool write(const QString& root, QString* error);
    // Another disc under root: 00001.mpls plays clip 6, 6 s of video and two AC-3 tracks that
    // only the clip information and the playlist name (eng 0x1100, fre 0x1101, the stream
    // itself carries no language), with entry marks at 0, 2 and 4 s.
    static bool writeMarked(const QString& root, QString* error);

    // Damage: the first bytes of a playlist or clip information file are overwritten or cut.
    static bool truncateFile(const QString& path, qint64 size);
    static bool overwriteFile(const QString& path, const QByteArray& bytes);
    // Marks the disc as protected the way pressed discs are, without any keys around.
    static bool markEncrypted(const QString& root);
    // An image file of the folder; empty when no image tool is installed or it fails.
    static QString makeImage(const QString& root, const QString& imagePath, QString* error);

    static QString clipPath(int n);
};

#endif // BLURAYTESTDISC_H
