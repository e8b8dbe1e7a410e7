#ifndef MVWHENDONENOTICE_H
#define MVWHENDONENOTICE_H

#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QPushButton;

// Says, without holding up the window, what is about to happen when a batch has ended, and
// counts down to it; Cancel stops it. timeUp follows once the count reaches zero.
class MvWhenDoneNotice : public QDialog
{
    Q_OBJECT

public:
    // Says how long is left: "... in %n second(s)".
    using Countdown = std::function<QString(int seconds)>;

    // text: what has happened; countdown is asked every second.
    MvWhenDoneNotice(const QString& text, Countdown countdown, int seconds,
                     QWidget* parent = nullptr);
    ~MvWhenDoneNotice() override;

    int secondsLeft() const;

signals:
    void timeUp();

private:
    void tick();
    void showLeft();

    QLabel* m_text;
    QLabel* m_countdown;
    QPushButton* m_cancel;
    Countdown m_countdownText;
    QTimer m_timer;
    int m_left;
};

#endif // MVWHENDONENOTICE_H
