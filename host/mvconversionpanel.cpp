/*
 * Shows a batch conversion to the user and passes the user's wishes back to the controller.
 * Signals of the controller drive the file list, the two progress bars, the time labels and the
 * log, while the buttons go to the controller's slots, some by way of the selection in the list.
 * Task numbers start at 1 and match the rows of the list in order, so the list has to be filled at
 * the start of a batch before any row is looked up. Texts made in code are rebuilt from kept
 * values when the language changes, and a timer refreshes the times between two reports.
 */
#include "host/mvconversionpanel.h"
#include "ui_mvconversionpanel.h"

#include "preview/mvvideoconverter.h"

#include "framework/joplaintext.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>
#include <QTime>

using Controller = MvConversionController;

namespace {

// Both bars run from 0 to this value, finer than whole percents, so a long file still moves its
// bar visibly.
constexpr int kProgressSteps = 1000;

// Drops the folder and keeps the name with its extension: "/out/a.mp4" gives "a.mp4".
QString fileNameOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).fileName());
}

// Turns a clock into a bar position: 50 done of a length of 200 gives 50 * 1000 / 200 = 250. The
// bound keeps the value on the bar when more is done than the length announced.
int stepsOf(const MvConversionClock& clock)
{
    // An unknown or empty length would divide by zero, so the bar stays at its start.
    if (clock.length() <= 0.0)
        return 0;
    return qBound(0, int(clock.done() * kProgressSteps / clock.length()), kProgressSteps);
}

} // namespace

MvConversionPanel::MvConversionPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MvConversionPanel)
{
    // Creates the widgets; every ui-> access below depends on it.
    ui->setupUi(this);
    // Beside the tabs the choice takes no row of its own on a low screen.
    ui->panelTabs->setCornerWidget(ui->chkShowPreview, Qt::TopRightCorner);
    MvVideoConverter* runner = ui->converterRunner;
    // The preview takes its share of the pane, small on a small screen.
    runner->setPreviewSizeRange(QSize(160, 120), QSize(640, 480));
    connect(ui->chkShowPreview, &QCheckBox::toggled, runner, &MvVideoConverter::showPreview);
    connect(runner, &MvVideoConverter::convertStarted, this, &MvConversionPanel::onRunnerStarted);
    // Without a controller the runner's own lines are the log; a controller passes them on,
    // with the lines of the tasks converting beside it.
    connect(runner, &MvVideoConverter::gotOutputLog, this, &MvConversionPanel::appendLog);
    connect(ui->btnSkip, &QPushButton::clicked, this, &MvConversionPanel::skipSelected);
    connect(ui->btnConvertAgain, &QPushButton::clicked, this,
            &MvConversionPanel::convertSelectedAgain);
    connect(ui->batchList, &QTreeWidget::itemSelectionChanged, this,
            &MvConversionPanel::updateButtons);
    // The range has to match the scale of stepsOf(), which yields 0 to kProgressSteps.
    for (QProgressBar* bar : { ui->progressCurrent, ui->progressTotal }) {
        bar->setRange(0, kProgressSteps);
        bar->setValue(0);
    }
    QHeaderView* header = ui->batchList->header();
    // The last section is the state column. It keeps the width of its text, and the file column
    // takes what is left.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(Column_File, QHeaderView::Stretch);
    header->setSectionResizeMode(Column_State, QHeaderView::ResizeToContents);
    showFourRows();
    // The elapsed time goes on between two progress reports.
    m_timeTimer.setInterval(500);
    connect(&m_timeTimer, &QTimer::timeout, this, &MvConversionPanel::updateTimes);
}

MvConversionPanel::~MvConversionPanel()
{
    // Frees only the struct of pointers; the widgets themselves are children of the panel and go
    // with QWidget's destructor.
    delete ui;
}

MvVideoConverter* MvConversionPanel::runner() const
{
    return ui->converterRunner;
}

// Replaces the controller, or removes it when null is passed. The old controller must still exist
// during the call, since its connections are cut through the pointer.
void MvConversionPanel::setController(MvConversionController* controller)
{
    MvVideoConverter* runner = ui->converterRunner;
    if (m_controller) {
        // Cuts what the old controller sends to the panel. The three button connections run the
        // other way, from button to controller, and need their own lines.
        disconnect(m_controller, nullptr, this, nullptr);
        disconnect(ui->btnPause, nullptr, m_controller, nullptr);
        disconnect(ui->btnContinue, nullptr, m_controller, nullptr);
        disconnect(ui->btnCancel, nullptr, m_controller, nullptr);
    }
    m_controller = controller;
    // Cut before it is made again: a second call with null would otherwise connect twice and write
    // each line of the runner twice.
    disconnect(runner, &MvVideoConverter::gotOutputLog, this, &MvConversionPanel::appendLog);
    if (!controller)
        connect(runner, &MvVideoConverter::gotOutputLog, this, &MvConversionPanel::appendLog);
    if (controller) {
        connect(controller, &Controller::logged, this, &MvConversionPanel::appendLog);
        connect(controller, &Controller::batchStarted, this, &MvConversionPanel::onBatchStarted);
        connect(controller, &Controller::taskStarted, this, &MvConversionPanel::onTaskStarted);
        connect(controller, &Controller::taskFinished, this, &MvConversionPanel::onTaskFinished);
        connect(controller, &Controller::batchFinished, this,
                &MvConversionPanel::onBatchFinished);
        connect(controller, &Controller::stateChanged, this, &MvConversionPanel::onStateChanged);
        connect(controller, &Controller::taskChanged, this, &MvConversionPanel::onTaskChanged);
        connect(controller, &Controller::progressUpdated, this, &MvConversionPanel::updateTimes);
        connect(ui->btnPause, &QPushButton::clicked, controller, &Controller::pause);
        connect(ui->btnContinue, &QPushButton::clicked, controller, &Controller::resume);
        connect(ui->btnCancel, &QPushButton::clicked, controller, &Controller::cancel);
    }
    // The new controller may be in another state than the old one, or there may be none.
    updateButtons();
}

QTreeWidgetItem* MvConversionPanel::batchRow(int number) const
{
    // Numbers outside 1 to the row count give null, so callers test the result. Number 3 is the
    // item at index 2.
    if (number < 1 || number > ui->batchList->topLevelItemCount())
        return nullptr;
    return ui->batchList->topLevelItem(number - 1);
}

QString MvConversionPanel::stateText(MvConversionController::TaskState state, int percent)
{
    // The percentage matters to a converting task alone; the other states ignore it. A value
    // outside the enum falls through to the empty text.
    switch (state) {
    case Controller::Task_Waiting:
        return tr("Waiting");
    case Controller::Task_Converting:
        // The second percent sign has no digit after it, so arg() leaves it in the text: 42 gives
        // "Converting 42 %".
        return tr("Converting %1 %").arg(percent);
    case Controller::Task_Done:
        return tr("Done");
    case Controller::Task_Failed:
        return tr("Failed");
    case Controller::Task_Skipped:
        return tr("Skipped");
    case Controller::Task_Canceled:
        return tr("Canceled");
    }
    return QString();
}

QString MvConversionPanel::timeText(const MvConversionClock& clock)
{
    const QString elapsed = MvConversionClock::formatDuration(clock.elapsedMs());
    const qint64 left = clock.remainingMs();
    // A negative value means that no estimate exists yet, so neither a remaining time nor a speed
    // is shown.
    if (left < 0)
        return tr("%1 elapsed, estimating the time left").arg(elapsed);
    // The two durations fill %1 and %2 in one step; the speed then takes %3 with one decimal, so
    // 2.44 reads "2.4".
    return tr("%1 elapsed, %2 left, %3× real time")
        .arg(elapsed, MvConversionClock::formatDuration(left))
        .arg(clock.speed(), 0, 'f', 1);
}

// The list shows at least four files on any screen; the panel scrolls before it shrinks more.
void MvConversionPanel::showFourRows()
{
    QTreeWidget* list = ui->batchList;
    // Height of a row, estimated from the font: a font 14 high counts as 16 and gives 19 with the
    // 3 added, so four rows ask for 76 besides the header and the frame.
    const int row = qMax(list->fontMetrics().height(), 16) + 3;
    list->setMinimumHeight(list->header()->sizeHint().height() + 4 * row + 2 * list->frameWidth());
}

// Every line of the log comes through here, from the runner, the controller or the panel itself.
// Blank lines are dropped, the others get the time of day and go out again through logged().
void MvConversionPanel::appendLog(const QString& line)
{
    const QString text = line.trimmed();
    if (text.isEmpty())
        return;
    const QString stamped =
        QStringLiteral("%1  %2").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")),
                                     text);
    ui->logView->appendPlainText(stamped);
    emit logged(stamped);
}

void MvConversionPanel::skipSelected()
{
    if (!m_controller)
        return;
    // The numbers are collected before the first skip, so a change of the selection meanwhile does
    // not disturb the loop.
    for (int number : selectedNumbers())
        m_controller->skipTask(number);
    // Skipping leaves the selection as it is, so no selection signal would refresh the buttons.
    updateButtons();
}

// Without a selection every failed or skipped file is converted again.
void MvConversionPanel::convertSelectedAgain()
{
    if (!m_controller)
        return;
    // Selected rows are passed on as they are. With none selected, all numbers from 1 to
    // taskCount() go to the controller, without a test of their states here.
    QList<int> numbers = selectedNumbers();
    if (numbers.isEmpty()) {
        for (int number = 1; number <= m_controller->taskCount(); ++number)
            numbers.append(number);
    }
    m_controller->convertAgain(numbers);
}

void MvConversionPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Comes first, because it can put the form's own texts back into labels that the following
        // calls fill.
        ui->retranslateUi(this);
        retranslateTaskText();
        retranslateRows();
        updateTimes();
    }
    QWidget::changeEvent(event);
}

void MvConversionPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The shortened text depends on the width of the label, so it is cut anew from the full text
    // after the layout has changed.
    showTaskText();
}

void MvConversionPanel::onBatchStarted(int taskCount)
{
    // The rows must stand before the tasks report, since onTaskStarted() and onTaskChanged() look
    // them up by number.
    fillBatchList();
    ui->progressCurrent->setValue(0);
    ui->progressTotal->setValue(0);
    ui->panelTabs->setCurrentWidget(ui->tabFiles);
    m_timeTimer.start();
    // The labels are right at once instead of after the timer's first interval.
    updateTimes();
    appendLog(tr("Converting %n file(s).", nullptr, taskCount));
}

void MvConversionPanel::onTaskStarted(int number, int count, const QString& outputPath)
{
    Q_UNUSED(count)
    showConvertingText();
    // When several files convert at once the bar belongs to the current one; a file starting
    // beside it must not throw the bar back to zero.
    if (!m_controller || number == m_controller->currentTaskNumber())
        ui->progressCurrent->setValue(0);
    if (QTreeWidgetItem* row = batchRow(number))
        ui->batchList->scrollToItem(row);
    appendLog(tr("Started: %1").arg(QDir::toNativeSeparators(outputPath)));
}

void MvConversionPanel::onTaskFinished(int number, const QString& outputPath, bool error,
                                       bool canceled)
{
    const QString path = QDir::toNativeSeparators(outputPath);
    // The signal carries flags for error and cancel but none for a skip, so the controller is
    // asked, and its answer goes before both flags.
    const bool skipped =
        m_controller && m_controller->taskState(number) == Controller::Task_Skipped;
    if (skipped) {
        appendLog(tr("Skipped: %1").arg(path));
    } else if (canceled) {
        appendLog(tr("Canceled: %1").arg(path));
    } else if (error) {
        appendLog(tr("Failed: %1").arg(path));
    } else {
        // While another file still converts, the bar shows that one's progress and is not filled.
        if (!m_controller || m_controller->runningCount() == 0)
            ui->progressCurrent->setValue(kProgressSteps);
        appendLog(tr("Converted: %1").arg(path));
    }
    // One file fewer converts now, so the "and n more" of the line above the bars has changed.
    if (m_controller && m_controller->isRunning()
        && m_controller->state() == Controller::State_Converting)
        showConvertingText();
}

void MvConversionPanel::onBatchFinished(int converted, int failed, bool canceled)
{
    m_timeTimer.stop();
    // Has to come before the total bar is filled: it sets both bars from the clocks and would take
    // the full bar back.
    updateTimes();
    if (!canceled)
        ui->progressTotal->setValue(kProgressSteps);
    // Kept so that resultText() can build the sentence again later in another language.
    m_result = { converted, failed, m_controller ? m_controller->skippedCount() : 0, canceled };
    setTaskText(resultText());
    appendLog(resultText());
    updateButtons();
}

// Builds the sentence from m_result alone. The skipped files get a sentence of their own, left out
// when there are none.
QString MvConversionPanel::resultText() const
{
    QString text = m_result.canceled ? tr("Conversion canceled: %1 converted, %2 failed.")
                                           .arg(m_result.converted).arg(m_result.failed)
                                     : tr("Conversion finished: %1 converted, %2 failed.")
                                           .arg(m_result.converted).arg(m_result.failed);
    if (m_result.skipped > 0)
        text += QLatin1Char(' ') + tr("%n skipped.", nullptr, m_result.skipped);
    return text;
}

// The line above the bars is made again in the new language, not kept as it was written.
void MvConversionPanel::retranslateTaskText()
{
    if (m_taskText.isEmpty() || !m_controller)
        return;
    // A running batch gets its line from its state. After one, the kept result is worded anew;
    // converted at -1 means there is no result to word.
    if (m_controller->isRunning())
        onStateChanged(m_controller->state());
    else if (m_result.converted >= 0)
        setTaskText(resultText());
    showTaskText();
}

void MvConversionPanel::onStateChanged(MvConversionController::State state)
{
    // The line names the current file and its place in the batch, as in "(2 of 5)".
    if (state == Controller::State_Paused && m_controller) {
        setTaskText(tr("Paused: \"%1\" (%2 of %3)")
                        .arg(fileNameOf(m_controller->currentOutputPath()))
                        .arg(m_controller->currentTaskNumber())
                        .arg(m_controller->taskCount()));
    } else if (state == Controller::State_Converting && m_controller
               && m_controller->currentTaskNumber() > 0) {
        showConvertingText();
    }
    // Every converting row shows whether it is held.
    for (int number = 1; m_controller && number <= m_controller->taskCount(); ++number) {
        if (m_controller->taskState(number) == Controller::Task_Converting
            || number == m_controller->currentTaskNumber())
            onTaskChanged(number);
    }
    updateTimes();
    updateButtons();
}

// Writes the state, icon and tool tips of one row from what the controller says now. It is safe to
// repeat, so it serves for filling, state changes and a change of language alike.
void MvConversionPanel::onTaskChanged(int number)
{
    QTreeWidgetItem* row = batchRow(number);
    if (!m_controller || !row)
        return;
    const Controller::TaskState state = m_controller->taskState(number);
    const int percent = m_controller->taskPercent(number);
    // A pause belongs to the batch, not to the task: the task still counts as converting, and its
    // row reads "Paused at 42 %" instead of "Converting 42 %".
    const bool held = state == Controller::Task_Converting
        && m_controller->state() == Controller::State_Paused;
    row->setText(Column_State, held ? tr("Paused at %1 %").arg(percent) : stateText(state, percent));
    const QString path = QDir::toNativeSeparators(m_controller->taskOutputPath(number));
    // A file that converted with a warning shows it where a failure shows its reason.
    const bool done = state == Controller::Task_Done;
    const QString note = done ? m_controller->taskNote(number) : QString();
    // Good news (a frame-exact cut) is shown the same way, with the information sign.
    const QString remark = done && note.isEmpty() ? m_controller->taskRemark(number) : QString();
    // The first text that is not empty wins: the warning, then the good news, then the reason. The
    // icon below follows the same order.
    const QString reason = !note.isEmpty() ? note : !remark.isEmpty() ? remark : m_controller->taskReason(number);
    row->setIcon(Column_State, !note.isEmpty()   ? style()->standardIcon(QStyle::SP_MessageBoxWarning)
                                   : !remark.isEmpty() ? style()->standardIcon(QStyle::SP_MessageBoxInformation)
                                                       : QIcon());
    row->setData(Column_State, Qt::UserRole, !note.isEmpty());
    // Paths and reasons are shown literally: a tool tip that looks like markup would render.
    row->setToolTip(Column_File, JoPlainText::toolTip(reason.isEmpty() ? path : path + QLatin1Char('\n') + reason));
    row->setToolTip(Column_State, JoPlainText::toolTip(reason));
    if (state == Controller::Task_Converting || state == Controller::Task_Waiting)
        updateButtons();
}

// The current file, and how many more convert beside it.
void MvConversionPanel::showConvertingText()
{
    if (!m_controller || m_controller->currentTaskNumber() <= 0)
        return;
    const QString name = fileNameOf(m_controller->currentOutputPath());
    const int number = m_controller->currentTaskNumber();
    const int count = m_controller->taskCount();
    // The current file is counted among the running ones: with 3 running, the text says "and 2
    // more".
    const int others = m_controller->runningCount() - 1;
    if (others > 0)
        setTaskText(tr("Converting \"%1\" and %n more (%2 of %3)", nullptr, others)
                        .arg(name)
                        .arg(number)
                        .arg(count));
    else
        setTaskText(tr("Converting \"%1\" (%2 of %3)").arg(name).arg(number).arg(count));
}

void MvConversionPanel::onRunnerStarted()
{
    updateTimes();
}

void MvConversionPanel::updateTimes()
{
    if (!m_controller)
        return;
    const MvConversionClock& task = m_controller->taskClock();
    const MvConversionClock& batch = m_controller->batchClock();
    // Both bars are set even when nothing runs, so they follow the clocks after the batch as well.
    ui->progressCurrent->setValue(stepsOf(task));
    ui->progressTotal->setValue(stepsOf(batch));
    const bool running = m_controller->isRunning();
    // Between two files and after the batch there is no current time to show, and the label is
    // emptied.
    ui->lblCurrentTime->setText(running && task.isRunning() ? timeText(task) : QString());
    if (running)
        ui->lblTotalTime->setText(timeText(batch));
    else if (batch.elapsedMs() > 0)
        ui->lblTotalTime->setText(
            tr("%1 in all").arg(MvConversionClock::formatDuration(batch.elapsedMs())));
}

// Derives every button from the controller's state and the selection, so it has to be called after
// either changes. Without a controller the state counts as idle and all buttons are off.
void MvConversionPanel::updateButtons()
{
    const Controller::State state = m_controller ? m_controller->state() : Controller::State_Idle;
    ui->btnPause->setEnabled(state == Controller::State_Converting);
    ui->btnContinue->setEnabled(state == Controller::State_Paused);
    ui->btnCancel->setEnabled(state == Controller::State_Converting
                              || state == Controller::State_Paused);
    bool canSkip = false;
    bool canAgain = false;
    const QList<int> selected = selectedNumbers();
    if (m_controller) {
        // A batch being canceled is still running, but nothing can be skipped in it any more.
        const bool running = m_controller->isRunning() && state != Controller::State_Canceling;
        for (int number : selected) {
            const Controller::TaskState task = m_controller->taskState(number);
            // One suitable row in the selection is enough to enable a button.
            canSkip = canSkip
                || (running
                    && (task == Controller::Task_Waiting || task == Controller::Task_Converting));
            canAgain = canAgain || m_controller->canConvertAgain(number);
        }
        // Matches convertSelectedAgain(), which takes all tasks when none is selected. The search
        // ends at the first that can be converted again.
        if (selected.isEmpty()) {
            for (int number = 1; number <= m_controller->taskCount() && !canAgain; ++number)
                canAgain = m_controller->canConvertAgain(number);
        }
    }
    ui->btnSkip->setEnabled(canSkip);
    ui->btnConvertAgain->setEnabled(canAgain);
}

// A batch run again keeps its rows: only the first run of a list fills them anew.
void MvConversionPanel::fillBatchList()
{
    const int count = m_controller ? m_controller->taskCount() : 0;
    QTreeWidget* list = ui->batchList;
    // The row counts are compared first, so batchRow() finds a row for each number in the loop,
    // which ends at the first path that differs.
    bool same = list->topLevelItemCount() == count;
    for (int number = 1; same && number <= count; ++number)
        same = batchRow(number)->data(Column_File, Qt::UserRole).toString()
            == m_controller->taskOutputPath(number);
    if (!same) {
        list->clear();
        for (int number = 1; number <= count; ++number) {
            auto* row = new QTreeWidgetItem(list);
            const QString path = m_controller->taskOutputPath(number);
            row->setText(Column_File, fileNameOf(path));
            // The full path is kept beside the shown name: two files of the same name in different
            // folders must not count as the same row.
            row->setData(Column_File, Qt::UserRole, path);
        }
    }
    // Kept rows still show the states of the last run, so all rows are written again.
    for (int number = 1; number <= count; ++number)
        onTaskChanged(number);
}

QList<int> MvConversionPanel::selectedNumbers() const
{
    QList<int> numbers;
    const QTreeWidget* list = ui->batchList;
    for (QTreeWidgetItem* row : list->selectedItems())
        numbers.append(list->indexOfTopLevelItem(row) + 1);
    // Qt does not promise the selected items in the order of the list, so the numbers are sorted
    // to go upwards.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void MvConversionPanel::setTaskText(const QString& text)
{
    // The full text is kept, since the label may hold a shortened one that cannot be widened
    // again.
    m_taskText = text;
    showTaskText();
}

// Long file names shrink in the middle instead of widening the window.
void MvConversionPanel::showTaskText()
{
    QLabel* label = ui->lblCurrentTask;
    if (m_taskText.isEmpty())
        return;
    // Before the first layout a label can be very narrow; the lower limit keeps some text
    // readable.
    const int width = qMax(40, label->width());
    label->setText(label->fontMetrics().elidedText(m_taskText, Qt::ElideMiddle, width));
    label->setToolTip(JoPlainText::toolTip(m_taskText));
}

void MvConversionPanel::retranslateRows()
{
    if (!m_controller)
        return;
    for (int number = 1; number <= ui->batchList->topLevelItemCount(); ++number)
        onTaskChanged(number);
}
