#ifndef MVCROPPAGE_H
#define MVCROPPAGE_H

#include "model/mvvideoeditorglobal.h"

#include "editing/mveditgeometry.h"
#include "editing/mvrectspinbinding.h"

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

class JoVideoOperationViewer;
class MediaPreviewer;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QWidget;
class MvEditSettings;
struct CICrop;
struct CIInput;

// The crop page of both editor panels: the crop rectangle on the source viewer and its spin
// boxes, the kept proportions and the zoom mode. It edits the crop, the zoom and the kept
// proportions of the panel's working settings; the panel writes them into its item.
// Every change is sent to the panel's previewer, if it has one, and announced by changed().
class MVVIDEOEDITOR_EXPORT MvCropPage : public QObject
{
    Q_OBJECT

public:
    // The page's controls, from whichever form the panel uses.
    struct Widgets
    {
        QSpinBox* left = nullptr;
        QSpinBox* top = nullptr;
        QSpinBox* width = nullptr;
        QSpinBox* height = nullptr;
        QCheckBox* keepAspectRatio = nullptr;
        QComboBox* aspectRatioMode = nullptr;
        QComboBox* zoomMode = nullptr;
        QPushButton* detect = nullptr;
        JoVideoOperationViewer* viewer = nullptr;
    };

    // minimum is the smallest crop the panel allows; previewer gives the panel's previewer of
    // the moment (null while it has none). The page is a child of panel, which parents its
    // messages.
    MvCropPage(const Widgets& widgets, const QSize& minimum,
               std::function<MediaPreviewer*()> previewer, QWidget* panel);

    // The working settings edited from now on and the record of the source they are for (read
    // only); both null while the panel has nothing loaded.
    void setSettings(MvEditSettings* settings, const CIInput* source);
    const MvRectSpinBinding& spins() const;
    QSize minimum() const;

    // Fills the zoom and proportion lists in the current language, keeping what is chosen.
    void fillComboBoxes();
    // Shows the working crop on the controls.
    void refresh();
    // Lets the viewer hold the proportions the settings ask for; bInit when it is set up anew.
    void applyKeepAspectRatio(bool bInit);
    // Back to the whole frame, proportions kept as the source's, letterboxed.
    void reset();

signals:
    void changed();

private slots:
    void onViewerRectChanged(QRect rect);
    void onZoomModeChanged(int index);
    void onKeepAspectRatioChanged(int state);
    void onAspectRatioModeChanged(int index);
    void onDetectClicked();

private:
    bool hasVideo() const;
    QSize sourceFrame() const;
    void spinChanged(MvEditGeometry::CropField field, int value);
    void sendCropAndZoom();
    void announceChange();
    // The working crop as the engine and the geometry helpers take it, and back.
    CICrop cropRecord() const;
    void storeCrop(const CICrop& crop);

    Widgets m_widgets;
    QSize m_minimum;
    std::function<MediaPreviewer*()> m_previewer;
    QWidget* m_panel;
    MvEditSettings* m_settings = nullptr;
    const CIInput* m_source = nullptr;
    // Set while the page puts values into its own controls.
    bool m_guard = false;
    MvRectSpinBinding m_spins;
};

#endif // MVCROPPAGE_H
