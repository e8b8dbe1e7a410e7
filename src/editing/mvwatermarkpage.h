#ifndef MVWATERMARKPAGE_H
#define MVWATERMARKPAGE_H

#include "model/mvvideoeditorglobal.h"

#include "editing/mveditgeometry.h"
#include "editing/mvrectspinbinding.h"
#include "model/mvwatermarkhelper.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class JoVideoOperationViewer;
class MediaPreviewer;
class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;
class MvEditSettings;
struct AVWaterMark;
struct CIInput;
struct COOutput;

// The watermark page of both editor panels: a text or a picture drawn over the output, its area
// on the output viewer and its spin boxes, and its transparency. It edits the watermark's place and
// transparency in the panel's working settings and keeps the working watermark helper with
// the page's choices, whose text picture is a file of its own: the item's file is written only when the panel applies. Every change is sent to
// the panel's previewer, if it has one, and announced by changed().
class MVVIDEOEDITOR_EXPORT MvWatermarkPage : public QObject
{
    Q_OBJECT

public:
    // The page's controls, from whichever form the panel uses.
    struct Widgets
    {
        QCheckBox* enable = nullptr;
        QRadioButton* textMode = nullptr;
        QRadioButton* pictureMode = nullptr;
        QLineEdit* text = nullptr;
        QAbstractButton* font = nullptr;
        QAbstractButton* color = nullptr;
        QLineEdit* picture = nullptr;
        QAbstractButton* pictureSelect = nullptr;
        QSpinBox* left = nullptr;
        QSpinBox* top = nullptr;
        QSpinBox* width = nullptr;
        QSpinBox* height = nullptr;
        QSpinBox* transparency = nullptr;
        JoVideoOperationViewer* viewer = nullptr;
    };

    // previewer gives the panel's previewer of the moment (null while it has none). The page is
    // a child of panel, which parents its dialogs and messages.
    MvWatermarkPage(const Widgets& widgets, std::function<MediaPreviewer*()> previewer,
                    QWidget* panel);
    ~MvWatermarkPage() override;

    // The working settings edited from now on, the record of the source they are for (read
    // only) and the output it is converted to; null settings while the panel has nothing
    // loaded.
    void setSettings(MvEditSettings* settings, const CIInput* source, const COOutput* output);
    // The frame the area lies in, in output pixels.
    void setArea(const QSize& area);
    QSize area() const;
    // From output pixels to those of the previewer's output view.
    void setPreviewScale(double x, double y);
    // Takes the settings of an item's helper into the working one, its text picture copied into
    // the page's own file; false when there was no picture to copy.
    bool loadFrom(const MvWatermarkHelper& itemMark);
    MvWatermarkHelper& helper();
    const MvWatermarkHelper& helper() const;
    const MvRectSpinBinding& spins() const;

    // Shows the working watermark and the helper on the controls.
    void refresh();
    // No watermark: off, text mode, no text or picture, no area, half transparent.
    void reset();

signals:
    void changed();

private slots:
    void onEnableChanged(int state);
    void onTextModeToggled(bool checked);
    void onPictureModeToggled(bool checked);
    void onTextEdited(const QString& text);
    void onFontClicked();
    void onColorClicked();
    void onPictureSelectClicked();
    void onTransparencyChanged(int value);
    void onViewerRectChanged(QRect rect);

private:
    void updateEnabled();
    void spinChanged(MvEditGeometry::CropField field, int value);
    void sendWatermark();
    void announceChange();
    // The working place as the engine takes it, pointing at the helper's file, and back.
    AVWaterMark markRecord();
    void storeMark(const AVWaterMark& mark);
    void setSize(const QSize& size);
    bool renderText();
    void sizeFromText();
    void sizeFromPicture();

    Widgets m_widgets;
    std::function<MediaPreviewer*()> m_previewer;
    QWidget* m_panel;
    MvEditSettings* m_settings = nullptr;
    const CIInput* m_source = nullptr;
    const COOutput* m_output = nullptr;
    MvWatermarkHelper m_helper;
    QSize m_area;
    double m_previewScaleX = 1.0;
    double m_previewScaleY = 1.0;
    // Set while a new colour is drawn: the area the user set is kept.
    bool m_colorOnly = false;
    // Set while the page puts values into its own controls.
    bool m_guard = false;
    MvRectSpinBinding m_spins;
};

#endif // MVWATERMARKPAGE_H
