#ifndef MVWATERMARKCONTROLS_H
#define MVWATERMARKCONTROLS_H

#include "model/mvvideoeditorglobal.h"

#include <QSpinBox>

class QColor;
class QWidget;

// The watermark page steps both editor panels share. Their forms name the page's controls
// alike, so the form is a template parameter.
class MVVIDEOEDITOR_EXPORT MvWatermarkControls
{
public:
    // Enables what the chosen watermark kind uses: nothing but the switch while it is off, the
    // text, font and colour for a text mark, the picture's file for a picture mark, and the
    // area and transparency for either.
    template <class Form>
    static void updateEnabled(Form* ui)
    {
        const bool enabled = ui->chkWatermarkEnable->isChecked();
        const bool text = enabled && ui->radioWatermarkText->isChecked();
        const bool picture = enabled && ui->radioWatermarkPic->isChecked();
        ui->radioWatermarkText->setEnabled(enabled);
        ui->radioWatermarkPic->setEnabled(enabled);
        ui->edtWatermarkText->setEnabled(text);
        ui->btnWatermarkTextFont->setEnabled(text);
        ui->btnWatermarkTextColor->setEnabled(text);
        ui->edtWatermarkPic->setEnabled(picture);
        ui->btnWatermarkPicSel->setEnabled(picture);
        for (QSpinBox* spin : { ui->spinWatermarkLeft, ui->spinWatermarkTop,
                                ui->spinWatermarkWidth, ui->spinWatermarkHeight,
                                ui->spinWatermarkTransparent })
            spin->setEnabled(enabled);
    }

    // Asks for the text's colour, starting from *color. The text is always drawn opaque. True
    // when another colour was chosen, which is then in *color.
    static bool chooseTextColor(QWidget* parent, QColor* color);
};

#endif // MVWATERMARKCONTROLS_H
