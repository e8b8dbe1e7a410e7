/*
 * Ties the list's current row to a video player and gives way to the conversion's own preview
 * while a batch runs. Changes of row arrive at previewCurrent(), while the actions and the row's
 * buttons lead to play(), pause() and stop(); updateActions() then enables the actions to match
 * the player's state. m_current is the row the player holds, and release() clears both together.
 * That has to happen before the row is removed, the model is reset or a conversion shows its
 * preview.
 */
#include "host/mvpreviewcontroller.h"

#include "host/mvconversioncontroller.h"
#include "host/mvconversionpanel.h"

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "preview/mvvideoconverter.h"
#include "preview/mvvideoplayer.h"
#include "view/mvvideoview.h"

#include <QAction>
#include <QEvent>
#include <QItemSelectionModel>
#include <QSplitter>
#include <QVBoxLayout>

MvPreviewController::MvPreviewController(MvVideoModel* model, MvVideoView* view,
                                         QSplitter* splitter, MvConversionPanel* panel,
                                         MvConversionController* conversion, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_view(view)
    , m_panel(panel)
    , m_conversion(conversion)
{
    // Made without a parent; the splitter takes it over below.
    m_pane = new QWidget;
    m_pane->setObjectName(QStringLiteral("previewPane"));
    auto* layout = new QVBoxLayout(m_pane);
    layout->setObjectName(QStringLiteral("previewPaneLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_player = new MvVideoPlayer(m_pane);
    m_player->setObjectName(QStringLiteral("videoPlayer"));
    // The player keeps a good share of the pane on a small screen; the panel below it scrolls.
    layout->addWidget(m_player, 2);
    // The pane takes the panel's place in the splitter, or is added at the end when the panel is
    // not in it.
    const int at = splitter->indexOf(panel);
    if (at >= 0)
        splitter->replaceWidget(at, m_pane);
    else
        splitter->addWidget(m_pane);
    layout->addWidget(panel, 3);
    // Giving a widget a new parent hides it, so the panel has to be shown again after its move
    // into the pane.
    panel->show();

    m_play = new QAction(this);
    m_play->setObjectName(QStringLiteral("actionPreviewPlay"));
    m_pause = new QAction(this);
    m_pause->setObjectName(QStringLiteral("actionPreviewPause"));
    m_stop = new QAction(this);
    m_stop->setObjectName(QStringLiteral("actionPreviewStop"));
    m_fullScreen = new QAction(this);
    m_fullScreen->setObjectName(QStringLiteral("actionPreviewFullScreen"));
    m_fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    connect(m_play, &QAction::triggered, this, &MvPreviewController::play);
    connect(m_pause, &QAction::triggered, this, &MvPreviewController::pause);
    connect(m_stop, &QAction::triggered, this, &MvPreviewController::stop);
    connect(m_fullScreen, &QAction::triggered, this, &MvPreviewController::showFullScreen);

    // The list's current row is its one selected row.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MvPreviewController::onCurrentChanged);
    // One click can raise both signals; the second finds the row already previewed and
    // previewCurrent() returns early.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MvPreviewController::onCurrentChanged);
    connect(view, &MvVideoView::triggerCurItemPlay, this, &MvPreviewController::play);
    connect(view, &MvVideoView::triggerCurItemPause, this, &MvPreviewController::pause);
    connect(view, &MvVideoView::triggerCurItemStop, this, &MvPreviewController::stop);
    // The signals sent before the change are used because the player has to let go of its item
    // while that item still exists.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &MvPreviewController::onRowsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
            &MvPreviewController::onModelAboutToBeReset);
    connect(conversion, &MvConversionController::stateChanged, this,
            &MvPreviewController::onConversionStateChanged);
    connect(conversion, &MvConversionController::batchStarted, this,
            &MvPreviewController::onConversionStateChanged);
    for (auto signal : { &MvVideoPlayer::previewStarted, &MvVideoPlayer::previewPaused })
        connect(m_player, signal, this, &MvPreviewController::updateActions);
    connect(m_player, &MvVideoPlayer::previewStopped, this, &MvPreviewController::updateActions);
    m_pane->installEventFilter(this);

    retranslate();
    onConversionStateChanged();
    previewCurrent();
}

// The player goes before the model whose items it marks.
MvPreviewController::~MvPreviewController()
{
    release();
    // The player is a child of the pane, which the splitter owns, so it would otherwise live on
    // after this controller. Deleting it takes it out of the pane, so it is not deleted twice.
    delete m_player;
    m_player = nullptr;
}

MvVideoPlayer* MvPreviewController::player() const
{
    return m_player;
}

QWidget* MvPreviewController::pane() const
{
    return m_pane;
}

QAction* MvPreviewController::playAction() const
{
    return m_play;
}

QAction* MvPreviewController::pauseAction() const
{
    return m_pause;
}

QAction* MvPreviewController::stopAction() const
{
    return m_stop;
}

QAction* MvPreviewController::fullScreenAction() const
{
    return m_fullScreen;
}

void MvPreviewController::previewCurrent()
{
    if (!m_player || isConverting())
        return;
    QModelIndex current = m_view->currentItem();
    // Reduced to column 0, so that moving between the cells of one row does not count as a new
    // row.
    if (current.isValid() && current.column() != 0)
        current = current.sibling(current.row(), 0);
    // The same row again must not disturb a running preview. An invalid index goes on, so that the
    // player is emptied when no row is current.
    if (current == QModelIndex(m_current) && current.isValid())
        return;
    // Kept as a persistent index, which follows the row when others are inserted or removed above
    // it.
    m_current = current;
    m_player->setCurrentItem(current);
    updateActions();
}

void MvPreviewController::previewCurrentAgain()
{
    // Forgetting the row gets past the early return in previewCurrent(), so the player is given
    // the same row anew.
    m_current = QPersistentModelIndex();
    previewCurrent();
}

void MvPreviewController::play()
{
    if (!m_player || isConverting())
        return;
    // The row's button may have made another row current on its way here.
    previewCurrent();
    m_player->startPreview();
    updateActions();
}

void MvPreviewController::pause()
{
    if (m_player)
        m_player->pausePreview();
    updateActions();
}

void MvPreviewController::stop()
{
    if (m_player)
        m_player->stopPreview();
    updateActions();
}

void MvPreviewController::showFullScreen()
{
    // The same condition enables the action in updateActions(): an idle player has nothing to
    // enlarge.
    if (m_player && m_player->playerState() != MvVideoPlayer::PlayerState_Idle)
        m_player->enterFullScreen();
}

void MvPreviewController::onCurrentChanged()
{
    previewCurrent();
}

void MvPreviewController::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (!m_current.isValid())
        return;
    // The previewed row or the row above it in the tree.
    for (QModelIndex row = m_current; row.isValid(); row = row.parent()) {
        if (row.parent() == parent && row.row() >= first && row.row() <= last) {
            release();
            return;
        }
    }
}

void MvPreviewController::onModelAboutToBeReset()
{
    release();
}

// Before a batch the player stops; while it runs the pane shows the conversion's preview.
void MvPreviewController::onConversionStateChanged()
{
    const bool converting = isConverting();
    // Released before the player is hidden, so that it does not play on unseen.
    if (converting)
        release();
    m_player->setVisible(!converting);
    m_panel->runner()->setVisible(converting);
    // release() cleared m_current when the batch began, so the current row is loaded into the
    // player again here.
    if (!converting)
        previewCurrent();
    updateActions();
}

void MvPreviewController::updateActions()
{
    const MvVideoPlayer::PlayerState state = m_player->playerState();
    const bool idle = !isConverting();
    MvVideoModelItem* item = m_model->itemByModelIndex(m_current);
    // Play needs a row with an input record. A state that is neither Playing nor Idle, as when
    // paused, leaves Stop and Full Screen enabled and Pause disabled.
    m_play->setEnabled(idle && item && item->inputRecord() && state != MvVideoPlayer::PlayerState_Playing);
    m_pause->setEnabled(idle && state == MvVideoPlayer::PlayerState_Playing);
    m_stop->setEnabled(idle && state != MvVideoPlayer::PlayerState_Idle);
    m_fullScreen->setEnabled(idle && state != MvVideoPlayer::PlayerState_Idle);
}

bool MvPreviewController::isConverting() const
{
    return m_conversion && m_conversion->isRunning();
}

// Stops the preview and lets go of its row, so that nothing stays marked as playing.
void MvPreviewController::release()
{
    if (!m_player)
        return;
    // Stopped while the player still holds the row, and emptied after that. The actions are
    // updated last, once m_current is invalid, so Play does not stay enabled for the old row.
    m_player->stopPreview();
    m_player->setCurrentItem(QModelIndex());
    m_current = QPersistentModelIndex();
    updateActions();
}

void MvPreviewController::retranslate()
{
    m_play->setText(tr("&Play Preview"));
    m_pause->setText(tr("P&ause Preview"));
    m_stop->setText(tr("&Stop Preview"));
    m_fullScreen->setText(tr("&Full Screen Preview"));
}

bool MvPreviewController::eventFilter(QObject* watched, QEvent* event)
{
    // The pane stands in for the controller, which as a plain QObject is not told of a language
    // change.
    if (watched == m_pane && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}
