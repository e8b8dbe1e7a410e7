/*
 * Keeps three time editors, the bar's handles and the labels in step with one trim, stored as a
 * start and a length in seconds. The end is not stored but worked out from the two, so an edit of
 * the end becomes an edit of the length. Handlers correct or store a value and then set the other
 * controls, whose signals run further handlers; comparisons with the stored trim end that chain.
 * refresh() shows the trim with m_guard up and stores nothing, while reset() lets the handlers
 * store. setSettings() must come first, as without settings edits are ignored.
 */
#include "editing/mvedittrimpage.h"

#include "editing/mveditpreview.h"
#include "model/mveditsettings.h"

#include "controls/jotrimseekingbar.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"

#include <QLabel>
#include <QTimeEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// A section is at least a second long, as on the bar.
constexpr int kMinTrimMs = 1000;

// Sources longer than a day do not fit a QTime; the editors stop at its last millisecond.
QTime timeOf(qint64 ms)
{
    // Clamped while still 64 bits wide, so the cast to int cannot overflow; a negative time
    // becomes midnight.
    return QTime::fromMSecsSinceStartOfDay(int(std::clamp<qint64>(ms, 0, 24 * 3600 * 1000 - 1)));
}

qint64 msOf(const QTime& time)
{
    return time.msecsSinceStartOfDay();
}

qint64 msOfSeconds(double seconds)
{
    // Rounding brings a time stored as t / 1000.0 back as the same t, which the handlers' equality
    // checks need. A duration that is not finite counts as 0.
    return std::isfinite(seconds) ? std::llround(seconds * 1000.0) : 0;
}

} // namespace

MvEditTrimPage::MvEditTrimPage(const Widgets& widgets, std::function<MediaPreviewer*()> previewer,
                               QObject* parent)
    : QObject(parent)
    , m_widgets(widgets)
    , m_previewer(std::move(previewer))
{
    for (QTimeEdit* edit : { m_widgets.start, m_widgets.end, m_widgets.length }) {
        edit->setDisplayFormat(QStringLiteral("hh:mm:ss.zzz"));
        edit->setTimeRange(QTime(0, 0), QTime(0, 0));
        edit->setCurrentSection(QDateTimeEdit::SecondSection);
        edit->setSelectedSection(QDateTimeEdit::SecondSection);
    }
    m_widgets.takeStart->setEnabled(false);
    m_widgets.takeEnd->setEnabled(false);

    connect(m_widgets.start, &QTimeEdit::timeChanged, this, &MvEditTrimPage::onStartEdited);
    connect(m_widgets.end, &QTimeEdit::timeChanged, this, &MvEditTrimPage::onEndEdited);
    connect(m_widgets.length, &QTimeEdit::timeChanged, this, &MvEditTrimPage::onLengthEdited);
    connect(m_widgets.bar, &JoTrimSeekingBar::trimStartChanged, this,
            &MvEditTrimPage::onBarStartMoved);
    connect(m_widgets.bar, &JoTrimSeekingBar::trimEndChanged, this,
            &MvEditTrimPage::onBarEndMoved);
    connect(m_widgets.takeStart, &QToolButton::clicked, this,
            &MvEditTrimPage::takeStartFromPlayPosition);
    connect(m_widgets.takeEnd, &QToolButton::clicked, this,
            &MvEditTrimPage::takeEndFromPlayPosition);
}

void MvEditTrimPage::setSettings(MvEditSettings* settings, const CIInput* source)
{
    // Both pointers are set or neither is, so a test of m_settings also covers m_source. The
    // controls keep their old values until refresh().
    m_settings = source ? settings : nullptr;
    m_source = settings ? source : nullptr;
}

bool MvEditTrimPage::editable() const
{
    return m_settings && !m_guard;
}

qint64 MvEditTrimPage::durationMs() const
{
    return m_settings ? msOfSeconds(m_source->mediaInfo.duration) : 0;
}

qint64 MvEditTrimPage::startMs() const
{
    return m_settings ? msOfSeconds(m_settings->trim.start) : 0;
}

qint64 MvEditTrimPage::lengthMs() const
{
    return m_settings ? msOfSeconds(m_settings->trim.length) : 0;
}

int MvEditTrimPage::startSeconds() const
{
    // Cuts off the fraction, as the bar and play position count whole seconds: 12.9 gives 12.
    return m_settings ? int(m_settings->trim.start) : 0;
}

int MvEditTrimPage::endSeconds() const
{
    return m_settings ? int(m_settings->trim.start) + int(m_settings->trim.length) : 0;
}

void MvEditTrimPage::refresh()
{
    if (!m_settings)
        return;
    // The earlier state is put back rather than false, so a call made with the guard already up
    // leaves it up.
    const bool guard = m_guard;
    m_guard = true;
    m_widgets.bar->setRange(0, int(m_source->mediaInfo.duration));
    m_widgets.bar->setTrimStartEnd(startSeconds(), endSeconds(), 1);
    // The range has to be set before the times, since an editor limits its time to its range,
    // which starts out as 0 to 0. Narrowing it can change the time shown, and the guard keeps that
    // from being stored.
    for (QTimeEdit* edit : { m_widgets.start, m_widgets.end, m_widgets.length })
        edit->setTimeRange(QTime(0, 0), timeOf(durationMs()));
    m_widgets.start->setTime(timeOf(startMs()));
    m_widgets.end->setTime(timeOf(startMs() + lengthMs()));
    m_widgets.length->setTime(timeOf(lengthMs()));
    m_guard = guard;
    // The length handler, which otherwise updates the labels, was held off by the guard.
    updateRangeLabels();
}

void MvEditTrimPage::reset()
{
    if (!m_settings)
        return;
    const qint64 duration = durationMs();
    // The guard stays down so that the handlers store the values. For a section from 10 to 15 s of
    // a 60 s source, start 0 stretches the length to 15 s and end 60 s then makes it 60 s.
    m_widgets.start->setTime(QTime(0, 0));
    m_widgets.end->setTime(timeOf(duration));
    m_widgets.length->setTime(timeOf(duration));
    updateRangeLabels();
}

void MvEditTrimPage::updateRangeLabels()
{
    m_widgets.startLabel->setText(MvEditPreview::clockText(startSeconds()));
    m_widgets.endLabel->setText(MvEditPreview::clockText(endSeconds()));
}

void MvEditTrimPage::updateTakeButtons(int position, bool previewing)
{
    // For a section from 10 to 20 s, position 5 can only become the start, 25 only the end and 15
    // either.
    m_widgets.takeEnd->setEnabled(previewing && startSeconds() < position);
    m_widgets.takeStart->setEnabled(previewing && position < endSeconds());
}

void MvEditTrimPage::onStartEdited(QTime time)
{
    if (!editable())
        return;
    const qint64 t = msOf(time);
    const qint64 start = startMs();
    const qint64 end = start + lengthMs();
    // With a section from 10 to 20 s, a start of 19.5 s is set to 19 s. That setTime runs this
    // handler again, and the inner call does the storing.
    if (t > end - kMinTrimMs) {
        m_widgets.start->setTime(timeOf(end - kMinTrimMs));
        return;
    }
    if (t == start)
        return;
    // Stored before the length is set, because onLengthEdited works out the end from the stored
    // start. Moving 10 to 20 s to start at 5 s sets length 15 s; with the old start the end would
    // land on 25 s.
    m_settings->trim.start = double(t) / 1000.0;
    m_widgets.bar->onTrimStartChanged(int(t / 1000));
    // The end stays where it was: the length takes up the difference.
    m_widgets.length->setTime(timeOf(end - t));
}

void MvEditTrimPage::onEndEdited(QTime time)
{
    if (!editable())
        return;
    const qint64 t = msOf(time);
    const qint64 start = startMs();
    if (t - kMinTrimMs < start) {
        m_widgets.end->setTime(timeOf(start + kMinTrimMs));
        return;
    }
    // Ends the chain when onLengthEdited has stored a length and shows the matching end.
    if (t == start + lengthMs())
        return;
    // onLengthEdited stores it: end 30 s with start 10 s becomes length 20 s.
    m_widgets.length->setTime(timeOf(t - start));
    m_widgets.bar->onTrimEndChanged(int(t / 1000));
}

void MvEditTrimPage::onLengthEdited(QTime time)
{
    if (!editable())
        return;
    const qint64 t = msOf(time);
    const qint64 start = startMs();
    const qint64 duration = durationMs();
    // With start 50 s in a 60 s source, a length of 15 s is set back to 10 s, and the handler runs
    // again for the corrected value.
    if (start + t > duration) {
        m_widgets.length->setTime(timeOf(duration - start));
        return;
    }
    if (t < kMinTrimMs) {
        m_widgets.length->setTime(timeOf(kMinTrimMs));
        return;
    }
    if (t == lengthMs())
        return;
    m_settings->trim.length = double(t) / 1000.0;
    m_widgets.end->setTime(timeOf(start + t));
    updateRangeLabels();
    m_widgets.bar->onTrimLengthChanged(int(t / 1000));
}

void MvEditTrimPage::onBarStartMoved(int seconds)
{
    // The bar knows whole seconds only. If it reports 12 while the start is 12.345 s, nothing has
    // moved, and going on would cut the start to 12.000 s. This also stops the echo of a position
    // the page gave the bar.
    if (!m_settings || seconds == startSeconds())
        return;
    m_widgets.start->setTime(timeOf(qint64(seconds) * 1000));
    seekPreview(seconds);
}

void MvEditTrimPage::onBarEndMoved(int seconds)
{
    if (!m_settings || seconds == endSeconds())
        return;
    m_widgets.end->setTime(timeOf(qint64(seconds) * 1000));
    seekPreview(seconds);
}

void MvEditTrimPage::seekPreview(int seconds)
{
    // Asked for at each use, as the panel may have replaced or released its previewer.
    if (MediaPreviewer* previewer = m_previewer())
        previewer->SeekPos(seconds);
}

bool MvEditTrimPage::playPosition(int* seconds) const
{
    MediaPreviewer* previewer = m_previewer();
    return previewer && previewer->GetProgress(seconds);
}

bool MvEditTrimPage::playPositionMs(qint64* milliseconds) const
{
    int seconds = 0;
    // Success also means that there is a previewer, so it can be used below without another check.
    // The whole seconds are dropped in favour of the finer position.
    if (!playPosition(&seconds))
        return false;
    *milliseconds = qint64(std::llround(m_previewer()->position() * 1000.0));
    return true;
}

// The picture on screen, to the millisecond: after stepping frames, that frame is the cut.
void MvEditTrimPage::takeStartFromPlayPosition()
{
    qint64 position = 0;
    // Goes through onStartEdited like a typed time, so the smallest section length holds here too.
    if (playPositionMs(&position))
        m_widgets.start->setTime(timeOf(position));
}

void MvEditTrimPage::takeEndFromPlayPosition()
{
    qint64 position = 0;
    if (playPositionMs(&position))
        m_widgets.end->setTime(timeOf(position));
}
