// A batch a person leaves running: the machine stays awake while it converts and may sleep
// again once it ends, pauses, fails or is canceled; the desktop is told how it went; and the
// choice in "When done" reaches the login manager once the batch has really ended, unless the
// notice before it is canceled. The login manager and the notification service are doubles on
// a bus of the test's own.

#include "hostfixture.h"
#include "logindouble.h"
#include "notificationdouble.h"
#include "privatebus.h"
#include "windowfixture.h"

#include "host/mvconversioncontroller.h"
#include "host/mvconversionoptions.h"
#include "host/mvconverterwindow.h"
#include "host/mvdesktopnotifier.h"
#include "host/mvsleepinhibitor.h"
#include "host/mvsystempower.h"
#include "host/mvwhendone.h"
#include "host/mvwhendonenotice.h"

#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "support/testmedia.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusError>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace WindowFixture;

namespace {

// Five minutes, for waits that span a whole conversion; the plain QTRY macros give up after five
// seconds by default.
constexpr int kConversionTimeoutMs = 300 * 1000;
// QDBusConnection finds a connection by its name, so initTestCase and cleanupTestCase must use the
// same one.
const char* const kDoubleConnection = "unattended-doubles";

} // namespace

// One bus and the two doubles on it serve the whole run, while each test gets its own work folder
// and settings. Since init empties what the doubles recorded, a test can compare the complete list
// of login manager calls instead of looking for single entries.
class TstWindowUnattended : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sleepLockFollowsTheBatch_data();
    void sleepLockFollowsTheBatch();
    void pauseLetsTheMachineSleep();
    void endNoticeCarriesTheCounts();
    void missingNotificationServiceIsQuiet();
    void whenDoneReachesTheLoginManager_data();
    void whenDoneReachesTheLoginManager();
    void canceledNoticeCallsNothing();
    void newBatchDropsTheNotice();
    void quitClosesTheWindow();

private:
    QString outputFolder() const;
    QString sourceFolder() const;
    std::unique_ptr<MvConverterWindow> windowWith(const QStringList& names);
    void startConversion(MvConverterWindow* window);

    // Declared first and so destroyed last: the bus and the doubles are gone before the home
    // folder is deleted.
    QTemporaryDir m_home;
    PrivateBus m_bus;
    LoginDouble m_login;
    NotificationDouble m_notifications;
    // Replaced by init and deleted by cleanup; the settings, the copied sources and the converted
    // files of one test all lie under it.
    std::unique_ptr<QTemporaryDir> m_workDir;
    // The two clips are made once in initTestCase. Tests work on copies, so they may delete a
    // source without spoiling the next test.
    QString m_video;
    QString m_long;
};

void TstWindowUnattended::initTestCase()
{
    // Nothing of the real user's folders, desktop or machine is reached.
    QVERIFY(m_home.isValid());
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("run")));
    // A runtime folder is expected to be open to its owner alone, so other permissions are taken
    // away before XDG_RUNTIME_DIR names it.
    QVERIFY(QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner));
    // The environment is changed before the program is prepared and the bus started, so both see
    // the temporary folders from the outset.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.filePath(QStringLiteral("run"))));
    QStandardPaths::setTestModeEnabled(true);
    HostFixture::prepareProgram();
    QVERIFY2(m_bus.start(), qPrintable(m_bus.lastError()));
    // The doubles sit on a connection of their own, apart from those the window's objects open
    // through setBusAddress, so calls between them really cross the bus.
    const QDBusConnection doubles =
        QDBusConnection::connectToBus(m_bus.address(), QLatin1String(kDoubleConnection));
    QVERIFY2(doubles.isConnected(), qPrintable(doubles.lastError().message()));
    QVERIFY(m_login.registerOn(doubles));
    QVERIFY(m_notifications.registerOn(doubles));
    m_video = TestMedia::videoWithAudio();
    m_long = HostFixture::longClip();
    QVERIFY2(!m_video.isEmpty() && !m_long.isEmpty(), qPrintable(TestMedia::lastError()));
}

void TstWindowUnattended::cleanupTestCase()
{
    // The object in initTestCase was only a handle; the named connection stays open until it is
    // closed here by name.
    QDBusConnection::disconnectFromBus(QLatin1String(kDoubleConnection));
}

// The work folder comes first because the settings path is built from it.
void TstWindowUnattended::init()
{
    m_workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_workDir->isValid());
    HostFixture::useSettingsIn(m_workDir->filePath(QStringLiteral("settings")));
    m_login.reset();
    m_notifications.clear();
}

// The settings are switched while the work folder still exists, and only then is the folder
// deleted. The windows are gone by now, since the tests hold them in local pointers.
void TstWindowUnattended::cleanup()
{
    HostFixture::useSettingsIn(QString());
    m_workDir.reset();
}

// Only names the folder; windowWith creates it.
QString TstWindowUnattended::outputFolder() const
{
    return m_workDir->filePath(QStringLiteral("converted"));
}

// Only names the folder that the copies are put in and that tests delete sources from.
QString TstWindowUnattended::sourceFolder() const
{
    return m_workDir->filePath(QStringLiteral("sources"));
}

// names: "long*" are the long clip, the others the short one. The window's bus talk goes to
// the test's bus.
std::unique_ptr<MvConverterWindow> TstWindowUnattended::windowWith(const QStringList& names)
{
    auto window = windowWithCopies(names, m_video, m_long, sourceFolder());
    if (!window)
        return nullptr;
    // The three objects that talk to the bus are children of the window. Their address is set
    // before any batch starts; if one is missing the answer is null, which the tests check first.
    auto* inhibitor = window->findChild<MvSleepInhibitor*>();
    auto* notifier = window->findChild<MvDesktopNotifier*>();
    auto* power = window->findChild<MvSystemPower*>();
    if (!inhibitor || !notifier || !power)
        return nullptr;
    inhibitor->setBusAddress(m_bus.address());
    notifier->setBusAddress(m_bus.address());
    power->setBusAddress(m_bus.address());
    // Made ahead of the conversion, so a test can put a file there before the batch starts.
    QDir().mkpath(outputFolder());
    typeOutputFolder(window.get(), outputFolder());
    return window;
}

// The button may become enabled a little after the files and the folder are set, hence the wait.
// It returns right after the click, so callers must wait for whatever they check.
void TstWindowUnattended::startConversion(MvConverterWindow* window)
{
    QTRY_VERIFY(button(window, "btnConvert")->isEnabled());
    QTest::mouseClick(button(window, "btnConvert"), Qt::LeftButton);
}

// Covers three ways for a batch to end. The canceled row uses a name starting with "long", which
// picks the long clip and leaves time to press Cancel.
void TstWindowUnattended::sleepLockFollowsTheBatch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("gone");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("converted") << "short.mp4" << false << false;
    QTest::newRow("failed") << "gone.mp4" << true << false;
    QTest::newRow("canceled") << "long.mp4" << false << true;
}

// The lock is asked for as the batch starts and closed however it ends; a canceled batch also
// leaves the "When done" choice alone.
void TstWindowUnattended::sleepLockFollowsTheBatch()
{
    QFETCH(QString, name);
    QFETCH(bool, gone);
    QFETCH(bool, cancel);
    auto window = windowWith({ name });
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    // Deleted only after the window has listed it: adding needs the file, and the conversion then
    // fails for want of it.
    if (gone)
        QVERIFY(QFile::remove(QDir(sourceFolder()).filePath(name)));
    auto* whenDone = w->findChild<MvWhenDone*>();
    QVERIFY(whenDone);
    // Gives the canceled batch an action it could take. Were it carried out, further calls would
    // follow the Inhibit in the list compared at the end.
    if (cancel)
        whenDone->setChoice(MvWhenDone::Choice_Suspend);

    // Created before the start so that the end message is among its requests when the batch ends.
    JoScriptedMessageAnswerer answerer;
    startConversion(w);
    QTRY_COMPARE(m_login.callCount(QStringLiteral("Inhibit sleep:idle block")), 1);
    if (cancel) {
        // The double can count the call before its answer is back in the window, so holding the
        // lock is waited for separately.
        QTRY_VERIFY(w->findChild<MvSleepInhibitor*>()->isHeld());
        QVERIFY(m_login.lockOpen());
        QTest::mouseClick(button(w, "btnCancel"), Qt::LeftButton);
    }
    QVERIFY(waitForEndMessages(answerer, 1));
    QTRY_VERIFY(m_login.locksClosed());
    QVERIFY(!w->findChild<MvSleepInhibitor*>()->isHeld());
    // The whole list is compared: a second Inhibit or a question about suspending would fail here
    // as well.
    QCOMPARE(m_login.calls(), QStringList({ "Inhibit sleep:idle block" }));
}

// A pause gives the lock back and continuing asks for a new one, so the count of Inhibit calls
// goes from 1 to 2. The long clip keeps the batch running until the clicks have landed.
void TstWindowUnattended::pauseLetsTheMachineSleep()
{
    auto window = windowWith({ "long.mp4" });
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    auto* inhibitor = w->findChild<MvSleepInhibitor*>();
    JoScriptedMessageAnswerer answerer;
    startConversion(w);
    QTRY_VERIFY(inhibitor->isHeld());
    QTRY_VERIFY(button(w, "btnPause")->isEnabled());
    QTest::mouseClick(button(w, "btnPause"), Qt::LeftButton);
    QTRY_COMPARE(w->conversionController()->state(), MvConversionController::State_Paused);
    QTRY_VERIFY(m_login.locksClosed());

    QTest::mouseClick(button(w, "btnContinue"), Qt::LeftButton);
    QTRY_COMPARE(m_login.callCount(QStringLiteral("Inhibit sleep:idle block")), 2);
    QTRY_VERIFY(inhibitor->isHeld());
    QVERIFY(m_login.lockOpen());
    // Canceling ends the batch without waiting for the long clip, and the second lock must be
    // closed too.
    QTest::mouseClick(button(w, "btnCancel"), Qt::LeftButton);
    QVERIFY(waitForEndMessages(answerer, 1));
    QTRY_VERIFY(m_login.locksClosed());
}

// A converted, a failed and a skipped file: the desktop hears of the failure while the window
// is not in front, and of all three counts at the end.
void TstWindowUnattended::endNoticeCarriesTheCounts()
{
    auto window = windowWith({ "done.mp4", "gone.mp4", "kept.mp4" });
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    // The three files end differently: done.mp4 converts, gone.mp4 has lost its source, and
    // kept.mp4 finds a file of its name in the output folder.
    QVERIFY(QFile::remove(QDir(sourceFolder()).filePath("gone.mp4")));
    {
        QFile file(QDir(outputFolder()).filePath("kept.mp4"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("converted last week");
    }
    w->conversionOptions()->setSkipExisting(true);
    // The person is in another window: the failure is told as it happens.
    QWidget elsewhere;
    // A second top-level window has to take the activation; the batch starts only once the
    // converter window has lost it.
    elsewhere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
    elsewhere.activateWindow();
    QTRY_VERIFY(!w->isActiveWindow());
    JoScriptedMessageAnswerer answerer;
    startConversion(w);
    QVERIFY(waitForEndMessages(answerer, 1));
    // Reads the notices afresh on each call, because QTRY_VERIFY repeats it until the notice has
    // crossed the bus.
    const auto failureNotice = [this] {
        const QList<NotificationDouble::Notice> notices = m_notifications.notices();
        return std::any_of(notices.begin(), notices.end(), [](const auto& notice) {
            return notice.summary == QLatin1String("A file failed to convert")
                && notice.body.startsWith(QLatin1String("gone.mp4: "));
        });
    };
    QTRY_VERIFY(failureNotice());
    // Answers a notice with an empty summary while there is none, which is what the wait below
    // tests for.
    const auto endNotice = [this] {
        const QList<NotificationDouble::Notice> notices = m_notifications.notices();
        for (const NotificationDouble::Notice& notice : notices) {
            if (notice.summary == QLatin1String("Conversion finished"))
                return notice;
        }
        return NotificationDouble::Notice();
    };
    QTRY_VERIFY(!endNotice().summary.isEmpty());
    const NotificationDouble::Notice notice = endNotice();
    QVERIFY2(notice.body.contains(QLatin1String("1 converted, 1 failed, 1 skipped")),
             qPrintable(notice.body));
    QVERIFY(!notice.application.isEmpty());
}

namespace {

// A Qt message handler is a plain function and cannot capture, so the list it fills lives outside
// the test.
QList<QtMsgType> s_messages;

// Keeps the level alone: the test checks how many messages came and how severe they were, not
// their wording.
void countMessage(QtMsgType type, const QMessageLogContext&, const QString&)
{
    s_messages.append(type);
}

} // namespace

// A desktop without notifications is ordinary: notices go nowhere, with one debug line.
void TstWindowUnattended::missingNotificationServiceIsQuiet()
{
    // The notifier is used without a window, on the same bus but with a service name the double
    // does not answer to.
    MvDesktopNotifier notifier;
    notifier.setBusAddress(m_bus.address());
    notifier.setService(QStringLiteral("org.example.NoNotifications"));
    s_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(countMessage);
    notifier.notify(QStringLiteral("Conversion finished"), QStringLiteral("first"));
    notifier.notify(QStringLiteral("Conversion finished"), QStringLiteral("second"));
    const bool said = QTest::qWaitFor([] { return !s_messages.isEmpty(); }, 5000);
    // Time for the second answer to come back as well.
    QTest::qWait(300);
    // Put back before the checks, since a failing QVERIFY returns at once and would leave the
    // counting handler installed for later tests.
    qInstallMessageHandler(previous);
    QVERIFY(said);
    // Two notices were sent, yet just one message may appear, and it must be a debug one.
    QCOMPARE(s_messages, QList<QtMsgType>({ QtDebugMsg }));
    QVERIFY(m_notifications.notices().isEmpty());
}

// The calls column lists what follows the Inhibit. With "yes" and "challenge" the action is
// carried out; with "na" and "no" it stops at the question, and refusal holds words the end
// message must contain.
void TstWindowUnattended::whenDoneReachesTheLoginManager_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("suspend") << "suspend" << "yes"
                             << QStringList({ "CanSuspend", "Suspend false" }) << QString();
    QTest::newRow("power off") << "poweroff" << "challenge"
                               << QStringList({ "CanPowerOff", "PowerOff false" }) << QString();
    QTest::newRow("suspend not available") << "suspend" << "na" << QStringList({ "CanSuspend" })
                                           << "cannot be suspended";
    QTest::newRow("power off not allowed") << "poweroff" << "no"
                                           << QStringList({ "CanPowerOff" })
                                           << "does not allow you to power off";
}

// Chosen in the Convert menu and kept in the settings; carried out after the notice once the
// login manager allows it, refused with a reason where it does not.
void TstWindowUnattended::whenDoneReachesTheLoginManager()
{
    QFETCH(QString, action);
    QFETCH(QString, answer);
    QFETCH(QStringList, calls);
    QFETCH(QString, refusal);
    auto window = windowWith({ "short.mp4" });
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    auto* menu = w->findChild<QMenu*>(QStringLiteral("menuWhenDone"));
    QVERIFY(menu);
    // Entries are found by object name, so "suspend" looks for actionWhenDone_suspend and does not
    // depend on the menu text.
    QAction* choice = nullptr;
    for (QAction* entry : menu->actions()) {
        if (entry->objectName() == QStringLiteral("actionWhenDone_") + action)
            choice = entry;
    }
    QVERIFY(choice);
    choice->trigger();
    QCOMPARE(JoSettings::instance()->applicationParam(QLatin1String(MvWhenDone::settingWhenDone))
                 .toString(),
             action);
    // A one-second countdown keeps the test short, and the notice still runs out by itself.
    w->findChild<MvWhenDone*>()->setNoticeSeconds(1);
    m_login.setAnswer(answer);

    JoScriptedMessageAnswerer answerer;
    startConversion(w);
    const QStringList expected = QStringList({ "Inhibit sleep:idle block" }) + calls;
    // This single wait covers the conversion, the question and the countdown, hence the long
    // timeout.
    QTRY_COMPARE_WITH_TIMEOUT(m_login.calls(), expected, kConversionTimeoutMs);
    // When the action goes ahead no end message is shown; when it is refused, one message carries
    // both the reason and the counts.
    if (refusal.isEmpty()) {
        QCOMPARE(endMessageCount(answerer), 0);
    } else {
        QTRY_COMPARE(endMessageCount(answerer), 1);
        QVERIFY2(endMessage(answerer).contains(refusal), qPrintable(endMessage(answerer)));
        QVERIFY2(endMessage(answerer).contains(QLatin1String("1 converted")),
                 qPrintable(endMessage(answerer)));
    }
}

void TstWindowUnattended::canceledNoticeCallsNothing()
{
    auto window = windowWith({ "short.mp4" });
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    auto* whenDone = w->findChild<MvWhenDone*>();
    whenDone->setChoice(MvWhenDone::Choice_PowerOff);
    whenDone->setNoticeSeconds(2);
    JoScriptedMessageAnswerer answerer;
    startConversion(w);
    // There is no notice object until the batch has ended, so the pointer is tested before its
    // visibility.
    QTRY_VERIFY_WITH_TIMEOUT(whenDone->notice() && whenDone->notice()->isVisible(),
                             kConversionTimeoutMs);
    auto* cancel = whenDone->notice()->findChild<QPushButton*>(QStringLiteral("btnWhenDoneCancel"));
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY(!whenDone->notice());
    // Past the time the notice counted down to.
    QTest::qWait(3000);
    // The question comes before the notice and so is in the list; "PowerOff false" would follow
    // only if the countdown had gone on.
    QCOMPARE(m_login.calls(), QStringList({ "Inhibit sleep:idle block", "CanPowerOff" }));
}

// A person who starts another batch while the notice counts down keeps the machine running.
void TstWindowUnattended::newBatchDropsTheNotice()
{
    auto window = windowWith({ "long.mp4" });
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    // Without its source the batch ends quickly in a failure, which still brings up the notice.
    QVERIFY(QFile::remove(QDir(sourceFolder()).filePath("long.mp4")));
    auto* whenDone = w->findChild<MvWhenDone*>();
    whenDone->setChoice(MvWhenDone::Choice_Suspend);
    JoScriptedMessageAnswerer answerer;
    startConversion(w);
    QTRY_VERIFY_WITH_TIMEOUT(whenDone->notice(), kConversionTimeoutMs);
    // A QPointer turns null when its object is destroyed, so it tells that this very notice is
    // gone.
    const QPointer<MvWhenDoneNotice> first = whenDone->notice();

    // With the long clip back in place, the second batch has work to do and is still running when
    // that is checked below.
    QVERIFY(HostFixture::copyMedia(m_long, sourceFolder(), QStringLiteral("long.mp4")));
    QTRY_VERIFY(button(w, "btnConvertAgain")->isEnabled());
    QTest::mouseClick(button(w, "btnConvertAgain"), Qt::LeftButton);
    QTRY_VERIFY(!first);
    QVERIFY(w->conversionController()->isRunning());
    QTest::mouseClick(button(w, "btnCancel"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w->conversionController()->isRunning(), kConversionTimeoutMs);
    // Neither the dropped notice nor the canceled second batch may lead to a suspend.
    QVERIFY(!m_login.calls().contains(QStringLiteral("Suspend false")));
}

void TstWindowUnattended::quitClosesTheWindow()
{
    auto window = windowWith({ "short.mp4" });
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    w->findChild<MvWhenDone*>()->setChoice(MvWhenDone::Choice_Quit);
    JoScriptedMessageAnswerer answerer;
    startConversion(w);
    QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), kConversionTimeoutMs);
    // filesIn lists hidden files too, so a leftover beside the converted file would show up here.
    QCOMPARE(filesIn(outputFolder()), QStringList({ "short.mp4" }));
    QCOMPARE(endMessageCount(answerer), 0);
}

// The tests open widgets and so need a full application object, not the one without a GUI.
QTEST_MAIN(TstWindowUnattended)
#include "tst_window_unattended.moc"
