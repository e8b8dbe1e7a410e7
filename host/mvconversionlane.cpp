#include "host/mvconversionlane.h"

#include "preview/mvvideoconverter.h"
#include "model/mvconverttask.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "framework/josettings.h"
#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"

#include <QDir>

#include <utility>
#include <vector>

namespace {

MvVideoModelItem* itemOf(const QModelIndex& index)
{
    const auto* model = qobject_cast<const MvVideoModel*>(index.model());
    return model ? model->itemByModelIndex(index) : nullptr;
}

// The runner shows a black picture instead of frames for an output without video.
bool isAudioOutput(MvVideoModelItem* item, const COOutput* output)
{
    if (output->audioOnly == 1)
        return true;
    const CIInputBase* input = item->inputRecord();
    return input && !input->mediaInfo.hasVideo;
}

} // namespace

MvConversionLane::MvConversionLane(MvVideoConverter* runner, QObject* parent)
    : QObject(parent)
    , m_runner(runner)
{
    connect(runner, &MvVideoConverter::convertStarted, this, &MvConversionLane::onEngineStarted);
    connect(runner, &MvVideoConverter::convertPaused, this, &MvConversionLane::onEnginePaused);
    connect(runner, &MvVideoConverter::convertStopped, this, &MvConversionLane::onEngineStopped);
    connect(runner, &MvVideoConverter::progressChanged, this, [this](int seconds) {
        if (m_busy)
            emit progressChanged(seconds);
    });
    connect(runner, &MvVideoConverter::gotOutputLog, this, [this](const QString& line) {
        if (m_busy)
            emit logged(line);
    });
    connect(runner, &MvVideoConverter::gotOutputNote, this, [this](const QString& note) {
        if (m_busy)
            emit noted(note);
    });
    connect(runner, &MvVideoConverter::gotOutputRemark, this, [this](const QString& remark) {
        if (m_busy)
            emit remarked(remark);
    });
}

MvConversionLane::MvConversionLane(QObject* parent)
    : QObject(parent)
{
}

// A converter that still runs is stopped and waited for; its item hears nothing more.
MvConversionLane::~MvConversionLane()
{
    if (m_converter) {
        disconnect(m_converter, nullptr, this, nullptr);
        delete std::exchange(m_converter, nullptr);
    }
}

bool MvConversionLane::isRunner() const
{
    return m_runner != nullptr;
}

bool MvConversionLane::isBusy() const
{
    return m_busy;
}

bool MvConversionLane::isHeld() const
{
    return m_held;
}

int MvConversionLane::taskLength() const
{
    return m_runner ? m_runner->getm_nConvertLength() : m_length;
}

bool MvConversionLane::start(const QModelIndex& index, int output, int threadCount)
{
    if (m_busy)
        return false;
    MvVideoModelItem* item = itemOf(index);
    if (!item || !item->output(output, true))
        return false;
    m_item = item;
    m_held = false;
    m_request = Request_None;
    m_busy = true;
    notePaths(item, output);
    const bool started = m_runner ? startOnRunner(index, item, output, threadCount)
                                  : startOnEngine(item, output, threadCount);
    if (!started) {
        m_busy = false;
        m_item = nullptr;
        return false;
    }
    applyRequest();
    return true;
}

// The runner lets events through while it takes the item: a pause or a cancel may arrive
// then, and is passed on once the engine runs.
bool MvConversionLane::startOnRunner(const QModelIndex& index, MvVideoModelItem* item,
                                     int output, int threadCount)
{
    m_starting = true;
    m_runner->setConvertThreadCount(threadCount);
    // The item is asked before the runner lets events through.
    const COOutput* record = item->output(output, true);
    const bool audio = record && isAudioOutput(item, record);
    bool started = m_runner->setCurrentItem(index, output);
    if (started) {
        m_runner->showAudioPriview(audio);
        m_runner->onConvert();
        // From here the runner ends the task with convertStopped, also when it could not
        // start it.
        started = m_runner->isConverting();
    }
    m_starting = false;
    return started;
}

bool MvConversionLane::startOnEngine(MvVideoModelItem* item, int output, int threadCount)
{
    std::vector<CIInput> inputs;
    const COOutput* record = nullptr;
    QString reason;
    if (!MvConvertTask::takeItemTask(item, output, inputs, record, reason)) {
        failLater(reason);
        return true;
    }
    m_length = MvConvertTask::taskLength(inputs.data(), int(inputs.size()));
    MediaConverter* converter = m_factory ? m_factory() : nullptr;
    if (!converter)
        converter = new MediaConverter;
    converter->setParent(this);
    m_converter = converter;
    connect(converter, &MediaConverter::convertStarted, this, &MvConversionLane::onEngineStarted);
    connect(converter, &MediaConverter::convertPaused, this, &MvConversionLane::onEnginePaused);
    connect(converter, &MediaConverter::convertStopped, this, &MvConversionLane::onEngineStopped);
    connect(converter, &MediaConverter::progressChanged, this, &MvConversionLane::progressChanged);
    connect(converter, &MediaConverter::gotOutputLog, this, &MvConversionLane::logged);
    connect(converter, &MediaConverter::gotOutputNote, this, &MvConversionLane::noted);
    connect(converter, &MediaConverter::gotOutputRemark, this, &MvConversionLane::remarked);
    // No picture: only the runner's pane shows one.
    if (!converter->Init(JoSettings::instance()->presetDir(), false, QSize(), threadCount)) {
        releaseConverter();
        failLater(tr("The converter could not be prepared for \"%1\".").arg(item->name()));
        return true;
    }
    if (!MvConvertTask::addAndStart(converter, record, inputs, item->name(), reason)) {
        releaseConverter();
        failLater(reason);
    }
    return true;
}

// Reported like any other end of a task, once control is back in the event loop, so that
// the caller's bookkeeping of the start is complete before the stop arrives.
void MvConversionLane::failLater(const QString& reason)
{
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            emit logged(reason);
            onEngineStopped(true, false);
        },
        Qt::QueuedConnection);
}

void MvConversionLane::releaseConverter()
{
    MediaConverter* converter = std::exchange(m_converter, nullptr);
    if (!converter)
        return;
    disconnect(converter, nullptr, this, nullptr);
    // It may still be returning from the signal that ended its task.
    converter->deleteLater();
}

void MvConversionLane::applyRequest()
{
    const Request request = std::exchange(m_request, Request_None);
    if (request == Request_Cancel)
        cancel();
    else if (request == Request_Pause)
        pause();
}

void MvConversionLane::pause()
{
    if (!m_busy)
        return;
    if (m_starting) {
        if (m_request == Request_None)
            m_request = Request_Pause;
        return;
    }
    if (m_runner)
        m_runner->onPause();
    else if (m_converter)
        m_converter->Pause();
}

void MvConversionLane::resume()
{
    if (!m_busy)
        return;
    if (m_starting) {
        if (m_request == Request_Pause)
            m_request = Request_None;
        return;
    }
    // Held no longer, even before the engine says so: a pause that follows waits for it anew.
    m_held = false;
    if (m_runner)
        m_runner->onContinue();
    else if (m_converter)
        m_converter->Continue();
}

void MvConversionLane::cancel()
{
    if (!m_busy)
        return;
    if (m_starting) {
        m_request = Request_Cancel;
        return;
    }
    if (m_runner)
        m_runner->onCancel();
    else if (m_converter)
        m_converter->Stop();
}

void MvConversionLane::setKeepModificationTime(bool keep)
{
    m_keepModificationTime = keep;
}

// Where the task reads and writes, taken at its start: the item may change or go meanwhile.
void MvConversionLane::notePaths(MvVideoModelItem* item, int output)
{
    m_sourcePath.clear();
    m_outputPath.clear();
    std::vector<CIInput> inputs;
    const COOutput* record = nullptr;
    QString reason;
    if (!MvConvertTask::takeItemTask(item, output, inputs, record, reason))
        return;
    m_sourcePath = MvConvertTask::localFileOf(inputs.front().filePath);
    m_outputPath = MvConvertTask::localFileOf(record->filePath);
}

// A disc title has no file whose time it could take; the output keeps its own then.
void MvConversionLane::keepSourceTime()
{
    if (!m_keepModificationTime || m_sourcePath.isEmpty() || m_outputPath.isEmpty())
        return;
    if (!MvConvertTask::keepModificationTime(m_sourcePath, m_outputPath))
        emit noted(tr("The modification time of \"%1\" could not be set to its source's.")
                       .arg(QDir::toNativeSeparators(m_outputPath)));
}

void MvConversionLane::setConverterFactory(ConverterFactory factory)
{
    m_factory = std::move(factory);
}

void MvConversionLane::onEngineStarted()
{
    if (!m_busy)
        return;
    m_held = false;
    if (!m_runner)
        setItemState(MvVideoModelItem::State_Process);
    emit started();
}

void MvConversionLane::onEnginePaused()
{
    if (!m_busy)
        return;
    m_held = true;
    if (!m_runner)
        setItemState(MvVideoModelItem::State_Paused);
    emit paused();
}

void MvConversionLane::onEngineStopped(bool error, bool canceled)
{
    if (!m_busy)
        return;
    // The runner marks its item itself.
    if (!m_runner) {
        releaseConverter();
        setItemState(error ? MvVideoModelItem::State_Error : MvVideoModelItem::State_Finish);
    }
    if (!error && !canceled)
        keepSourceTime();
    m_busy = false;
    m_held = false;
    m_request = Request_None;
    m_item = nullptr;
    emit stopped(error, canceled);
}

void MvConversionLane::setItemState(int state)
{
    if (m_item)
        m_item->setProcessState(MvVideoModelItem::ProcessState(state));
}
