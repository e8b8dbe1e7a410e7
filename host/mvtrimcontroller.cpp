/*
 * Runs the trim dialog on a row and puts the accepted result into the model. trimIndex does the
 * whole job: it checks the row, runs the dialog, has it build the new item, then adds that item or
 * swaps it for the edited one. The action reaches it through trimCurrent with the current row. The
 * new item belongs to trimIndex until the model has taken it, and the replaced one belongs to it
 * afterwards.
 */
#include "host/mvtrimcontroller.h"

#include "editing/mvtrimeditdialog.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include "framework/jomessagebox.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

// Scissors-like mark: two blades crossing over a cut line.
QIcon trimIcon(const QColor& ink)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
    // The blades cross at x 16, about y 14.3, right on the dashed cut line. Each ends at y 22,
    // inside the ring drawn around y 25 with radius 4, so blade and handle look joined.
    painter.drawLine(QPointF(8, 4), QPointF(22, 22));
    painter.drawLine(QPointF(24, 4), QPointF(10, 22));
    painter.drawEllipse(QPointF(8, 25), 4, 4);
    painter.drawEllipse(QPointF(24, 25), 4, 4);
    painter.setPen(QPen(ink, 1.2, Qt::DashLine));
    painter.drawLine(QPointF(16, 2), QPointF(16, 30));
    return QIcon(pixmap);
}

} // namespace

MvTrimController::MvTrimController(MvVideoModel* model, MvVideoView* view, QWidget* window,
                                   QObject* parent)
    : MvRowActionController(QStringLiteral("actionTrim"), model, view, window, parent)
{
    // Drawn in the window's text colour so that it stands out from the background as the labels
    // do; black without a window.
    m_action->setIcon(trimIcon(window ? window->palette().color(QPalette::WindowText)
                                      : QColor(Qt::black)));
    retranslate();
    connect(m_action, &QAction::triggered, this, &MvTrimController::trimCurrent);
}

MvTrimController::~MvTrimController() = default;

void MvTrimController::setProfileSource(ProfileSource source)
{
    m_profileSource = std::move(source);
}

bool MvTrimController::canTrim(const QModelIndex& index) const
{
    return m_model && m_model->isTrimCanPerformed(index);
}

void MvTrimController::updateAction(bool idle)
{
    m_action->setEnabled(idle && canTrim(currentRow()));
}

void MvTrimController::trimCurrent()
{
    trimIndex(currentRow());
}

bool MvTrimController::trimIndex(const QModelIndex& index)
{
    // canTrim is false without a model, so m_model is used below without another test.
    if (!canTrim(index) || !mayChangeList())
        return false;
    const QString title = tr("Trim");
    auto* dialog = new MvTrimEditDialog(m_window);
    if (!dialog->init(index)) {
        // The dialog was not shown yet and can be deleted directly.
        delete dialog;
        JoMessageBox::information(m_window, title,
                                  tr("This item cannot be trimmed: it has no media to cut."));
        return false;
    }
    dialog->setPreviewVolume(m_soundOn, m_previewVolume);
    const int result = dialog->exec();
    // Read before the result is looked at, so a changed sound setting is kept even when the dialog
    // was canceled.
    m_soundOn = dialog->previewVolume(m_previewVolume);

    MvVideoModelItem* created = nullptr;
    bool editing = false;
    MvVideoModelItem* old = dialog->editTrimItem();
    const QModelIndex profile = m_profileSource ? m_profileSource() : QModelIndex();
    // The result is tested first, so a canceled dialog builds nothing and created stays null.
    const bool built = result == QDialog::Accepted
        && dialog->createNewTrimItem(&created, editing, profile);
    // Whatever is needed from the dialog has been fetched by now. Without this it would live on as
    // a child of the window after each trim.
    delete dialog;
    // Canceling is no failure and passes without a message; a failed build is reported below.
    if (result != QDialog::Accepted)
        return false;
    if (!built) {
        JoMessageBox::critical(m_window, title,
                               tr("The segments could not be set up; the list is unchanged."));
        return false;
    }
    // createNewTrimItem has set editing: true swaps the new item for old, false appends it.
    const bool placed = editing ? m_model->editTrimItem(old, created)
                                : m_model->appendTrimItem(created);
    if (!placed) {
        // The model did not take the item, so it still has to be freed here.
        delete created;
        JoMessageBox::critical(m_window, title,
                               tr("The trimmed item could not be put into the list."));
        return false;
    }
    // The replaced item left the tree and stays with its caller.
    if (editing)
        delete old;
    if (m_view)
        m_view->setCurrentItem(m_model->itemIndex(created, 0));
    // The new row is made current first, so listeners already find it selected in the view.
    emit trimmed(created);
    return true;
}

void MvTrimController::retranslate()
{
    m_action->setText(tr("&Trim..."));
    m_action->setToolTip(tr("Cut the current item into segments"));
}
