/*
 * Rebuilds the menu from the current row's input record each time it is about to show, and writes
 * the entry a person picks back into that record. Filling and choosing both start at
 * currentSource, which maps the view's current row to the row that holds the record. An entry
 * carries three numbers (mode, stream id, file number) and no row, so the row is looked up again
 * when the entry is triggered. choose then asks the gate, changes the item, tells the model and
 * emits changed, in that order.
 */
#include "host/mvsubtitlecontroller.h"

#include "engine/mediaengine.h"
#include "engine/mediarecords.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace {

// The local file behind a record's path; empty for discs.
QString localSource(const CIInputBase& record)
{
    const QString path = recordString(record.filePath);
    // The six characters of the prefix are cut off: "ufile:/home/a.mkv" gives "/home/a.mkv", and a
    // path with another prefix gives an empty string.
    return path.startsWith(QLatin1String("ufile:")) ? path.mid(6) : QString();
}

} // namespace

// The menu belongs to the window and the action group to this object, so the two can go at
// different times.
MvSubtitleController::MvSubtitleController(MvVideoModel* model, MvVideoView* view, QWidget* window,
                                           QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_view(view)
    , m_window(window)
    , m_menu(new QMenu(window))
    , m_group(new QActionGroup(this))
{
    m_menu->setObjectName(QStringLiteral("menuSubtitles"));
    // At most one entry is ticked, across the fixed entries, the tracks and the files alike.
    m_group->setExclusive(true);
    retranslate();
    connect(m_menu, &QMenu::aboutToShow, this, &MvSubtitleController::fillMenu);
    if (m_window)
        m_window->installEventFilter(this);
}

MvSubtitleController::~MvSubtitleController() = default;

QMenu* MvSubtitleController::menu() const
{
    return m_menu;
}

void MvSubtitleController::setSourceOf(const std::function<QModelIndex(const QModelIndex&)>& sourceOf)
{
    m_sourceOf = sourceOf;
}

void MvSubtitleController::setChangeGate(const std::function<bool()>& gate)
{
    m_changeGate = gate;
}

QModelIndex MvSubtitleController::currentSource() const
{
    if (!m_view || !m_model)
        return QModelIndex();
    const QModelIndex current = m_view->currentItem();
    // Without a mapping the current row itself is taken as the source. The mapping is also called
    // when no row is current, so it has to cope with an invalid index.
    return m_sourceOf ? m_sourceOf(current) : current;
}

QAction* MvSubtitleController::addChoice(const QString& text, const QString& name, int mode, int streamId,
                                         int fileNumber, bool checked)
{
    QAction* action = m_menu->addAction(text);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(checked);
    m_group->addAction(action);
    // The numbers are captured by value: the lambda keeps no pointer into the record, which may
    // have changed or gone by the time the entry is triggered.
    connect(action, &QAction::triggered, this, [this, mode, streamId, fileNumber] {
        choose(mode, streamId, fileNumber);
    });
    return action;
}

void MvSubtitleController::fillMenu()
{
    // The menu owns its actions: clearing it deletes them.
    for (QAction* action : m_group->actions())
        m_group->removeAction(action);
    m_menu->clear();
    const QModelIndex source = currentSource();
    MvVideoModelItem* item = source.isValid() ? m_model->itemByModelIndex(source) : nullptr;
    const CIInputBase* record = item ? item->inputRecord() : nullptr;
    // A row without a record gets one disabled entry, outside the group, so that the menu says why
    // there is nothing to choose.
    if (!record) {
        QAction* none = m_menu->addAction(tr("No item with subtitles is selected"));
        none->setObjectName(QStringLiteral("actionSubtitlesUnavailable"));
        none->setEnabled(false);
        return;
    }
    const int mode = record->subtitleMode;
    addChoice(tr("Keep the subtitle tracks"), QStringLiteral("actionSubtitlesKeep"), CI_SUBTITLES_KEEP, -1, 0,
              mode == CI_SUBTITLES_KEEP);
    addChoice(tr("No subtitles"), QStringLiteral("actionSubtitlesNone"), CI_SUBTITLES_NONE, -1, 0,
              mode == CI_SUBTITLES_NONE);
    const AVFileMediaInfo& media = record->mediaInfo;
    // The count limits the index into subtitleStreams below, so it is forced into range first: -1
    // gives no track entries, and a count above AV_MAX_SUBTITLE_STREAMS gives that many.
    const int count = std::clamp(media.subtitleStreamCount, 0, int(AV_MAX_SUBTITLE_STREAMS));
    if (count > 0)
        m_menu->addSeparator();
    for (int n = 0; n < count; ++n) {
        const AVSubtitleStreamInfo& stream = media.subtitleStreams[n];
        // People see tracks counted from 1, object names count from 0: the first stream with the
        // language "eng" reads "track 1 (eng)" and its action is actionSubtitlesBurnTrack0.
        const QString language = recordString(stream.language).trimmed();
        const QString track = language.isEmpty() ? tr("track %1").arg(n + 1)
                                                 : tr("track %1 (%2)").arg(n + 1).arg(language);
        // The track is recognised by its stream id, not by its place in the list. Both entries of
        // a track share this test, and the mode decides which of them is ticked.
        const bool chosen = record->subtitleStreamId == stream.streamId;
        addChoice(tr("Burn in %1").arg(track), QStringLiteral("actionSubtitlesBurnTrack%1").arg(n),
                  CI_SUBTITLES_BURN_TRACK, stream.streamId, 0, chosen && mode == CI_SUBTITLES_BURN_TRACK);
        addChoice(tr("Burn in the forced subtitles of %1").arg(track),
                  QStringLiteral("actionSubtitlesBurnForced%1").arg(n), CI_SUBTITLES_BURN_FORCED,
                  stream.streamId, 0, chosen && mode == CI_SUBTITLES_BURN_FORCED);
    }
    // A file is recorded by its position in this list, not by its name: subtitleFileNumber 1 ticks
    // the second file.
    const QStringList files = MediaEngine::subtitleFilesBeside(localSource(*record));
    if (!files.isEmpty())
        m_menu->addSeparator();
    for (int n = 0; n < files.size(); ++n) {
        addChoice(tr("Burn in \"%1\"").arg(QFileInfo(files.at(n)).fileName()),
                  QStringLiteral("actionSubtitlesBurnFile%1").arg(n), CI_SUBTITLES_BURN_FILE, -1, n,
                  mode == CI_SUBTITLES_BURN_FILE && record->subtitleFileNumber == n);
    }
}

bool MvSubtitleController::choose(int mode, int streamId, int fileNumber)
{
    const QModelIndex source = currentSource();
    MvVideoModelItem* item = source.isValid() ? m_model->itemByModelIndex(source) : nullptr;
    // The order matters: the gate is asked once there is an item to change, and setSubtitleChoice
    // comes last because it is the step that alters the record. When one of them says no, nothing
    // is announced.
    if (!item || (m_changeGate && !m_changeGate()) || !item->setSubtitleChoice(mode, streamId, fileNumber))
        return false;
    // The index is the source row, which can differ from the row current in the view; listeners to
    // changed get the source row too.
    m_model->notifyIndexEditDataChanged(source);
    emit changed(source);
    return true;
}

void MvSubtitleController::retranslate()
{
    m_menu->setTitle(tr("&Subtitles"));
    m_menu->setToolTip(tr("Keep, leave out or burn in the subtitles of the current item"));
}

bool MvSubtitleController::eventFilter(QObject* watched, QEvent* event)
{
    // Title and tooltip are all that needs new text here, since the entries are translated afresh
    // at the next fillMenu. The event is passed on, so the window still handles it itself.
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}
