#ifndef MVPROFILEICONPAINTER_H
#define MVPROFILEICONPAINTER_H

#include "profiles/mvprofilesglobal.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// Draws the profile badges. Without a GUI application there is nothing to draw on, and the
// icons come back null.
class MVPROFILES_EXPORT MvProfileIconPainter
{
public:
    static constexpr int kLargeSide = 48;

    static QIcon smallIcon(const QString& text, const QColor& color);
    static QIcon largeIcon(const QString& text, const QColor& color);
    static QPixmap badge(const QString& text, const QColor& color, int side);

    // The screen's logical DPI over 96, as the rest of the interface scales.
    static qreal zoomFactor();
    static int largeSide();
};

#endif // MVPROFILEICONPAINTER_H
