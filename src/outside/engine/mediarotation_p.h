#ifndef MEDIAROTATION_P_H
#define MEDIAROTATION_P_H

#include <QImage>
#include <QSize>

struct AVStream;

// How a video stream is meant to be shown: phones store the picture as the camera saw it and a
// display matrix that turns it upright. Only quarter turns count; anything else shows as
// stored.
namespace MediaRotation {

// 0, 90, 180 or 270: the clockwise turn that shows the stored picture upright.
int clockwiseTurn(const AVStream* stream);
// The size shown after the turn.
QSize shownSize(const QSize& stored, int turn);
bool swapsSides(int turn);
// A picture drawn as stored, turned upright.
QImage upright(const QImage& stored, int turn);

} // namespace MediaRotation

#endif // MEDIAROTATION_P_H
