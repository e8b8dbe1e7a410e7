/*
 * Opens the edit dialog for a row of the task list, from the edit action or a double-click. Both
 * ways meet in editIndex(), which checks the row, asks whether the list may change, runs the
 * dialog and then reports the last edited row to the model, the view and listeners. The page and
 * preview sound settings are kept between dialogs, so the next one starts where the last was left.
 */
#include "host/mveditcontroller.h"

#include "editing/mvvideoeditdialog.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

// A pencil over a picture frame.
QIcon editIcon(const QColor& ink)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 2.0));
    painter.drawRoundedRect(QRectF(3, 7, 20, 16), 2, 2);
    painter.setPen(QPen(ink, 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14, 24), QPointF(28, 8));
    painter.setPen(QPen(ink, 1.2));
    painter.drawLine(QPointF(11, 28), QPointF(14, 24));
    return QIcon(pixmap);
}

} // namespace

MvEditController::MvEditController(MvVideoModel* model, MvVideoView* view, QWidget* window,
                                   QObject* parent)
    : MvRowActionController(QStringLiteral("actionEdit"), model, view, window, parent)
{
    // Drawn in the window's text colour to suit its palette, or in black without a window.
    m_action->setIcon(editIcon(window ? window->palette().color(QPalette::WindowText)
                                      : QColor(Qt::black)));
    retranslate();
    connect(m_action, &QAction::triggered, this, &MvEditController::editCurrent);
    if (m_view)
        connect(m_view, &QAbstractItemView::doubleClicked, this,
                &MvEditController::onRowDoubleClicked);
}

MvEditController::~MvEditController() = default;

void MvEditController::setDialogHook(DialogHook hook)
{
    m_dialogHook = std::move(hook);
}

int MvEditController::lastPage() const
{
    return m_page;
}

// One of the three kinds of edit is enough, so an item without editable video can still be opened
// for its audio.
bool MvEditController::canEdit(const QModelIndex& index) const
{
    if (!m_model || !index.isValid())
        return false;
    MvVideoModelItem* item = m_model->itemByModelIndex(index);
    return item
        && (m_model->is3DEditCanPerformed(item) || m_model->isVideoEditCanPerformed(item)
            || m_model->isAudioEditCanPerformed(item));
}

void MvEditController::updateAction(bool idle)
{
    m_action->setEnabled(idle && canEdit(currentRow()));
}

void MvEditController::editCurrent()
{
    editIndex(currentRow());
}

void MvEditController::onRowDoubleClicked(const QModelIndex& index)
{
    // Cells that edit in place (profile, output name) keep their double-click.
    if (!index.isValid() || (index.flags() & Qt::ItemIsEditable))
        return;
    if (canEdit(index))
        editIndex(index);
}

bool MvEditController::editIndex(const QModelIndex& index)
{
    if (!canEdit(index))
        return false;
    if (!mayChangeList())
        return false;
    MvVideoEditDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("MvVideoEditDialog"));
    // A double-click can come from any column, so the dialog gets the row's first cell: row 5,
    // column 3 becomes row 5, column 0. If init() fails, nothing is shown and the remembered page
    // stays.
    if (!dialog.init(m_model, index.sibling(index.row(), 0), m_page))
        return false;
    dialog.setPreviewVolume(m_soundOn, m_previewVolume);
    // Called after init() and before exec(), while the dialog is filled but does not block yet.
    if (m_dialogHook)
        m_dialogHook(&dialog);
    dialog.exec();
    // Read whatever way the dialog was closed, since the result of exec() is not looked at.
    m_page = dialog.showPage();
    m_soundOn = dialog.previewVolume(m_previewVolume);
    // May be another row than the one opened; the selection then follows it.
    const QModelIndex last = dialog.lastEditItem();
    if (last.isValid()) {
        m_model->notifyIndexEditDataChanged(last);
        if (m_view)
            m_view->setCurrentIndex(last);
    }
    // Emitted even when the index is invalid, so listeners must check it. The true below means
    // that the dialog ran, not that something changed.
    emit edited(last);
    return true;
}

void MvEditController::retranslate()
{
    m_action->setText(tr("&Edit..."));
    m_action->setToolTip(tr("Edit the effects, crop, watermark, 3D and volume of the item"));
}
