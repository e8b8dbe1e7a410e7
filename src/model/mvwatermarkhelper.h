#ifndef MVWATERMARKHELPER_H
#define MVWATERMARKHELPER_H

#include "model/mvvideoeditorglobal.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QString>

struct AVWaterMark;

// The watermark page's choices kept beside an input record. A text watermark reaches the engine
// as a PNG file rendered into the text image file; the record's file pointer points into
// fileBytes, so it lives only as long as this helper leaves fileBytes alone.
class MVVIDEOEDITOR_EXPORT MvWatermarkHelper
{
public:
    MvWatermarkHelper();

    // Creates the (empty) text image file in the temporary folder when there is none yet.
    bool prepareTextImageFile();
    void removeTextImageFile();
    // Gives this helper a private copy of the other's rendered text.
    bool copyTextImageFrom(const MvWatermarkHelper& other);
    // Points the engine's watermark file at the picture this helper stands for, or at nothing.
    void selectEngineFile(AVWaterMark& waterMark);

    bool enabled = false;
    bool textMode = true;
    QString text;
    QFont font;
    QColor color;
    QString textImageFile;
    // The last rendering of the text could not be written: the file holds an older text (or
    // nothing), so it must not reach the engine until a rendering succeeds.
    bool textImageFailed = false;
    QString pictureFile;
    QByteArray fileBytes;
    double relativeLeft = 0.0;
    double relativeTop = 0.0;
    double relativeWidth = 1.0;
    double relativeHeight = 1.0;
};

#endif // MVWATERMARKHELPER_H
