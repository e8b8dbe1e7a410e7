/*
 * Edits a time of day between two bounds of its own. Times set in code, reached by stepping or
 * corrected after typing all pass through bounded(), while validate() only holds back acceptance
 * of a typed time that lies outside. The bound setters meet in setTimeRange, which keeps the
 * minimum from exceeding the maximum.
 */
#include "controls/joautotimeeidt.h"

JoAutoTimeEidt::JoAutoTimeEidt(QWidget *parent)
    : QTimeEdit(parent)
    , m_minimum(0, 0, 0, 0)
    , m_maximum(23, 59, 59, 999)
{
    setDisplayFormat(QStringLiteral("hh:mm:ss.zzz"));
    QTimeEdit::setTimeRange(m_minimum, m_maximum);
}

JoAutoTimeEidt::~JoAutoTimeEidt() = default;

// An invalid time leaves both bounds alone. A maximum below the minimum is raised to it, and the
// current time is then set again to bring it inside.
void JoAutoTimeEidt::setTimeRange(const QTime &minimum, const QTime &maximum)
{
    if (!minimum.isValid() || !maximum.isValid())
        return;
    m_minimum = minimum;
    m_maximum = qMax(minimum, maximum);
    setTime(time());
}

// The newest bound wins: with a maximum of 00:30, a minimum of 00:40 moves both to 00:40.
// setMaximumTime pulls the minimum down likewise.
void JoAutoTimeEidt::setMinimumTime(const QTime &minimum)
{
    setTimeRange(minimum, qMax(minimum, m_maximum));
}

void JoAutoTimeEidt::setMaximumTime(const QTime &maximum)
{
    setTimeRange(qMin(m_minimum, maximum), maximum);
}

QTime JoAutoTimeEidt::minimumTime() const
{
    return m_minimum;
}

QTime JoAutoTimeEidt::maximumTime() const
{
    return m_maximum;
}

void JoAutoTimeEidt::setTime(const QTime &time)
{
    if (time.isValid())
        QTimeEdit::setTime(bounded(time));
}

void JoAutoTimeEidt::stepBy(int steps)
{
    const qint64 unit = sectionUnit();
    if (unit == 0) {
        QTimeEdit::stepBy(steps);
        setTime(time());
        return;
    }
    const Section section = currentSection();
    // Counted in 64 bits, since 600 hour steps already exceed an int of milliseconds. Clamping
    // before the conversion keeps the value within the day, so stepping never wraps past midnight.
    const qint64 wanted = time().msecsSinceStartOfDay() + qint64(steps) * unit;
    const qint64 lowest = m_minimum.msecsSinceStartOfDay();
    const qint64 highest = m_maximum.msecsSinceStartOfDay();
    setTime(QTime::fromMSecsSinceStartOfDay(int(qBound(lowest, wanted, highest))));
    // Selected again so that repeated steps keep acting on the same section.
    setSelectedSection(section);
}

QAbstractSpinBox::StepEnabled JoAutoTimeEidt::stepEnabled() const
{
    if (isReadOnly() || sectionUnit() == 0)
        return QTimeEdit::stepEnabled();
    StepEnabled enabled = StepNone;
    if (time() < m_maximum)
        enabled |= StepUpEnabled;
    if (time() > m_minimum)
        enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State JoAutoTimeEidt::validate(QString &input, int &pos) const
{
    const QValidator::State state = QTimeEdit::validate(input, pos);
    if (state != QValidator::Acceptable)
        return state;
    // Out of bounds is still on the way to a good time: the user may be typing on.
    const QTime typed = dateTimeFromText(input).time();
    return (typed.isValid() && typed == bounded(typed)) ? QValidator::Acceptable
                                                         : QValidator::Intermediate;
}

void JoAutoTimeEidt::fixup(QString &input) const
{
    QTimeEdit::fixup(input);
    QString copy = input;
    int pos = 0;
    // The base check is called on purpose: this class's own would turn down the very times that
    // need pulling in.
    if (QTimeEdit::validate(copy, pos) != QValidator::Acceptable)
        return;
    const QTime typed = dateTimeFromText(copy).time();
    if (typed.isValid())
        input = textFromDateTime(QDateTime(date(), bounded(typed)));
}

// Milliseconds in one step, or 0 for a section that is left to QTimeEdit.
qint64 JoAutoTimeEidt::sectionUnit() const
{
    switch (currentSection()) {
    case HourSection:
        return 3600 * 1000;
    case MinuteSection:
        return 60 * 1000;
    case SecondSection:
        return 1000;
    case MSecSection:
        return 1;
    default:
        return 0;
    }
}

QTime JoAutoTimeEidt::bounded(const QTime &time) const
{
    return qBound(m_minimum, time, m_maximum);
}
