#include "editing/mvtransportkeys.h"

#include "controls/joplayseekingbar.h"
#include "controls/jotrimseekingbar.h"
#include "controls/jovideooperationviewer.h"
#include "engine/mediapreviewer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMaxShuttleSpeed = 32;
// How often a stepped shuttle moves on: often enough to look like motion, seldom enough for
// an exact seek back to have landed before the next one is asked.
constexpr int kShuttleStepMs = 100;

} // namespace

MvTransportKeys::MvTransportKeys(QWidget* scope, const std::function<MediaPreviewer*()>& previewer)
    : QObject(scope)
    , m_previewer(previewer)
{
    addKey(QKeySequence(Qt::Key_J), &MvTransportKeys::shuttleBack);
    addKey(QKeySequence(Qt::Key_K), &MvTransportKeys::shuttleHold);
    addKey(QKeySequence(Qt::Key_L), &MvTransportKeys::shuttleForward);
    addKey(QKeySequence(Qt::Key_Space), &MvTransportKeys::togglePlay);
    addKey(QKeySequence(Qt::Key_Left), &MvTransportKeys::stepFrameBack);
    addKey(QKeySequence(Qt::Key_Right), &MvTransportKeys::stepFrameForward);
    addKey(QKeySequence(Qt::SHIFT | Qt::Key_Left), &MvTransportKeys::stepSecondBack);
    addKey(QKeySequence(Qt::SHIFT | Qt::Key_Right), &MvTransportKeys::stepSecondForward);
    addKey(QKeySequence(Qt::Key_Home), &MvTransportKeys::goToStart);
    addKey(QKeySequence(Qt::Key_End), &MvTransportKeys::goToEnd);
    addKey(QKeySequence(Qt::Key_I), &MvTransportKeys::markIn);
    addKey(QKeySequence(Qt::Key_O), &MvTransportKeys::markOut);
    m_shuttleTimer.setInterval(kShuttleStepMs);
    connect(&m_shuttleTimer, &QTimer::timeout, this, &MvTransportKeys::shuttleTick);
    // A shortcut asks the focused widget first (a shortcut override event): the filter answers
    // for the controls that keep their keys.
    qApp->installEventFilter(this);
}

MvTransportKeys::~MvTransportKeys() = default;

// Widget-with-children shortcuts: they need no focus of their own, and a line edit or a spin
// box that has the focus takes the keys it types with before a shortcut sees them.
void MvTransportKeys::addKey(const QKeySequence& key, void (MvTransportKeys::*action)())
{
    auto* shortcut = new QShortcut(key, static_cast<QWidget*>(parent()));
    shortcut->setObjectName(QStringLiteral("transportKey_") + key.toString(QKeySequence::PortableText));
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    shortcut->setAutoRepeat(true);
    connect(shortcut, &QShortcut::activated, this, action);
}

bool MvTransportKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    if (isInScope(widget) && keepsKey(widget, static_cast<const QKeyEvent*>(event)))
        event->accept();
    return false;
}

bool MvTransportKeys::isInScope(const QWidget* widget) const
{
    const auto* scope = static_cast<const QWidget*>(parent());
    return widget == scope || scope->isAncestorOf(widget);
}

// Whether the focused widget uses the key itself. Line edits and spin boxes say so on their
// own; the position bars are where the keys are meant for.
bool MvTransportKeys::keepsKey(const QWidget* widget, const QKeyEvent* key)
{
    if (qobject_cast<const JoPlaySeekingBar*>(widget) || qobject_cast<const JoTrimSeekingBar*>(widget))
        return false;
    const int code = key->key();
    const bool moves = code == Qt::Key_Left || code == Qt::Key_Right || code == Qt::Key_Home || code == Qt::Key_End;
    if (qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QComboBox*>(widget))
        return true;
    if (qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QTabBar*>(widget))
        return moves;
    // A crop or watermark rectangle on the picture moves with the arrows.
    if (const auto* viewer = qobject_cast<const JoVideoOperationViewer*>(widget))
        return moves && viewer->isShowFocusZone();
    if (qobject_cast<const QAbstractButton*>(widget))
        return code == Qt::Key_Space;
    return false;
}

QList<MvTransportKeys::KeyHelp> MvTransportKeys::keyHelp()
{
    return {
        { tr("Space"), tr("Play or pause") },
        { tr("J"), tr("Play backwards; again: faster") },
        { tr("K"), tr("Pause") },
        { tr("L"), tr("Play forwards; again: faster") },
        { tr("Left / Right"), tr("One frame back / forward") },
        { tr("Shift+Left / Shift+Right"), tr("One second back / forward") },
        { tr("Home / End"), tr("To the start / end") },
        { tr("I"), tr("Set the trim start at the picture shown") },
        { tr("O"), tr("Set the trim end at the picture shown") },
    };
}

int MvTransportKeys::shuttleSpeed() const
{
    if (m_shuttleTimer.isActive())
        return m_speed;
    return isPlaying() ? 1 : 0;
}

bool MvTransportKeys::hasPicture() const
{
    const MediaPreviewer* previewer = m_previewer();
    return previewer && previewer->mvPreviewState() != PreviewState_Idle && previewer->framePeriod() > 0.0;
}

bool MvTransportKeys::isPlaying() const
{
    const MediaPreviewer* previewer = m_previewer();
    return previewer && previewer->mvPreviewState() == PreviewState_Playing;
}

void MvTransportKeys::pausePlaying()
{
    if (isPlaying())
        emit pauseRequested();
}

void MvTransportKeys::stopShuttle()
{
    m_shuttleTimer.stop();
    m_speed = 0;
}

// 1 plays at the source's own pace; any other speed steps with exact seeks, paused.
void MvTransportKeys::setShuttle(int speed)
{
    if (speed == 1) {
        stopShuttle();
        if (!isPlaying())
            emit playRequested();
        return;
    }
    if (!hasPicture())
        return;
    pausePlaying();
    m_speed = speed;
    if (!m_shuttleTimer.isActive()) {
        m_shuttleAt = m_previewer()->position();
        m_shuttleClock.start();
        m_shuttleTimer.start();
    }
}

void MvTransportKeys::shuttleBack()
{
    const int speed = shuttleSpeed();
    setShuttle(speed >= 0 ? -1 : std::max(-kMaxShuttleSpeed, speed * 2));
}

void MvTransportKeys::shuttleHold()
{
    stopShuttle();
    pausePlaying();
}

void MvTransportKeys::shuttleForward()
{
    const int speed = shuttleSpeed();
    setShuttle(speed <= 0 ? 1 : std::min(kMaxShuttleSpeed, speed * 2));
}

void MvTransportKeys::togglePlay()
{
    if (shuttleSpeed() != 0)
        shuttleHold();
    else
        setShuttle(1);
}

void MvTransportKeys::shuttleTick()
{
    if (!hasPicture()) {
        stopShuttle();
        return;
    }
    const double elapsed = m_shuttleClock.restart() / 1000.0;
    const double first = m_previewer()->rangeStart();
    const double last = lastPictureTime();
    m_shuttleAt = std::clamp(m_shuttleAt + m_speed * elapsed, first, std::max(first, last));
    seekTo(m_shuttleAt);
    if ((m_speed < 0 && m_shuttleAt <= first) || (m_speed > 0 && m_shuttleAt >= last))
        stopShuttle();
}

void MvTransportKeys::stepFrameBack()
{
    if (!hasPicture())
        return;
    stopShuttle();
    pausePlaying();
    seekTo(m_previewer()->position() - m_previewer()->framePeriod());
}

void MvTransportKeys::stepFrameForward()
{
    if (!hasPicture())
        return;
    stopShuttle();
    pausePlaying();
    m_previewer()->SeekNext();
}

void MvTransportKeys::stepSecondBack()
{
    if (!hasPicture())
        return;
    stopShuttle();
    seekTo(m_previewer()->position() - 1.0);
}

void MvTransportKeys::stepSecondForward()
{
    if (!hasPicture())
        return;
    stopShuttle();
    seekTo(m_previewer()->position() + 1.0);
}

void MvTransportKeys::goToStart()
{
    if (!hasPicture())
        return;
    stopShuttle();
    seekTo(m_previewer()->rangeStart());
}

void MvTransportKeys::goToEnd()
{
    if (!hasPicture() || !std::isfinite(m_previewer()->rangeEnd()))
        return;
    stopShuttle();
    seekTo(lastPictureTime());
}

void MvTransportKeys::markIn()
{
    if (hasPicture())
        emit markInRequested();
}

void MvTransportKeys::markOut()
{
    if (hasPicture())
        emit markOutRequested();
}

// The previewer keeps seeks within its range; this only spares it the asking.
void MvTransportKeys::seekTo(double seconds)
{
    const double first = m_previewer()->rangeStart();
    m_previewer()->SeekPosWithCookie(std::clamp(seconds, first, std::max(first, lastPictureTime())), nullptr);
}

// The last picture starts a frame before the range's end; an open range has no last one.
double MvTransportKeys::lastPictureTime() const
{
    const double end = m_previewer()->rangeEnd();
    if (!std::isfinite(end))
        return std::numeric_limits<double>::max();
    return end - m_previewer()->framePeriod();
}
