#ifndef MEDIACONVERTER_H
#define MEDIACONVERTER_H

#include "engine/mediaengineglobal.h"

#include "engine/mediarecords.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class MediaConvertControl;
class MediaConvertTask;

// 0 is idle: a new task may be added and started.
enum ConverterState {
    ConverterState_Idle = 0,
    ConverterState_Converting = 1,
    ConverterState_Paused = 2,
    ConverterState_Stopping = 3,
};

// Converts tasks: one input into one output, or several inputs merged into one output. The
// records are copied when a task is added. The work runs on a thread of its own; every signal
// arrives queued on the converter's thread. convertStopped comes last, once that thread has
// ended: (false, false) after success, (true, false) after a failure (the log says why),
// (false, true) after Stop. A failed or stopped conversion leaves no file under the output's
// name; sources are never written. Destroying a converter that runs stops it and waits.
class MEDIAENGINE_EXPORT MediaConverter : public QObject
{
    Q_OBJECT

public:
    explicit MediaConverter(QObject* parent = nullptr);
    ~MediaConverter() override;

    // The output records carry every setting: presetDir is kept but not read. previewSize is
    // the size of the pictures (empty: fitted into 400 x 300); threadCount 0 lets the codecs
    // choose.
    bool Init(const QString& presetDir, bool showPreview, const QSize& previewSize,
              int threadCount);
    bool AddTask(const COOutput* output, const CIInput* input);
    bool AddMergeTask(const COOutput* output, int inputCount, const CIInput* inputs);
    bool Start();
    // Holds the conversion where it is; convertPaused follows once it holds.
    bool Pause();
    // Goes on after Pause; convertStarted follows.
    bool Continue();
    bool Stop();
    // Switches the pictures of the running conversion on or off.
    bool TogglePreview();
    ConverterState mvConverterState() const;
    // The latest picture; false before the first.
    bool retrieveOutputPicture(QImage& image);

signals:
    void convertStarted();
    void convertPaused();
    void convertStopped(bool error, bool canceled);
    // Seconds of the current task done.
    void progressChanged(int seconds);
    void gotOutputPicture();
    void gotOutputLog(const QString& log);
    // Something the user should see on the item beside the log, such as an output that came
    // out shorter than its source; the conversion still finished.
    void gotOutputNote(const QString& note);
    // Good news about the output, such as a cut found frame-exact after writing.
    void gotOutputRemark(const QString& remark);

private:
    void runTasks(std::vector<std::unique_ptr<MediaConvertTask>> tasks, int threadCount,
                  QSize previewSize);
    void finishTasks(bool error, bool canceled);
    void postPicture(const QImage& picture);
    void postLog(const QString& line);
    void joinWorker();

    ConverterState m_state = ConverterState_Idle;
    QString m_presetDir;
    QSize m_previewSize;
    int m_threadCount = 0;
    std::atomic_bool m_showPreview{ true };
    std::vector<std::unique_ptr<MediaConvertTask>> m_tasks;
    std::unique_ptr<MediaConvertControl> m_control;
    std::thread m_worker;

    // Guards m_picture: the worker writes the latest preview picture, the window's thread reads it.
    QMutex m_pictureMutex;
    QImage m_picture;
    std::atomic_bool m_picturePosted{ false };
};

#endif // MEDIACONVERTER_H
