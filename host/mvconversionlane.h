#ifndef MVCONVERSIONLANE_H
#define MVCONVERSIONLANE_H

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include <functional>

class MediaConverter;
class MvVideoConverter;
class MvVideoModelItem;

// One place where a task of a batch converts: either the window's runner panel, which shows
// the frames it renders, or an engine converter of its own without a picture, so that several
// tasks can convert at once. Both report alike: every start() that answers true ends with
// exactly one stopped(), also when the task could not really begin, and nothing more follows
// it. Pause, resume and cancel may come at any time after start(), also while the runner is
// still taking the item; they act once the engine runs.
class MvConversionLane : public QObject
{
    Q_OBJECT

public:
    // Makes the engine converter of the next task on a lane of its own.
    using ConverterFactory = std::function<MediaConverter*()>;

    // A lane over the runner panel, which stays the runner's owner's.
    explicit MvConversionLane(MvVideoConverter* runner, QObject* parent = nullptr);
    // A lane with an engine converter of its own per task.
    explicit MvConversionLane(QObject* parent = nullptr);
    ~MvConversionLane() override;

    bool isRunner() const;
    // Between start() and the stopped() that ends the task.
    bool isBusy() const;
    // Whether the engine holds the task, as last reported.
    bool isHeld() const;
    // Whole seconds of the running task, counted the way the runner counts them.
    int taskLength() const;

    // False, with nothing started and no signal to follow, when the row has gone or the lane
    // is busy. threadCount 0 lets the codecs choose.
    bool start(const QModelIndex& index, int output, int threadCount);
    void pause();
    void resume();
    void cancel();

    // Whether each finished output takes its source's (the first input's) modification time.
    void setKeepModificationTime(bool keep);

    // An empty factory makes plain engine converters again; the runner lane keeps its own.
    void setConverterFactory(ConverterFactory factory);

signals:
    // The engine runs the task, at first or again after a pause.
    void started();
    void paused();
    void stopped(bool error, bool canceled);
    void progressChanged(int seconds);
    void logged(const QString& line);
    // Said of a task that still finishes, such as an output shorter than its source.
    void noted(const QString& note);
    void remarked(const QString& remark);

private slots:
    void onEngineStarted();
    void onEnginePaused();
    void onEngineStopped(bool error, bool canceled);

private:
    enum Request { Request_None, Request_Pause, Request_Cancel };

    bool startOnRunner(const QModelIndex& index, MvVideoModelItem* item, int output,
                       int threadCount);
    bool startOnEngine(MvVideoModelItem* item, int output, int threadCount);
    void failLater(const QString& reason);
    void releaseConverter();
    void applyRequest();
    void setItemState(int state);
    void notePaths(MvVideoModelItem* item, int output);
    void keepSourceTime();

    MvVideoConverter* m_runner = nullptr;
    MediaConverter* m_converter = nullptr;
    ConverterFactory m_factory;
    QPointer<MvVideoModelItem> m_item;
    bool m_busy = false;
    bool m_starting = false;
    bool m_held = false;
    int m_length = 0;
    bool m_keepModificationTime = false;
    QString m_sourcePath;
    QString m_outputPath;
    // What arrived while the runner was still taking the item.
    Request m_request = Request_None;
};

#endif // MVCONVERSIONLANE_H
