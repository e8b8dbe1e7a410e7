/*
 * Runs the media properties dialog for the view's current row and owns the action that opens it.
 * updateAction() and showIndex() both ask sourceIndex(), so the enabled state and the dialog agree
 * on which rows qualify. Nothing here listens to the view: the owner has to call updateAction()
 * when the current row changes, and until then the action stays disabled.
 */
#include "host/mvpropertiescontroller.h"

#include "info/mvvideoitempropertydlg.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QWidget>

MvPropertiesController::MvPropertiesController(MvVideoModel* model, MvVideoView* view,
                                               QWidget* window, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_view(view)
    , m_window(window)
    , m_action(new QAction(this))
{
    m_action->setObjectName(QStringLiteral("actionProperties"));
    m_action->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    m_action->setEnabled(false);
    retranslate();
    connect(m_action, &QAction::triggered, this, &MvPropertiesController::showCurrent);
    if (m_window)
        m_window->installEventFilter(this);
}

MvPropertiesController::~MvPropertiesController() = default;

QAction* MvPropertiesController::propertiesAction() const
{
    return m_action;
}

QModelIndex MvPropertiesController::sourceIndex(const QModelIndex& index) const
{
    if (!m_model || !index.isValid())
        return QModelIndex();
    // Climbs at most three levels, just enough for an output row: the output at depth 0, its
    // container at depth 1, the media item at depth 2. A row of any other type without an input
    // record ends the search, so a group row never borrows the source of its parent.
    QModelIndex candidate = index;
    // Output rows sit under their media item (behind the output container row).
    for (int depth = 0; candidate.isValid() && depth < 3; ++depth) {
        MvVideoModelItem* item = m_model->itemByModelIndex(candidate);
        if (!item)
            return QModelIndex();
        if (item->inputRecord())
            return candidate;
        if (item->itemType() != MvVideoModelItem::Type_MediaOutput
            && item->itemType() != MvVideoModelItem::Type_MediaOutputItemContainer)
            return QModelIndex();
        candidate = candidate.parent();
    }
    return QModelIndex();
}

void MvPropertiesController::updateAction()
{
    m_action->setEnabled(m_view && sourceIndex(m_view->currentItem()).isValid());
}

void MvPropertiesController::showCurrent()
{
    if (m_view)
        showIndex(m_view->currentItem());
}

bool MvPropertiesController::showIndex(const QModelIndex& index)
{
    const QModelIndex source = sourceIndex(index);
    if (!source.isValid())
        return false;
    // A failed init() means the dialog never appears. Otherwise exec() blocks until it is closed,
    // and the result is true however the user closed it.
    MvVideoItemPropertyDlg dialog(m_window);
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

bool MvPropertiesController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}
