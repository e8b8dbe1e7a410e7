/*
 * Runs a list of conversion tasks on a worker thread and turns its reports into signals. Tasks
 * gather while the state is idle; Start hands them to the worker, which takes them in order, and
 * finishTasks, back on the owner's thread, makes the converter idle again. The worker never
 * touches the state, so it needs no lock as long as the public methods are called on the owner's
 * thread. What both threads use during a run is the control, the preview switch and the latest
 * picture.
 */
#include "engine/mediaconverter.h"

#include "engine/ffmpegglobal_p.h"
#include "engine/mediaconvertcontrol_p.h"
#include "engine/mediaconvertjob_p.h"
#include "engine/mediaconverttask_p.h"
#include "engine/mediataskrunner_p.h"

#include <QMutexLocker>

MediaConverter::MediaConverter(QObject* parent)
    : QObject(parent)
{
    ffmpegGlobalInit();
}

MediaConverter::~MediaConverter()
{
    // Cancelled before the join, which would otherwise wait for the whole conversion, or without
    // end for a paused one. The join must happen here: the worker uses this object, and destroying
    // a joinable std::thread ends the program.
    if (m_control)
        m_control->cancel();
    joinWorker();
}

void MediaConverter::joinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

bool MediaConverter::Init(const QString& presetDir, bool showPreview, const QSize& previewSize,
                          int threadCount)
{
    if (m_state != ConverterState_Idle)
        return false;
    m_presetDir = presetDir;
    m_showPreview = showPreview;
    // An invalid size becomes an empty one, for which the job fits the pictures into its default
    // box.
    m_previewSize = previewSize.isValid() ? previewSize : QSize();
    m_threadCount = std::max(0, threadCount);
    return true;
}

bool MediaConverter::AddTask(const COOutput* output, const CIInput* input)
{
    return AddMergeTask(output, 1, input);
}

bool MediaConverter::AddMergeTask(const COOutput* output, int inputCount, const CIInput* inputs)
{
    if (m_state != ConverterState_Idle)
        return false;
    std::unique_ptr<MediaConvertTask> task = MediaConvertTask::create(output, inputCount, inputs);
    if (!task)
        return false;
    m_tasks.push_back(std::move(task));
    return true;
}

bool MediaConverter::Start()
{
    if (m_state != ConverterState_Idle || m_tasks.empty())
        return false;
    // Assigning to a std::thread that is still joinable would end the program.
    joinWorker();
    m_control = std::make_unique<MediaConvertControl>();
    m_state = ConverterState_Converting;
    {
        QMutexLocker locker(&m_pictureMutex);
        m_picture = QImage();
    }
    // The list is moved and the settings are copied before the constructor returns, so a later
    // Init or AddTask cannot reach into a running worker.
    m_worker = std::thread(&MediaConverter::runTasks, this, std::move(m_tasks), m_threadCount,
                           m_previewSize);
    m_tasks.clear();
    return true;
}

bool MediaConverter::Pause()
{
    if (m_state != ConverterState_Converting)
        return false;
    m_control->pause();
    m_state = ConverterState_Paused;
    return true;
}

bool MediaConverter::Continue()
{
    if (m_state != ConverterState_Paused)
        return false;
    m_control->resume();
    m_state = ConverterState_Converting;
    return true;
}

bool MediaConverter::Stop()
{
    if (m_state != ConverterState_Converting && m_state != ConverterState_Paused)
        return false;
    m_control->cancel();
    // Stays so until finishTasks has joined the worker; a Start before that is refused.
    m_state = ConverterState_Stopping;
    return true;
}

bool MediaConverter::TogglePreview()
{
    m_showPreview = !m_showPreview;
    return true;
}

ConverterState MediaConverter::mvConverterState() const
{
    return m_state;
}

bool MediaConverter::retrieveOutputPicture(QImage& image)
{
    QMutexLocker locker(&m_pictureMutex);
    image = m_picture;
    return !image.isNull();
}

// On the worker thread: touches only what is atomic or locked, and reaches the owner's
// thread through queued calls.
void MediaConverter::runTasks(std::vector<std::unique_ptr<MediaConvertTask>> tasks,
                              int threadCount, QSize previewSize)
{
    QMetaObject::invokeMethod(this, [this] { emit convertStarted(); }, Qt::QueuedConnection);
    MediaConvertJob::Settings settings;
    settings.threadCount = threadCount;
    settings.previewSize = previewSize;
    settings.preview = &m_showPreview;
    MediaConvertJob::Reports reports;
    reports.log = [this](const QString& line) { postLog(line); };
    reports.progress = [this](int seconds) {
        QMetaObject::invokeMethod(this, [this, seconds] { emit progressChanged(seconds); },
                                  Qt::QueuedConnection);
    };
    reports.note = [this](const QString& note) {
        QMetaObject::invokeMethod(this, [this, note] { emit gotOutputNote(note); },
                                  Qt::QueuedConnection);
    };
    reports.remark = [this](const QString& remark) {
        QMetaObject::invokeMethod(this, [this, remark] { emit gotOutputRemark(remark); },
                                  Qt::QueuedConnection);
    };
    reports.picture = [this](const QImage& picture) { postPicture(picture); };
    reports.held = [this] {
        QMetaObject::invokeMethod(this, [this] { emit convertPaused(); }, Qt::QueuedConnection);
    };
    // A run that is paused and continued therefore emits convertStarted more than once.
    reports.resumed = [this] {
        QMetaObject::invokeMethod(this, [this] { emit convertStarted(); }, Qt::QueuedConnection);
    };

    MediaConvertJob::Result result = MediaConvertJob::Finished;
    for (const std::unique_ptr<MediaConvertTask>& task : tasks) {
        MediaTaskRunner runner(*task, settings, m_control.get(), reports);
        result = runner.run();
        // The first task that does not finish ends the run: if the second of three fails, the
        // third is not started.
        if (result != MediaConvertJob::Finished)
            break;
    }
    if (result == MediaConvertJob::Canceled)
        postLog(tr("The conversion was cancelled."));
    const bool error = result == MediaConvertJob::Failed;
    const bool canceled = result == MediaConvertJob::Canceled;
    // Posted last, so it is delivered after the signals this thread queued before it.
    QMetaObject::invokeMethod(this, [this, error, canceled] { finishTasks(error, canceled); },
                              Qt::QueuedConnection);
}

void MediaConverter::finishTasks(bool error, bool canceled)
{
    // The join comes before the reset because the runner holds a bare pointer to the control. The
    // state is idle before the signal, so a slot may add tasks and start again.
    joinWorker();
    m_control.reset();
    m_state = ConverterState_Idle;
    emit convertStopped(error, canceled);
}

void MediaConverter::postPicture(const QImage& picture)
{
    {
        QMutexLocker locker(&m_pictureMutex);
        m_picture = picture;
    }
    // One notice at a time: the owner takes the latest picture when it gets round to it.
    if (m_picturePosted.exchange(true))
        return;
    QMetaObject::invokeMethod(this, [this] {
        // Cleared before the signal: a picture stored while the slots run then posts a new notice.
        // If three pictures arrive before this call is delivered, one signal goes out and the
        // third picture is the one read.
        m_picturePosted = false;
        emit gotOutputPicture();
    }, Qt::QueuedConnection);
}

void MediaConverter::postLog(const QString& line)
{
    QMetaObject::invokeMethod(this, [this, line] { emit gotOutputLog(line); }, Qt::QueuedConnection);
}
