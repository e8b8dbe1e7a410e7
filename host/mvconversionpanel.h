#ifndef MVCONVERSIONPANEL_H
#define MVCONVERSIONPANEL_H

#include "host/mvconversioncontroller.h"

#include <QString>
#include <QWidget>

class MvVideoConverter;

namespace Ui {
class MvConversionPanel;
}

// The conversion side of the window: the runner's preview, the progress of the current file
// and of the whole batch, pause, continue and cancel, and the log.
class MvConversionPanel : public QWidget
{
    Q_OBJECT

public:
    explicit MvConversionPanel(QWidget* parent = nullptr);
    ~MvConversionPanel() override;

    MvVideoConverter* runner() const;
    void setController(MvConversionController* controller);

public slots:
    void appendLog(const QString& line);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onBatchStarted(int taskCount);
    void onTaskStarted(int number, int count, const QString& outputPath);
    void onTaskFinished(int number, const QString& outputPath, bool error, bool canceled);
    void onBatchFinished(int converted, int failed, bool canceled);
    void onStateChanged(MvConversionController::State state);
    void onRunnerStarted();
    void onProgressChanged(int seconds);
    void onTotalProgressChanged(int seconds);

private:
    void updateButtons();

    Ui::MvConversionPanel* ui;
    MvConversionController* m_controller = nullptr;
    QString m_taskText;
};

#endif // MVCONVERSIONPANEL_H
