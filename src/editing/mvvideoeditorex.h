#ifndef MVVIDEOEDITOREX_H
#define MVVIDEOEDITOREX_H

#include "model/mvvideoeditorglobal.h"

#include "editing/mveditgeometry.h"
#include "model/mveditsettings.h"
#include "model/mvcrophelper.h"
#include "model/mvwatermarkhelper.h"

#include <QFrame>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class MediaPreviewer;
class Mv3DPage;
class MvCropPage;
class MvEffectPage;
class MvWatermarkPage;
class MvVideoModel;
class MvVideoModelItem;
class MvVolumePage;
struct CIInput;
struct COOutput;

namespace Ui {
class MvVideoEditorEx;
}

// The tabbed editor panel: edits one item of the task model through working settings and a
// working watermark helper, previews them live, and writes them into the item only through
// applySettings() (or the model's Apply to All).
//
// Signals: editSettingChanged() after every change of a working setting (also after the
// resets); gotOutputLog() forwards the previewer's log.
class MVVIDEOEDITOR_EXPORT MvVideoEditorEx : public QFrame
{
    Q_OBJECT
    // Connects the previewer to the protected slots below.
    friend class MvEditPreview;

public:
    enum EditPage {
        EditPage_None = 0,
        EditPage_3D = 1,
        EditPage_Crop = 2,
        EditPage_Effect = 3,
        EditPage_Watermark = 4,
        EditPage_Audio = 5
    };

    // What an item is edited through: its own records, or those of one of its parts.
    struct EditRecords
    {
        CIInput* input = nullptr;
        MvCropHelper* crop = nullptr;
        MvWatermarkHelper* watermark = nullptr;
        COOutput* output = nullptr;
        bool hasChildren = false;
    };

    explicit MvVideoEditorEx(QWidget* parent = nullptr);
    ~MvVideoEditorEx() override;

    // Loads item into the working settings. False for a null item, an item without model, or
    // one whose records cannot be found; the pages are then disabled and the controls cleared.
    bool setEditItem(MvVideoModelItem* item);
    MvVideoModelItem* editItem() const;
    // Why the current item cannot be edited; empty while it can.
    QString loadError() const;

    bool isSettingModified();
    bool applySettings();

    void showEditPage(int page);
    int currentEditPage() const;
    bool isEditPageEnabled(int page) const;

    void releasePreview();
    bool previewVolume(int& volume) const;
    void setPreviewVolume(bool soundOn, int volume);

    // What the pages hold now, as the item would take it.
    MvEditSettings workingSettings() const;
    // The item's record as loaded with the working settings written in and the watermark
    // aimed at the page's picture: what the previewer and the whole-list actions take. Null
    // while nothing is loaded.
    std::unique_ptr<CIInput> workingRecord() const;
    MvCropHelper workingCropHelper() const;
    const MvWatermarkHelper& workingWatermarkHelper() const;
    MediaPreviewer* previewer() const;
    int childIndex() const;

    // The records item is edited through; childIndex picks the part of a merged item (and is
    // corrected to the part chosen). False when any of them is missing.
    static bool findEditRecords(MvVideoModelItem* item, int& childIndex, EditRecords& records);
    // Divides both by their greatest common divisor; false (unchanged) when either is <= 0.
    static bool reduceRatio(int& a, int& b);

public slots:
    void onShow3DPage();
    void onShowCropPage();
    void onShowEffectPage();
    void onShowWatermarkPage();
    void onShowAudioPage();
    void onPreviewChildItemChanged(int nIndex);
    void onBtnApplyToAllClicked();
    void onBtnRestoreDefaultsClicked();
    void onAllSettingReset();
    void startPreview();
    void pausePreview();
    void stopPreview();

signals:
    void gotOutputLog(QString strLog);
    void editSettingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    // Preview column
    void onBtnPlayClicked();
    void onBtnPauseClicked();
    void onBtnStepFrameClicked();
    void onBtnStopClicked();
    void onBtnSpeakerOnClicked();
    void onBtnSpeakerOffClicked();
    void onPreviewVolumeChanged();
    void onPreviewStarted();
    void onPreviewPaused();
    void onPreviewStopped(bool bError);
    void onProgressChanged(int nProgress);
    void onPlaySeekingBarPlayPosPreChanged(int nAction);
    void onPlaySeekingBarPlayPosChanged(int nPlayPos);
    void onGotOutputOriginal();
    void onGotOutputRender();

    // 3D page
    void on3DSettingChanged();
    void on3DSettingReset();

private:
    // Loading and the pages (mvvideoeditorex.cpp)
    void connectControls();
    void fillComboBoxes();
    bool loadEditRecords();
    void bindPages(bool loaded);
    void refreshControls(bool clear);
    void updatePageStates(bool disableAll);
    void updateSourceInfo(const CIInput* record);
    void updateOutputInfo(const CIInput* record, const COOutput* output);
    void storeRelativeWatermarkArea();
    QWidget* pageWidget(int page) const;
    bool isPageShownEnabled() const;
    void resetPage(int page);
    bool outputHasVideo() const;
    // The output frame: a profile that keeps the source's size stores 0 for it.
    QSize outputFrameSize() const;
    static QSize outputFrameSize(const CIInput* record, const COOutput* output);
    static int outputChannels(const CIInput* record, const COOutput* output);
    bool recordHasVideo() const;
    void retranslateLabels();

    // 3D page
    void update3DLayoutOfOutputViewer();

    // The previewer takes the effects and the volumes at once.
    void sendEffectWithPreviewVolume();
    int previewVolumeOf(int workingVolume) const;

    // Preview column (mvvideoeditorexpreview.cpp)
    bool createPreviewer();
    bool initMvPreview();
    void uninitMvPreview();
    void updatePlayPosition(int position, int duration);
    void initPlayControls();
    void refreshPreviewControls(bool clear);
    void setupViewers();
    int durationSeconds() const;
    int trimStartSeconds() const;

    Ui::MvVideoEditorEx* ui;
    MediaPreviewer* m_previewer = nullptr;
    MvVideoModelItem* m_item = nullptr;
    MvVideoModel* m_model = nullptr;
    // The item's record as loaded, never edited: the source's facts and the fields the pages
    // do not set.
    std::unique_ptr<CIInput> m_source;
    MvEditSettings m_settings;
    COOutput* m_output = nullptr;
    bool m_inputLoaded = false;
    int m_childIndex = -1;
    bool m_hasChildren = false;
    QString m_loadError;
    Mv3DPage* m_3DPage = nullptr;
    MvCropPage* m_cropPage = nullptr;
    MvWatermarkPage* m_watermarkPage = nullptr;
    MvEffectPage* m_effectPage = nullptr;
    MvVolumePage* m_volumePage = nullptr;
    QSize m_sourceViewSize{ -1, -1 };
    QSize m_outputViewSize{ -1, -1 };
    QSize m_decodeSize{ -1, -1 };

    // Re-entrance guards: set while the panel sets its own controls.
    bool m_seeking = false;
    bool m_guardChildList = false;
};

#endif // MVVIDEOEDITOREX_H
