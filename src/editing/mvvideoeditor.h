#ifndef MVVIDEOEDITOR_H
#define MVVIDEOEDITOR_H

#include "model/mvvideoeditorglobal.h"

#include "editing/mveditgeometry.h"
#include "model/mvcrophelper.h"
#include "model/mveditsettings.h"
#include "model/mvwatermarkhelper.h"

#include <QFrame>
#include <QModelIndex>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class MediaPreviewer;
class MvCropPage;
class MvEditTrimPage;
class MvEffectPage;
class MvWatermarkPage;
class MvVideoModel;
class MvVideoModelItem;
class MvVolumePage;
struct CIInput;
struct COOutput;

namespace Ui {
class MvVideoEditor;
}

// The single-panel item editor: the two previews with play and trim controls on top, and
// pages for the effects with the output volume, the trim range, the crop and the watermark.
// It edits one item that has records of its own (a media item or a segment) through working
// copies, and writes them into that item only in GetEditParams(); until then the item, and
// the picture file of its text watermark, are left as they are. It sends no change signal:
// the host asks isParamsChanged().
class MVVIDEOEDITOR_EXPORT MvVideoEditor : public QFrame
{
    Q_OBJECT
    // Connects the previewer to the slots below.
    friend class MvEditPreview;

public:
    enum Tab { Tab_Effect = 0, Tab_Trim = 1, Tab_Crop = 2, Tab_Watermark = 3 };

    explicit MvVideoEditor(QWidget* parent = nullptr);
    ~MvVideoEditor() override;

    // Loads the item of index and shows the tab numbered tab (Tab). False, leaving the panel as
    // it was, for an index without model or item, an item without its own input record and
    // helpers (merged and trim items) or without an output record.
    bool Init(const QModelIndex& index, int tab);
    // Writes the working records into the item loaded by Init; applyToAll receives the state
    // of "Apply to all", which the host acts on. False, writing nothing, for any other index.
    bool GetEditParams(const QModelIndex& index, bool& applyToAll);
    // Whether any working setting differs from the item's, on every page whether enabled or not.
    bool isParamsChanged();
    void resetAll();
    void resetCurrentPage();
    // For sources without picture: the crop and watermark tabs go, the picture effects are off.
    void setAudioMode();
    bool previewVolume(int& volume);
    void setPreviewVolume(bool soundOn, int volume);

    MvVideoModelItem* editItem() const;
    // What the pages hold now, as the item would take it.
    MvEditSettings workingSettings() const;
    // The item's record as loaded with the working settings written in and the watermark
    // aimed at the page's picture: what the previewer takes. Null while nothing is loaded.
    std::unique_ptr<CIInput> workingRecord() const;
    MvCropHelper workingCropHelper() const;
    const MvWatermarkHelper& workingWatermarkHelper() const;
    MediaPreviewer* previewer() const;

public slots:
    void on_play();
    void on_pause();
    void on_stepFrame();
    void on_playTrim();
    void on_stop();
    void on_speakerOn();
    void on_speakerOff();
    void onPreviewStarted();
    void onPreviewPaused();
    void onPreviewStopped(bool bError);
    void onProgressChanged(int nProgress);
    void on_playPosPreChanged(int nAction);
    void on_playPosChanged(int nPlayPos);
    void onPreviewVolumeChanged();
    void on_effectReset();
    void onGotOutputOriginal();
    void onGotOutputRender();

signals:
    void gotOutputLog(QString strLog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

    bool InitMVPreview(bool keepTrim);
    void UpdatePlayPos(int position, int duration);
    void enableVideoEffect(bool enable);
    // The previewer takes the effects and the volumes at once.
    void sendEffect();
    void retranslateUi();

private:
    void connectControls();
    void loadEffectControls();
    void updateVideoPages();
    void restoreTabs();
    void renderWorkingText();
    bool hasRecord() const;
    bool recordHasVideo() const;
    QSize sourceFrame() const;
    int durationSeconds() const;
    // The file name the item's record points at once the working watermark is written to it.
    QString itemWatermarkFileAfterApply() const;

    Ui::MvVideoEditor* ui;
    MediaPreviewer* m_previewer = nullptr;
    MvVideoModelItem* m_item = nullptr;
    MvVideoModel* m_model = nullptr;
    // The item's record as loaded, never edited: the source's facts and the fields the pages
    // do not set.
    std::unique_ptr<CIInput> m_source;
    MvEditSettings m_settings;
    COOutput* m_output = nullptr;
    MvCropPage* m_cropPage = nullptr;
    MvWatermarkPage* m_watermarkPage = nullptr;
    MvEffectPage* m_effectPage = nullptr;
    MvVolumePage* m_volumePage = nullptr;
    MvEditTrimPage* m_trimPage = nullptr;
    bool m_seeking = false;
};

#endif // MVVIDEOEDITOR_H
