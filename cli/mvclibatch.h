#ifndef MVCLIBATCH_H
#define MVCLIBATCH_H

#include "cli/mvclioptions.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class MediaConverter;
class MvCliReport;
class MvFileInputFilter;
class MvProfileModel;
class MvVideoModel;

// One run of the converter: the inputs are expanded (folders walked as the window's Add
// Folder walks them, discs, sheets and task lists kept whole), sorted, cut to the run's
// share, read into a model as the window reads them, and every checked output converted
// through the engine, several at once as the window's automatic choice takes them.
class MvCliBatch : public QObject
{
    Q_OBJECT

public:
    MvCliBatch(const MvCliOptions& options, MvCliReport* report, QObject* parent = nullptr);
    ~MvCliBatch() override;

    // Exit status 2 with the reason reported when an argument cannot be used; 0 otherwise,
    // with the conversion to follow from run().
    int prepare();
    // Starts the conversions; finished() follows once the last has ended.
    void run();
    // Stops every running task and starts no other.
    void stop();
    // 0 when every input converted (or was skipped as asked), 1 otherwise.
    int exitStatus() const;

    // The expanded inputs in their stable order: walked folders give their files.
    static QStringList expandInputs(const QStringList& inputs, QStringList* missing);
    // The inputs of share shard (from 1) of count.
    static QStringList shareOf(const QStringList& inputs, int shard, int count);

signals:
    void finished(int exitStatus);

private:
    struct Task
    {
        QPersistentModelIndex index;
        int output = 0;
        QString name;
        QString outputPath;
        int length = 0;
        qint64 pixels = 0;
        int inputCount = 1;
        QString lastLog;
        int percent = -1;
        MediaConverter* converter = nullptr;
        bool ended = false;
    };

    static void walkFolder(const QString& folder, QStringList& chain, QStringList& files);
    // Reads the input into the model; problems gets the reason of everything that could not be.
    void loadInput(const QString& path, QStringList* problems);
    bool readInput(const QString& path, QString* error);
    void loadTaskList(const QString& path, QStringList* problems);
    bool makeTasks();
    void startTasks();
    bool hasRoomFor(const Task& task) const;
    int threadsFor(const Task& task) const;
    void startTask(int row);
    void endTask(int row, bool error, bool canceled, const QString& reason = QString());
    void checkEnd();
    // With --keep-smaller-source: an output bigger than its source is removed and skipped.
    bool dropBiggerOutput(int row);
    QString keepSourceTime(int row);
    void fail(const QString& name, const QString& reason, const QString& output = QString());

    MvCliOptions m_options;
    MvCliReport* m_report;
    MvProfileModel* m_profiles = nullptr;
    MvFileInputFilter* m_filter = nullptr;
    MvVideoModel* m_model = nullptr;
    QList<Task> m_tasks;
    // Whether each top-level row of the model came from an input of this run's share.
    QVector<bool> m_rowInShare;
    int m_next = 0;
    int m_running = 0;
    int m_failed = 0;
    int m_converted = 0;
    int m_skipped = 0;
    bool m_stopping = false;
    bool m_finished = false;
};

#endif // MVCLIBATCH_H
