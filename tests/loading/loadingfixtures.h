#ifndef LOADINGFIXTURES_H
#define LOADINGFIXTURES_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Media and folder helpers the loading tests share, beyond the common fixture set.
namespace LoadingFixtures {

// 320x240 MPEG-2 video in MXF, 2 s, no audio.
QString videoMxf();
// 2 s of mono 16-bit PCM at 48 kHz in single-essence MXF.
QString audioMxf();

// A copy of fixture at dir/relativePath, its folders made as needed; empty when it cannot be made.
QString place(const QString& fixture, const QString& dir, const QString& relativePath);
QString writeFile(const QString& dir, const QString& relativePath, const QByteArray& bytes);

} // namespace LoadingFixtures

#endif // LOADINGFIXTURES_H
