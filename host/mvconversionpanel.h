#ifndef MVCONVERSIONPANEL_H
#define MVCONVERSIONPANEL_H

#include "host/mvconversioncontroller.h"

#include <QString>
#include <QTimer>
#include <QWidget>

class MvVideoConverter;
class QTreeWidgetItem;

namespace Ui {
class MvConversionPanel;
}

// The conversion side of the window: the runner's preview, the progress of the current file
// and of the whole batch with the time spent, the time left and the speed, pause, continue
// and cancel, every file of the batch with its state, and the log.
class MvConversionPanel : public QWidget
{
    Q_OBJECT

public:
    enum BatchColumn { Column_File = 0, Column_State = 1 };

    explicit MvConversionPanel(QWidget* parent = nullptr);
    ~MvConversionPanel() override;

    MvVideoConverter* runner() const;
    void setController(MvConversionController* controller);

    // The row of the batch list that shows task number (from 1); null when there is none.
    QTreeWidgetItem* batchRow(int number) const;
    // "Waiting", "Converting 42 %", "Done", "Failed", "Skipped", "Canceled". A done row with
    // a warning (an output shorter than its source) carries a warning icon, true under
    // Qt::UserRole of its state column, and the warning in its tool tips.
    static QString stateText(MvConversionController::TaskState state, int percent);
    // "0:05 elapsed, 0:12 left, 2.4× real time".
    static QString timeText(const MvConversionClock& clock);

public slots:
    void appendLog(const QString& line);
    void skipSelected();
    void convertSelectedAgain();

signals:
    // Every line of the log as it was shown, with its time.
    void logged(const QString& line);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onBatchStarted(int taskCount);
    void onTaskStarted(int number, int count, const QString& outputPath);
    void onTaskFinished(int number, const QString& outputPath, bool error, bool canceled);
    void onBatchFinished(int converted, int failed, bool canceled);
    void onStateChanged(MvConversionController::State state);
    void onTaskChanged(int number);
    void onRunnerStarted();
    void updateTimes();
    void updateButtons();

private:
    void fillBatchList();
    void showFourRows();
    QList<int> selectedNumbers() const;
    void setTaskText(const QString& text);
    void showConvertingText();
    void showTaskText();
    void retranslateRows();
    void retranslateTaskText();
    QString resultText() const;

    Ui::MvConversionPanel* ui;
    MvConversionController* m_controller = nullptr;
    QString m_taskText;
    // How the last batch ended; converted is -1 before the first.
    struct Result
    {
        int converted = -1;
        int failed = 0;
        int skipped = 0;
        bool canceled = false;
    } m_result;
    QTimer m_timeTimer;
};

#endif // MVCONVERSIONPANEL_H
