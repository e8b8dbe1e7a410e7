#ifndef MVSKINBORDER_H
#define MVSKINBORDER_H

#include "model/mvvideoeditorglobal.h"

#include <QString>

// The widths of the fixed edges of a nine-part card image. The text form is
// "top,right,bottom,left".
class MVVIDEOEDITOR_EXPORT MvSkinBorder
{
public:
    int left() const { return m_left; }
    int top() const { return m_top; }
    int right() const { return m_right; }
    int bottom() const { return m_bottom; }

    QString text() const;
    // Anything but four comma-separated parts changes nothing; a part that is not a number
    // counts as 0.
    void setText(const QString& text);

private:
    int m_left = 0;
    int m_top = 0;
    int m_right = -1;
    int m_bottom = -1;
};

#endif // MVSKINBORDER_H
