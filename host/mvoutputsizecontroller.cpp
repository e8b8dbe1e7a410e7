/*
 * Lets the user change the size choice of the current row's output in a modal dialog. outputOf()
 * finds the output for a row; updateAction() uses it to enable the action and showCurrent() to
 * fill the dialog. An accepted choice that differs is written to the output, then reported to the
 * model, then announced with changed().
 */
#include "host/mvoutputsizecontroller.h"

#include "host/mvoutputsizedialog.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmergeditem.h"
#include "model/mvvideomodel.h"
#include "view/mvvideoview.h"

#include <QAction>
#include <QEvent>
#include <QPointer>
#include <QWidget>

MvOutputSizeController::MvOutputSizeController(MvVideoModel* model, MvVideoView* view, QWidget* window,
                                               QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_view(view)
    , m_window(window)
    , m_action(new QAction(this))
{
    m_action->setObjectName(QStringLiteral("actionQualityAndSize"));
    // Stays disabled until updateAction() finds an output for the current row.
    m_action->setEnabled(false);
    retranslate();
    connect(m_action, &QAction::triggered, this, &MvOutputSizeController::showCurrent);
    // The controller is no widget and gets no LanguageChange event of its own, so it watches the
    // window's.
    if (m_window)
        m_window->installEventFilter(this);
}

MvOutputSizeController::~MvOutputSizeController() = default;

QAction* MvOutputSizeController::sizeAction() const
{
    return m_action;
}

void MvOutputSizeController::setChangeGate(const std::function<bool()>& gate)
{
    m_changeGate = gate;
}

MvOutputSizeDialog* MvOutputSizeController::openDialog() const
{
    return m_dialog;
}

MvMediaOutputItem* MvOutputSizeController::outputOf(const QModelIndex& index) const
{
    MvVideoModelItem* item = m_model && index.isValid() ? m_model->itemByModelIndex(index) : nullptr;
    if (auto* output = qobject_cast<MvMediaOutputItem*>(item))
        return output;
    // A row without outputs gives null, which disables the action and makes showCurrent() return
    // false.
    if (auto* media = qobject_cast<MvMediaItem*>(item))
        return media->outputCount(false) > 0 ? media->outputItem(0) : nullptr;
    if (auto* merged = qobject_cast<MvMergedItem*>(item))
        return merged->outputCount(false) > 0 ? merged->outputItem(0) : nullptr;
    return nullptr;
}

void MvOutputSizeController::updateAction()
{
    m_action->setEnabled(m_view && outputOf(m_view->currentItem()) != nullptr);
}

bool MvOutputSizeController::showCurrent()
{
    const QModelIndex index = m_view ? m_view->currentItem() : QModelIndex();
    // exec() runs an event loop in which the output may be deleted. The QPointer then turns null,
    // and both the record maker and the code after exec() test it.
    QPointer<MvMediaOutputItem> output = outputOf(index);
    if (!output)
        return false;
    // Only an output of one source can be sampled.
    auto* media = qobject_cast<MvMediaItem*>(output->owner());
    // With an owner of another kind the input is null, and the dialog switches its estimate off.
    const CIInput* input = media ? media->input() : nullptr;
    MvOutputSizeDialog dialog(
        output->sizeChoice(),
        [output](const MvOutputSizeChoice& choice) {
            COOutput record{};
            if (output)
                record = output->recordWith(choice);
            return record;
        },
        input, m_window);
    dialog.setObjectName(QStringLiteral("outputSizeDialog"));
    m_dialog = &dialog;
    const int answer = dialog.exec();
    // The dialog lives on the stack, so the pointer is cleared as soon as exec() returns.
    m_dialog = nullptr;
    // The gate is asked after the dialog closes, since the state may have changed while it was
    // open. A refusal drops the choice, yet the result is true because the dialog was shown.
    if (answer != QDialog::Accepted || !output || (m_changeGate && !m_changeGate()))
        return true;
    if (output->sizeChoice() != dialog.choice()) {
        output->setSizeChoice(dialog.choice());
        // Kept in the task list like an edit.
        m_model->notifyIndexEditDataChanged(index);
        emit changed(index);
    }
    return true;
}

void MvOutputSizeController::retranslate()
{
    m_action->setText(tr("Qualit&y and Size..."));
    m_action->setToolTip(tr("Choose the output's quality, bit rate or file size and its loudness, with an estimate"));
}

bool MvOutputSizeController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}
