/*
 * Common base of the row actions: it owns the QAction, reads the current row from the view and
 * puts the change gate's question. An event filter on the window calls the subclass's
 * retranslate() at each language change.
 */
#include "host/mvrowactioncontroller.h"

#include "view/mvvideoview.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

MvRowActionController::MvRowActionController(const QString& actionName, MvVideoModel* model,
                                             MvVideoView* view, QWidget* window,
                                             QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_view(view)
    , m_window(window)
    , m_action(new QAction(this))
{
    // The texts are not set here, since retranslate() is pure virtual and the subclass does not
    // exist yet.
    m_action->setObjectName(actionName);
    m_action->setEnabled(false);
    if (m_window)
        m_window->installEventFilter(this);
}

MvRowActionController::~MvRowActionController() = default;

QAction* MvRowActionController::action() const
{
    return m_action;
}

void MvRowActionController::setChangeGate(ChangeGate gate)
{
    m_changeGate = std::move(gate);
}

QModelIndex MvRowActionController::currentRow() const
{
    return m_view ? m_view->currentItem() : QModelIndex();
}

bool MvRowActionController::mayChangeList() const
{
    // With no gate set, changes are allowed.
    return !m_changeGate || m_changeGate();
}

bool MvRowActionController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}
