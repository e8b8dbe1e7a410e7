#ifndef MEDIACONVERTER_H
#define MEDIACONVERTER_H

#include "mediarecords.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

// 0 is idle: a new task may be added and started.
enum ConverterState {
    ConverterState_Idle = 0,
    ConverterState_Converting = 1,
    ConverterState_Paused = 2,
    ConverterState_Stopping = 3,
};

// Converts one task: one input into one output, or several inputs merged into one output.
// The records are copied when the task is added.
class MediaConverter : public QObject
{
    Q_OBJECT

public:
    explicit MediaConverter(QObject* parent = nullptr);
    ~MediaConverter() override;

    bool Init(const QString& presetDir, bool showPreview, const QSize& previewSize,
              int threadCount);
    bool AddTask(const COOutput* output, const CIInput* input);
    bool AddMergeTask(const COOutput* output, int inputCount, const CIInput* inputs);
    bool Start();
    bool Pause();
    bool Continue();
    bool Stop();
    // Switches the pictures of the running conversion on or off.
    bool TogglePreview();
    ConverterState mvConverterState() const;
    bool retrieveOutputPicture(QImage& image);

signals:
    void convertStarted();
    void convertPaused();
    void convertStopped(bool error, bool canceled);
    void progressChanged(int seconds);
    void gotOutputPicture();
    void gotOutputLog(const QString& log);

private:
    ConverterState m_state = ConverterState_Idle;
};

#endif // MEDIACONVERTER_H
