/*
 * Lets the user pick a colour, forces it opaque, and reports true only if it then differs from the
 * caller's colour.
 */
#include "editing/mvwatermarkcontrols.h"

#include <QColor>
#include <QColorDialog>

bool MvWatermarkControls::chooseTextColor(QWidget* parent, QColor* color)
{
    const QColor initial = *color;
    QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid() || chosen == initial)
        return false;
    chosen.setAlpha(255);
    if (chosen == *color)
        return false;
    *color = chosen;
    return true;
}
