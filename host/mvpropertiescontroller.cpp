/*
 * Runs a modal properties dialog for the source behind the current row. updateAction() and
 * showIndex() both ask sourceIndex(), so the action is enabled by the same rule that lets a dialog
 * open. Nothing here watches the view, so updateAction() has to be called again whenever the
 * current row changes.
 */
#include "host/mvpropertiescontroller.h"

#include "info/mvvideoitempropertydlg.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

MvPropertiesController::MvPropertiesController(MvVideoModel* model, MvVideoView* view,
                                               QWidget* window, QObject* parent)
    : MvRowActionController(QStringLiteral("actionProperties"), model, view, window, parent)
{
    m_action->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    retranslate();
    connect(m_action, &QAction::triggered, this, &MvPropertiesController::showCurrent);
}

MvPropertiesController::~MvPropertiesController() = default;

// Climbs from the row until one has an input record. Three passes are just enough for an output
// row: the output, its container, then the media item.
QModelIndex MvPropertiesController::sourceIndex(const QModelIndex& index) const
{
    if (!m_model || !index.isValid())
        return QModelIndex();
    QModelIndex candidate = index;
    // Output rows sit under their media item (behind the output container row).
    for (int depth = 0; candidate.isValid() && depth < 3; ++depth) {
        MvVideoModelItem* item = m_model->itemByModelIndex(candidate);
        if (!item)
            return QModelIndex();
        if (item->inputRecord())
            return candidate;
        // Only output rows may climb; without this stop a row with no record would borrow its
        // parent's source.
        if (item->itemType() != MvVideoModelItem::Type_MediaOutput
            && item->itemType() != MvVideoModelItem::Type_MediaOutputItemContainer)
            return QModelIndex();
        candidate = candidate.parent();
    }
    return QModelIndex();
}

void MvPropertiesController::updateAction()
{
    m_action->setEnabled(sourceIndex(currentRow()).isValid());
}

void MvPropertiesController::showCurrent()
{
    showIndex(currentRow());
}

bool MvPropertiesController::showIndex(const QModelIndex& index)
{
    const QModelIndex source = sourceIndex(index);
    if (!source.isValid())
        return false;
    MvVideoItemPropertyDlg dialog(m_window);
    // init() can still refuse a valid source, so false also means that no dialog was shown.
    if (!dialog.init(source))
        return false;
    dialog.exec();
    return true;
}

void MvPropertiesController::retranslate()
{
    m_action->setText(tr("&Properties..."));
    m_action->setToolTip(tr("Show the media properties of the current item"));
}
