#include "host/mvconversionpanel.h"
#include "ui_mvconversionpanel.h"

#include "preview/mvvideoconverter.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTime>

namespace {

QString fileNameOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).fileName());
}

} // namespace

MvConversionPanel::MvConversionPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MvConversionPanel)
{
    ui->setupUi(this);
    MvVideoConverter* runner = ui->converterRunner;
    connect(ui->chkShowPreview, &QCheckBox::toggled, runner, &MvVideoConverter::showPreview);
    connect(runner, &MvVideoConverter::convertStarted, this, &MvConversionPanel::onRunnerStarted);
    connect(runner, &MvVideoConverter::progressChanged, this,
            &MvConversionPanel::onProgressChanged);
    connect(runner, &MvVideoConverter::totalProgressChanged, this,
            &MvConversionPanel::onTotalProgressChanged);
    connect(runner, &MvVideoConverter::gotOutputLog, this, &MvConversionPanel::appendLog);
}

MvConversionPanel::~MvConversionPanel()
{
    delete ui;
}

MvVideoConverter* MvConversionPanel::runner() const
{
    return ui->converterRunner;
}

void MvConversionPanel::setController(MvConversionController* controller)
{
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (controller) {
        connect(controller, &MvConversionController::batchStarted, this,
                &MvConversionPanel::onBatchStarted);
        connect(controller, &MvConversionController::taskStarted, this,
                &MvConversionPanel::onTaskStarted);
        connect(controller, &MvConversionController::taskFinished, this,
                &MvConversionPanel::onTaskFinished);
        connect(controller, &MvConversionController::batchFinished, this,
                &MvConversionPanel::onBatchFinished);
        connect(controller, &MvConversionController::stateChanged, this,
                &MvConversionPanel::onStateChanged);
        connect(ui->btnPause, &QPushButton::clicked, controller, &MvConversionController::pause);
        connect(ui->btnContinue, &QPushButton::clicked, controller,
                &MvConversionController::resume);
        connect(ui->btnCancel, &QPushButton::clicked, controller,
                &MvConversionController::cancel);
    }
    updateButtons();
}

void MvConversionPanel::appendLog(const QString& line)
{
    const QString text = line.trimmed();
    if (text.isEmpty())
        return;
    ui->logView->appendPlainText(
        QStringLiteral("%1  %2").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")),
                                     text));
}

void MvConversionPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        if (!m_taskText.isEmpty())
            ui->lblCurrentTask->setText(m_taskText);
    }
    QWidget::changeEvent(event);
}

void MvConversionPanel::onBatchStarted(int taskCount)
{
    ui->progressCurrent->setRange(0, 1);
    ui->progressCurrent->setValue(0);
    ui->progressTotal->setRange(0, qMax(1, ui->converterRunner->getm_nConvertTotal()));
    ui->progressTotal->setValue(0);
    appendLog(tr("Converting %n file(s).", nullptr, taskCount));
}

void MvConversionPanel::onTaskStarted(int number, int count, const QString& outputPath)
{
    m_taskText = tr("Converting \"%1\" (%2 of %3)")
                     .arg(fileNameOf(outputPath))
                     .arg(number)
                     .arg(count);
    ui->lblCurrentTask->setText(m_taskText);
    ui->progressCurrent->setRange(0, 1);
    ui->progressCurrent->setValue(0);
    appendLog(tr("Started: %1").arg(QDir::toNativeSeparators(outputPath)));
}

void MvConversionPanel::onTaskFinished(int, const QString& outputPath, bool error, bool canceled)
{
    const QString path = QDir::toNativeSeparators(outputPath);
    if (canceled) {
        appendLog(tr("Canceled: %1").arg(path));
    } else if (error) {
        appendLog(tr("Failed: %1").arg(path));
    } else {
        ui->progressCurrent->setValue(ui->progressCurrent->maximum());
        appendLog(tr("Converted: %1").arg(path));
    }
}

void MvConversionPanel::onBatchFinished(int converted, int failed, bool canceled)
{
    if (!canceled)
        ui->progressTotal->setValue(ui->progressTotal->maximum());
    m_taskText = canceled ? tr("Conversion canceled: %1 converted, %2 failed.")
                                .arg(converted).arg(failed)
                          : tr("Conversion finished: %1 converted, %2 failed.")
                                .arg(converted).arg(failed);
    ui->lblCurrentTask->setText(m_taskText);
    appendLog(m_taskText);
}

void MvConversionPanel::onStateChanged(MvConversionController::State)
{
    updateButtons();
}

// The runner knows the task's length once the engine has started.
void MvConversionPanel::onRunnerStarted()
{
    const int length = qMax(1, ui->converterRunner->getm_nConvertLength());
    if (ui->progressCurrent->maximum() != length)
        ui->progressCurrent->setRange(0, length);
}

void MvConversionPanel::onProgressChanged(int seconds)
{
    ui->progressCurrent->setValue(qBound(0, seconds, ui->progressCurrent->maximum()));
}

void MvConversionPanel::onTotalProgressChanged(int seconds)
{
    ui->progressTotal->setValue(qBound(0, seconds, ui->progressTotal->maximum()));
}

void MvConversionPanel::updateButtons()
{
    const MvConversionController::State state =
        m_controller ? m_controller->state() : MvConversionController::State_Idle;
    ui->btnPause->setEnabled(state == MvConversionController::State_Converting);
    ui->btnContinue->setEnabled(state == MvConversionController::State_Paused);
    ui->btnCancel->setEnabled(state == MvConversionController::State_Converting
                              || state == MvConversionController::State_Paused);
}
