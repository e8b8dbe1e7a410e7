/*
 * Carries out the chosen action when a batch ends, in steps that can be broken off. Quitting is
 * signalled at once; for suspending and powering off, batchEnded asks m_power, onChecked opens the
 * notice if the answer allows it, and the notice's timeUp leads to perform. A refusal at either
 * call comes out as refused, with the summary stored by batchEnded. cancelPending stops the chain
 * while the answer is awaited or the notice counts. The current choice lives in the checked action
 * of m_choices and has no field of its own.
 */
#include "host/mvwhendone.h"

#include "host/mvwhendonenotice.h"

#include "framework/josettings.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

const char* const MvWhenDone::settingWhenDone = "Conversion/WhenDone";

namespace {

struct ChoiceName
{
    MvWhenDone::Choice choice;
    const char* name;
};

// The order here is the order in the menu. The first entry is also what nameOf falls back to, so
// it must stay Choice_Nothing. The names are stored in the settings: renaming one turns choices
// saved under the old name into nothing.
constexpr ChoiceName kChoiceNames[] = {
    { MvWhenDone::Choice_Nothing, "nothing" },
    { MvWhenDone::Choice_Quit, "quit" },
    { MvWhenDone::Choice_Suspend, "suspend" },
    { MvWhenDone::Choice_PowerOff, "poweroff" },
};

// The comparison is exact, so an empty, unknown or differently cased name ("Quit") gives
// Choice_Nothing: a damaged setting cannot switch the machine off.
MvWhenDone::Choice choiceNamed(const QString& name)
{
    for (const ChoiceName& entry : kChoiceNames) {
        if (name == QLatin1String(entry.name))
            return entry.choice;
    }
    return MvWhenDone::Choice_Nothing;
}

QString nameOf(MvWhenDone::Choice choice)
{
    for (const ChoiceName& entry : kChoiceNames) {
        if (entry.choice == choice)
            return QLatin1String(entry.name);
    }
    return QLatin1String(kChoiceNames[0].name);
}

} // namespace

MvWhenDone::MvWhenDone(QWidget* window)
    : QObject(window)
    , m_window(window)
    , m_power(new MvSystemPower(this))
    , m_menu(new QMenu(window))
    , m_choices(new QActionGroup(this))
{
    m_menu->setObjectName(QStringLiteral("menuWhenDone"));
    m_choices->setExclusive(true);
    for (const ChoiceName& entry : kChoiceNames) {
        // Creating the action with the group as parent also adds it to the group. The group owns
        // it; the menu merely shows it.
        auto* action = new QAction(m_choices);
        action->setObjectName(QStringLiteral("actionWhenDone_%1").arg(QLatin1String(entry.name)));
        action->setCheckable(true);
        action->setData(int(entry.choice));
        m_menu->addAction(action);
    }
    retranslate();
    const QString stored = JoSettings::instance()
                               ->applicationParam(QLatin1String(settingWhenDone))
                               .toString();
    // This also writes the setting back, so an unknown stored name is replaced by "nothing".
    setChoice(choiceNamed(stored));
    // triggered comes from a person's click and not from setChecked, so setChoice does not set
    // itself off again.
    connect(m_choices, &QActionGroup::triggered, this,
            [this](QAction* action) { setChoice(Choice(action->data().toInt())); });
    connect(m_power, &MvSystemPower::checked, this, &MvWhenDone::onChecked);
    connect(m_power, &MvSystemPower::failed, this,
            [this](MvSystemPower::Action, const QString& why) { emit refused(m_summary, why); });
    if (window)
        window->installEventFilter(this);
}

MvWhenDone::~MvWhenDone()
{
    // With a window the menu is its child and is deleted there; without one nobody else would do
    // it. The pointer is null if the window has already deleted the menu.
    if (m_menu && !m_menu->parent())
        delete m_menu;
}

QMenu* MvWhenDone::menu() const
{
    return m_menu;
}

MvWhenDone::Choice MvWhenDone::choice() const
{
    const QAction* checked = m_choices->checkedAction();
    return checked ? Choice(checked->data().toInt()) : Choice_Nothing;
}

MvSystemPower* MvWhenDone::systemPower() const
{
    return m_power;
}

void MvWhenDone::setNoticeSeconds(int seconds)
{
    // Zero and negative values become 1. A notice that is already counting keeps its own number.
    m_noticeSeconds = std::max(1, seconds);
}

MvWhenDoneNotice* MvWhenDone::notice() const
{
    return m_notice;
}

void MvWhenDone::setChoice(MvWhenDone::Choice choice)
{
    for (QAction* action : m_choices->actions()) {
        // Checking one action unchecks the previous one through the exclusive group.
        if (action->data().toInt() == int(choice) && !action->isChecked())
            action->setChecked(true);
    }
    JoSettings::instance()->setApplicationParam(QLatin1String(settingWhenDone), nameOf(choice));
}

void MvWhenDone::batchEnded(const QString& summary)
{
    // Kept because the answer and a possible refusal arrive after this call has returned.
    m_summary = summary;
    switch (choice()) {
    case Choice_Nothing:
        return;
    case Choice_Quit:
        emit quitRequested();
        return;
    case Choice_Suspend:
        // Must be set before check: without a bus the answer comes while check is still running,
        // and onChecked would drop it.
        m_checking = true;
        m_power->check(MvSystemPower::Action_Suspend);
        return;
    case Choice_PowerOff:
        m_checking = true;
        m_power->check(MvSystemPower::Action_PowerOff);
        return;
    }
}

void MvWhenDone::cancelPending()
{
    // An answer still on its way is then ignored by onChecked, and a notice already open is closed
    // without timeUp.
    m_checking = false;
    if (m_notice)
        m_notice->reject();
}

void MvWhenDone::onChecked(MvSystemPower::Action action, bool allowed, const QString& why)
{
    if (!m_checking)
        return;
    // Cleared before going on, so one question leads to one notice or one refusal.
    m_checking = false;
    if (!allowed) {
        emit refused(m_summary, why);
        return;
    }
    showNotice(action);
}

// Not modal: the window stays usable, and a person who comes back in time cancels it.
void MvWhenDone::showNotice(MvSystemPower::Action action)
{
    // Two notices must not count side by side, or both would carry out their action.
    if (m_notice)
        m_notice->close();
    const bool suspend = action == MvSystemPower::Action_Suspend;
    // suspend is captured by value because the notice calls this each second, long after
    // showNotice has returned. The text is translated at each call, in the singular or plural the
    // number needs.
    auto countdown = [suspend](int seconds) {
        return suspend ? tr("The computer will be suspended in %n second(s).", nullptr, seconds)
                       : tr("The computer will be powered off in %n second(s).", nullptr, seconds);
    };
    // The notice deletes itself when closed, which sets m_notice back to null.
    m_notice = new MvWhenDoneNotice(m_summary, countdown, m_noticeSeconds, m_window);
    connect(m_notice, &MvWhenDoneNotice::timeUp, this, [this, action] { m_power->perform(action); });
    m_notice->show();
}

bool MvWhenDone::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && watched == m_window)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void MvWhenDone::retranslate()
{
    m_menu->setTitle(tr("When done"));
    m_menu->setToolTip(tr("What happens once every file of the batch has been converted"));
    // Texts are found through the stored choice, not by position. A new choice needs a case here
    // and in batchEnded as well as a row in kChoiceNames.
    for (QAction* action : m_choices->actions()) {
        switch (Choice(action->data().toInt())) {
        case Choice_Nothing:
            action->setText(tr("Do nothing"));
            break;
        case Choice_Quit:
            action->setText(tr("Quit"));
            break;
        case Choice_Suspend:
            action->setText(tr("Suspend the computer"));
            break;
        case Choice_PowerOff:
            action->setText(tr("Power off the computer"));
            break;
        }
    }
}
