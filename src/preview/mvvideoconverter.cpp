/*
 * Runs one conversion at a time and turns the engine's signals into this panel's own. A host picks
 * an item with setCurrentItem() and calls onConvert(). startTask() then collects the inputs,
 * creates a converter, sizes the viewer and starts the engine. A normal end arrives through
 * onConvertStopped() and a failed start through failStart(), and both meet in finishTask(), which
 * marks the item, adds to the finished seconds and emits convertStopped. m_converter and
 * m_failurePending together say whether a task is open, and that blocks a second start or a change
 * of item.
 */
#include "preview/mvvideoconverter.h"
#include "ui_mvvideoconverter.h"

#include "model/mvconverttask.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "framework/josettings.h"
#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>

#include <utility>
#include <vector>

namespace {

// The values are page indexes of stackedWidget and have to follow the page order in the form.
enum Page { PreviewPage = 0, BlackPage = 1 };

} // namespace

MvVideoConverter::MvVideoConverter(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::MvVideoConverter)
{
    ui->setupUi(this);
    // The black picture is made once, at the size the preview has here. setPreviewSizeRange()
    // turns on scaling so that it still fills the page at other sizes.
    QPixmap black(ui->wdgPreview->size());
    black.fill(QColor(0, 0, 0, 255));
    ui->wdgPreviewBlack->setPixmap(black);
    showPage(PreviewPage);
}

MvVideoConverter::~MvVideoConverter()
{
    // Stops a running conversion and waits for its thread, before the viewer goes.
    if (m_converter) {
        // Disconnecting comes first, so that a signal sent while the converter shuts down cannot
        // reach a half-destroyed panel. The exchange clears the member before the delete begins.
        disconnect(m_converter, nullptr, this, nullptr);
        delete std::exchange(m_converter, nullptr);
    }
    delete ui;
}

bool MvVideoConverter::setCurrentItem(const QModelIndex& index, int outputIndex)
{
    const auto* model = qobject_cast<const MvVideoModel*>(index.model());
    // An invalid index has no model, so the cast gives null and the call ends in the refusal
    // below.
    MvVideoModelItem* item = model ? model->itemByModelIndex(index) : nullptr;
    // The running task reports its end on the item it started with.
    if (!item || isConverting())
        return false;
    m_item = item;
    m_outputIndex = outputIndex;
    m_convertStart = 0;
    m_convertLength = 0;
    // Events already waiting run before the clear, so that a late picture among them is wiped too
    // and does not appear under the new item.
    QCoreApplication::processEvents();
    ui->wdgPreview->clearVideo();
    return true;
}

void MvVideoConverter::setConvertThreadCount(int count)
{
    m_threadCount = count;
}

void MvVideoConverter::setTotalConvertLength(double seconds)
{
    // Fractions of a second are dropped: 90.7 becomes 90. The finished seconds restart at 0, so
    // this belongs before the first output of a batch and not between outputs.
    m_convertTotal = int(seconds);
    m_convertFinish = 0;
}

void MvVideoConverter::clearWidget()
{
    ui->wdgPreview->clearVideo();
}

void MvVideoConverter::showAudioPriview(bool audio)
{
    m_audioPreview = audio;
    if (audio) {
        showPage(BlackPage);
        return;
    }
    QCoreApplication::processEvents();
    ui->wdgPreview->clearVideo();
    showPage(m_showPreview ? PreviewPage : BlackPage);
}

MvVideoModelItem* MvVideoConverter::getm_pMvVMItem() const
{
    return m_item;
}

int MvVideoConverter::getm_nConvertStart() const
{
    return m_convertStart;
}

int MvVideoConverter::getm_nConvertLength() const
{
    return m_convertLength;
}

int MvVideoConverter::getm_nConvertFinish() const
{
    return m_convertFinish;
}

int MvVideoConverter::getm_nConvertTotal() const
{
    return m_convertTotal;
}

bool MvVideoConverter::prepareInputs(CIInput*, int, const COOutput*)
{
    return true;
}

void MvVideoConverter::getOutput3DScreenInfo(int mode, bool& is3D, bool& isTopBottom,
                                             bool& isHalf)
{
    // Mode 4 gives 3D, top and bottom, half size; mode 2 gives 3D and half size only; 0 or 5
    // leaves all three flags false.
    is3D = mode >= 1 && mode <= 4;
    isTopBottom = mode == 3 || mode == 4;
    isHalf = mode == 2 || mode == 4;
}

bool MvVideoConverter::isConverting() const
{
    // After a failed start the converter is already gone while its report still waits in the event
    // loop. The second flag keeps the task open for that time.
    return m_converter || m_failurePending;
}

void MvVideoConverter::setConverterFactory(ConverterFactory factory)
{
    m_factory = std::move(factory);
}

// ---- Running a task -----------------------------------------------------------------------

void MvVideoConverter::onConvert()
{
    // A second start while a task runs changes nothing: that task still ends on its own.
    if (isConverting())
        return;
    QString reason;
    if (!startTask(reason))
        failStart(reason);
}

bool MvVideoConverter::startTask(QString& reason)
{
    MvVideoModelItem* item = m_item;
    if (!item) {
        reason = tr("There is no item to convert.");
        return false;
    }
    std::vector<CIInput> inputs;
    const COOutput* output = nullptr;
    if (!MvConvertTask::takeItemTask(item, m_outputIndex, inputs, output, reason))
        return false;
    m_convertStart = 0;
    // Set before the engine starts, because finishTask() adds this length however the task ends.
    m_convertLength = MvConvertTask::taskLength(inputs.data(), int(inputs.size()));

    // From here on a failure leaves a converter behind; onConvert() passes the reason to
    // failStart(), which releases it.
    m_converter = createConverter();
    // Has to run before Init(), which takes the m_previewSize worked out here.
    prepareViewer(inputs.front(), *output);
    if (!m_converter->Init(JoSettings::instance()->presetDir(), m_showPreview, m_previewSize,
                           m_threadCount)) {
        reason = tr("The converter could not be prepared for \"%1\".").arg(item->name());
        return false;
    }
    return MvConvertTask::addAndStart(m_converter, output, inputs, item->name(), reason);
}

MediaConverter* MvVideoConverter::createConverter()
{
    // A factory that returns null is treated like an empty one: a plain converter is made. Either
    // way the panel becomes the parent and so the owner.
    MediaConverter* converter = m_factory ? m_factory() : nullptr;
    if (!converter)
        converter = new MediaConverter;
    converter->setParent(this);
    connectConverter(converter);
    return converter;
}

void MvVideoConverter::connectConverter(MediaConverter* converter)
{
    connect(converter, &MediaConverter::gotOutputPicture, this,
            &MvVideoConverter::onGotOutputPicture);
    connect(converter, &MediaConverter::gotOutputLog, this, &MvVideoConverter::gotOutputLog);
    connect(converter, &MediaConverter::gotOutputNote, this, &MvVideoConverter::gotOutputNote);
    connect(converter, &MediaConverter::gotOutputRemark, this, &MvVideoConverter::gotOutputRemark);
    connect(converter, &MediaConverter::convertStarted, this,
            &MvVideoConverter::onConvertStarted);
    connect(converter, &MediaConverter::convertPaused, this, &MvVideoConverter::onConvertPaused);
    connect(converter, &MediaConverter::convertStopped, this,
            &MvVideoConverter::onConvertStopped);
    connect(converter, &MediaConverter::progressChanged, this,
            &MvVideoConverter::onProgressChanged);
}

// The converter may still be returning from the signal that ended its task: it goes once
// control is back in the event loop, and nothing it sends from now on reaches this panel.
void MvVideoConverter::releaseConverter()
{
    // The member is cleared at once although the object lives on until the event loop deletes it,
    // so isConverting() no longer counts it.
    MediaConverter* converter = std::exchange(m_converter, nullptr);
    if (!converter)
        return;
    disconnect(converter, nullptr, this, nullptr);
    converter->deleteLater();
}

void MvVideoConverter::prepareViewer(const CIInput& first, const COOutput& output)
{
    // An output that keeps the source's frame size shows the source's shape.
    QSize frame(output.width, output.height);
    int aspectNum = output.displayAspectNum;
    int aspectDen = output.displayAspectDen;
    // With an output of 0x0 and a 1920x1080 source, the frame becomes 1920x1080. The source's
    // aspect ratio is taken only if the output names none of its own.
    if (frame.width() <= 0 || frame.height() <= 0) {
        frame = QSize(first.mediaInfo.width, first.mediaInfo.height);
        if (aspectNum <= 0 || aspectDen <= 0) {
            aspectNum = first.mediaInfo.displayAspectNum;
            aspectDen = first.mediaInfo.displayAspectDen;
        }
    }
    m_previewSize = ui->wdgPreview->calcVideoHint(frame, aspectNum, aspectDen);
    // The 3D type counts only when the input carries the 3D flag; otherwise mode 0 gives a flat
    // view.
    const int mode = (first.flags & CI_FLAG_3D) ? first.video3D.output3DType : 0;
    bool is3D = false;
    bool isTopBottom = false;
    bool isHalf = false;
    getOutput3DScreenInfo(mode, is3D, isTopBottom, isHalf);
    ui->wdgPreview->setInputVideo(m_previewSize, is3D, isTopBottom, isHalf);
}

// Reported like any other end of a task, once control is back in the event loop, so that a
// host starting the next output from its convertStopped handler never recurses.
void MvVideoConverter::failStart(const QString& reason)
{
    releaseConverter();
    // Set before the call is queued, so that no new task can slip in ahead of the report. With
    // this panel as context object, Qt drops the queued call if the panel is destroyed first.
    m_failurePending = true;
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            // Cleared before the signals, so that a convertStopped handler can start the next
            // output right away.
            m_failurePending = false;
            emit gotOutputLog(reason);
            finishTask(true, false);
        },
        Qt::QueuedConnection);
}

void MvVideoConverter::finishTask(bool error, bool canceled)
{
    if (m_item)
        m_item->setProcessState(error ? MvVideoModelItem::State_Error
                                      : MvVideoModelItem::State_Finish);
    // Added before the signal, so a handler already sees the new sum: after outputs of 60 and 30
    // seconds it reads 90.
    m_convertFinish += m_convertLength;
    emit convertStopped(error, canceled);
}

// ---- Controls -----------------------------------------------------------------------------

void MvVideoConverter::onPause()
{
    if (m_converter)
        m_converter->Pause();
}

void MvVideoConverter::onContinue()
{
    if (m_converter)
        m_converter->Continue();
}

void MvVideoConverter::onCancel()
{
    // This only asks the engine to stop. The converter is released when its convertStopped signal
    // arrives, not here.
    if (m_converter)
        m_converter->Stop();
}

void MvVideoConverter::setPreviewSizeRange(const QSize& smallest, const QSize& largest)
{
    for (QWidget* view :
         { static_cast<QWidget*>(ui->wdgPreview), static_cast<QWidget*>(ui->wdgPreviewBlack) }) {
        view->setMinimumSize(smallest);
        view->setMaximumSize(largest);
    }
    ui->wdgPreviewBlack->setScaledContents(true);
}

void MvVideoConverter::showPreview(bool checked)
{
    // The engine only toggles: it is told when the choice really changes.
    const bool changed = checked != m_showPreview;
    m_showPreview = checked;
    showPage(checked ? PreviewPage : BlackPage);
    if (changed && m_converter)
        m_converter->TogglePreview();
}

// ---- Engine events ------------------------------------------------------------------------

void MvVideoConverter::onConvertStarted()
{
    if (m_item)
        m_item->setProcessState(MvVideoModelItem::State_Process);
    emit convertStarted();
}

void MvVideoConverter::onConvertPaused()
{
    if (m_item)
        m_item->setProcessState(MvVideoModelItem::State_Paused);
    emit convertPaused();
}

void MvVideoConverter::onConvertStopped(bool bError, bool bCanceled)
{
    // Released before finishTask() emits convertStopped: a handler that calls onConvert() would
    // otherwise be turned away as still converting.
    releaseConverter();
    finishTask(bError, bCanceled);
}

void MvVideoConverter::onProgressChanged(int nProgress)
{
    emit progressChanged(nProgress);
    // With 60 seconds finished earlier and the current output at 10, the total reported is 70.
    emit totalProgressChanged(m_convertFinish + nProgress - m_convertStart);
}

void MvVideoConverter::onGotOutputPicture()
{
    QImage picture;
    // The signal carries no picture, so it is fetched here; after the converter is released there
    // is nothing to fetch from.
    if (m_converter && m_converter->retrieveOutputPicture(picture))
        ui->wdgPreview->onUpdateVideo(picture);
}

void MvVideoConverter::showPage(int page)
{
    ui->stackedWidget->setCurrentIndex(page);
}

void MvVideoConverter::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QFrame::changeEvent(event);
}
