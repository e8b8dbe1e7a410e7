#ifndef MVWHENDONE_H
#define MVWHENDONE_H

#include "host/mvsystempower.h"

#include <QObject>
#include <QPointer>
#include <QString>

class MvWhenDoneNotice;
class QActionGroup;
class QMenu;
class QWidget;

// What happens once a batch has really ended, chosen in the Convert menu and kept in the
// settings: nothing, quitting, or suspending or powering off the machine. The last two are
// announced by a notice that counts down and that a person can cancel; the login manager is
// asked first whether the machine allows them.
class MvWhenDone : public QObject
{
    Q_OBJECT

public:
    enum Choice { Choice_Nothing, Choice_Quit, Choice_Suspend, Choice_PowerOff };
    Q_ENUM(Choice)

    // JoSettings key of the choice, kept as "nothing", "quit", "suspend" or "poweroff".
    static const char* const settingWhenDone;

    // window: where the menu and the notice belong; it is told of a new language.
    explicit MvWhenDone(QWidget* window);
    ~MvWhenDone() override;

    QMenu* menu() const;
    Choice choice() const;
    MvSystemPower* systemPower() const;
    // How long the notice counts down; 60 seconds unless a test asks for less.
    void setNoticeSeconds(int seconds);
    // The notice that counts down at this moment, if any.
    MvWhenDoneNotice* notice() const;

public slots:
    void setChoice(MvWhenDone::Choice choice);
    // A batch ended by itself (not canceled): carries out the choice. summary says how it went.
    void batchEnded(const QString& summary);
    // A new batch has started: what the last one's end would have done is dropped.
    void cancelPending();

signals:
    void quitRequested();
    // The choice cannot be carried out; the text says why, after summary.
    void refused(const QString& summary, const QString& why);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate();
    void onChecked(MvSystemPower::Action action, bool allowed, const QString& why);
    void showNotice(MvSystemPower::Action action);

    QWidget* m_window;
    MvSystemPower* m_power;
    QPointer<QMenu> m_menu;
    QActionGroup* m_choices;
    QPointer<MvWhenDoneNotice> m_notice;
    QString m_summary;
    int m_noticeSeconds = 60;
    // Set while the login manager is asked: its answer is for this batch's end.
    bool m_checking = false;
};

#endif // MVWHENDONE_H
