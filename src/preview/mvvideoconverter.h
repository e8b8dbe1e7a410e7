#ifndef MVVIDEOCONVERTER_H
#define MVVIDEOCONVERTER_H

#include "model/mvvideoeditorglobal.h"

#include <QFrame>
#include <QModelIndex>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class MediaConverter;
class MvVideoModelItem;
struct CIInput;
struct COOutput;

namespace Ui {
class MvVideoConverter;
}

// Converts one output of one task item at a time through the media engine, shows the frames
// the engine renders (black while the preview is off) and reports progress in seconds. Every
// onConvert() ends with convertStopped, also when the task could not be started, so a host
// that waits for it to go on with the next output never waits for ever.
class MVVIDEOEDITOR_EXPORT MvVideoConverter : public QFrame
{
    Q_OBJECT

public:
    // Makes the engine converter of the next task.
    using ConverterFactory = std::function<MediaConverter*()>;

    explicit MvVideoConverter(QWidget* parent = nullptr);
    ~MvVideoConverter() override;

    // False for an index without model or item, and while a task runs.
    bool setCurrentItem(const QModelIndex& index, int outputIndex);
    void setConvertThreadCount(int count);
    void setTotalConvertLength(double seconds);
    void clearWidget();
    void showAudioPriview(bool audio);
    // The preview is 400x300 as the form has it; a host that shares a small screen with it
    // lets it take any size between these, and the frames follow its size.
    void setPreviewSizeRange(const QSize& smallest, const QSize& largest);

    MvVideoModelItem* getm_pMvVMItem() const;
    int getm_nConvertStart() const;
    int getm_nConvertLength() const;
    int getm_nConvertFinish() const;
    int getm_nConvertTotal() const;

    bool prepareInputs(CIInput* inputs, int count, const COOutput* output);
    // The viewer flags of a 3D output type: whether it is 3D, top and bottom, half size.
    static void getOutput3DScreenInfo(int mode, bool& is3D, bool& isTopBottom, bool& isHalf);

    // Between onConvert() and the convertStopped that ends the task.
    bool isConverting() const;
    // An empty factory makes plain engine converters again.
    void setConverterFactory(ConverterFactory factory);

public slots:
    void onConvert();
    void onPause();
    void onContinue();
    void onCancel();
    void onConvertStarted();
    void onConvertPaused();
    void onConvertStopped(bool bError, bool bCanceled);
    void onProgressChanged(int nProgress);
    void showPreview(bool checked);
    void onGotOutputPicture();

signals:
    void convertStarted();
    void convertPaused();
    void convertStopped(bool bError, bool bCanceled);
    void progressChanged(int nProgress);
    void totalProgressChanged(int nProgress);
    void gotOutputLog(QString strLog);
    // Said of a task that still finishes, such as an output shorter than its source.
    void gotOutputNote(QString strNote);
    void gotOutputRemark(QString remark);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool startTask(QString& reason);
    MediaConverter* createConverter();
    void connectConverter(MediaConverter* converter);
    void releaseConverter();
    void prepareViewer(const CIInput& first, const COOutput& output);
    void failStart(const QString& reason);
    void finishTask(bool error, bool canceled);
    void showPage(int page);

    Ui::MvVideoConverter* ui;
    QPointer<MvVideoModelItem> m_item;
    int m_outputIndex = 0;
    MediaConverter* m_converter = nullptr;
    ConverterFactory m_factory;
    QSize m_previewSize;
    int m_threadCount = 0;
    int m_convertStart = 0;
    int m_convertLength = 0;
    int m_convertTotal = 0;
    int m_convertFinish = 0;
    bool m_audioPreview = false;
    bool m_showPreview = true;
    bool m_failurePending = false;
};

#endif // MVVIDEOCONVERTER_H
