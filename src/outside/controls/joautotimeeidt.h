#ifndef JOAUTOTIMEEIDT_H
#define JOAUTOTIMEEIDT_H

#include "controls/jocontrolsglobal.h"

#include <QTime>
#include <QTimeEdit>

// A time editor ("hh:mm:ss.zzz" unless told otherwise) within a minimum and a maximum time.
// Stepping moves the time by one unit of the current section and carries into the sections
// above (00:00:59 + 1 second is 00:01:00), stopping at the bounds. A typed time outside the
// bounds is pulled to the nearest bound as soon as the user leaves the section or commits the
// edit (Return, focus out).
// timeChanged() follows every change of the time, also those made by setTime(), and never
// carries a time outside the bounds.
//
// The bounds live here rather than in QTimeEdit's own range: that range also refuses keystrokes
// whose intermediate time lies outside it (typing 00:01:05 over 00:00:40 within 00:01:30 fails
// at the first digit of the minutes), so QTimeEdit keeps the whole day and this class bounds.
class JOCONTROLS_EXPORT JoAutoTimeEidt : public QTimeEdit
{
    Q_OBJECT

public:
    explicit JoAutoTimeEidt(QWidget *parent = nullptr);
    ~JoAutoTimeEidt() override;

    void setTimeRange(const QTime &minimum, const QTime &maximum);
    void setMinimumTime(const QTime &minimum);
    void setMaximumTime(const QTime &maximum);
    QTime minimumTime() const;
    QTime maximumTime() const;

    void stepBy(int steps) override;

public slots:
    void setTime(const QTime &time);

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    qint64 sectionUnit() const;
    QTime bounded(const QTime &time) const;

    QTime m_minimum;
    QTime m_maximum;
};

#endif // JOAUTOTIMEEIDT_H
