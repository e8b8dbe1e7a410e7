#ifndef TRIMEDITORFIXTURES_H
#define TRIMEDITORFIXTURES_H

#include <QImage>
#include <QString>

// Media and picture comparisons the trim dialog tests share.
namespace TrimEditorFixtures {

// 12 s of a moving test picture, 160x120 at 25 fps with a key frame every 2 s, and a tone;
// H.264 + AAC in mp4. Every frame differs from its neighbours.
QString movingClip();
// 6 s of a tone, wav.
QString toneClip();
// 8 s of a moving test picture, 160x120 at 25 fps with B-frames and a key frame exactly every
// 2 s (0, 2, 4, 6) and no other; the sound is silent for the first 4 s and a loud tone after.
// H.264 + AAC in mp4, or in Matroska when mkv.
QString keyedClip(bool mkv);

// The picture of path at seconds (the first one when seconds is 0), decoded by the ffmpeg tool
// into workDir; null when the tool fails.
QImage frameAt(const QString& path, double seconds, const QString& workDir);
// Mean absolute difference of the two pictures per channel (0 .. 255), both scaled to
// 160x120; 255 when either is null.
double difference(const QImage& a, const QImage& b);

} // namespace TrimEditorFixtures

#endif // TRIMEDITORFIXTURES_H
