#ifndef MV3DPAGE_H
#define MV3DPAGE_H

#include "model/mvvideoeditorglobal.h"

#include <QObject>

#include <functional>

class MediaPreviewer;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QSlider;
class QSpinBox;
class MvEditSettings;
struct CIInput;

// The 3D output page of the tabbed editor panel: an anaglyph or a split screen layout, its
// depth and the swapped eyes. It edits the 3D settings of the panel's working settings, sends
// them to the panel's previewer, if it has one, and announces each change by changed().
class MVVIDEOEDITOR_EXPORT Mv3DPage : public QObject
{
    Q_OBJECT

public:
    enum OutputType {
        Output3D_Off = 0,
        Output3D_SideBySideFull = 1,
        Output3D_SideBySideHalf = 2,
        Output3D_TopBottomFull = 3,
        Output3D_TopBottomHalf = 4,
        Output3D_FirstAnaglyph = 10,
        Output3D_AnaglyphRedCyanFullColor = 12,
        Output3D_LastAnaglyph = 19
    };

    // What the controls show; type 0 while 3D is off.
    struct Settings
    {
        int type = 0;
        int depth = 0;
        bool switchLeftRight = false;
    };

    // The page's controls, from the panel's form.
    struct Widgets
    {
        QCheckBox* enable = nullptr;
        QRadioButton* anaglyph = nullptr;
        QRadioButton* splitScreen = nullptr;
        QComboBox* anaglyphType = nullptr;
        QRadioButton* sideBySide = nullptr;
        QRadioButton* sideBySideHalf = nullptr;
        QRadioButton* topBottom = nullptr;
        QRadioButton* topBottomHalf = nullptr;
        QCheckBox* switchLeftRight = nullptr;
        QSlider* depth = nullptr;
        QSpinBox* depthSpin = nullptr;
    };

    // previewer gives the panel's previewer of the moment (null while it has none).
    Mv3DPage(const Widgets& widgets, std::function<MediaPreviewer*()> previewer,
             QObject* parent);

    // The working settings edited from now on and the record of the source they are for (read
    // only); both null while the panel has nothing loaded.
    void setSettings(MvEditSettings* settings, const CIInput* source);
    // Fills the anaglyph list in the current language, keeping what is chosen.
    void fillComboBoxes();
    // Shows the working 3D settings on the controls.
    void refresh();
    // Shows the given settings, as a profile's defaults, and stores them.
    void reset(int type, int depth, bool switchLeftRight);
    Settings shown() const;

    // The viewer flags of a 3D output type.
    static void screenLayout(int type, bool& is3D, bool& isTopBottom, bool& isHalf);

signals:
    void changed();

private:
    void showSettings(int type, int depth, bool switchLeftRight);
    void updateEnabled();
    void store();

    Widgets m_widgets;
    std::function<MediaPreviewer*()> m_previewer;
    QButtonGroup* m_typeGroup;
    QButtonGroup* m_splitGroup;
    MvEditSettings* m_settings = nullptr;
    const CIInput* m_source = nullptr;
    // Set while the page puts values into its own controls.
    bool m_guard = false;
};

#endif // MV3DPAGE_H
