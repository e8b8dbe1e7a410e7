// The window on the screen it opens on (the size comes from MV_FIT_SCREEN), in English and in
// German, as a screen reader and a keyboard meet it: the actions stay on screen, the preview
// and the batch list keep a usable share of the right pane, every control has a name, and
// no two controls of a window answer the same Alt key.

#include "hostfixture.h"

#include "host/mvconversioncontroller.h"
#include "host/mvconversionoptions.h"
#include "host/mvconversionpanel.h"
#include "host/mvconverterwindow.h"
#include "session/mvlanguage.h"
#include "host/mvoutputfolderbar.h"
#include "host/mvpreviewcontroller.h"

#include "preview/mvlocationdialog.h"
#include "preview/mvvideoconverter.h"
#include "preview/mvvideoplayer.h"
#include "profiles/mvprofilebox.h"
#include "view/mvvideoview.h"

#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "support/testmedia.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Splits a value such as "1366x768" at the x into QSize(1366, 768). A value that does not split
// into exactly two parts, an empty one included, falls back to 1024x600. main() writes the screen
// file from this result and initTestCase() compares the real screen with it, so both must go on
// using this one function.
QSize screenSize()
{
    const QStringList parts = qEnvironmentVariable("MV_FIT_SCREEN", QStringLiteral("1024x600"))
                                  .split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts.at(0).toInt(), parts.at(1).toInt()) : QSize(1024, 600);
}

// The widget must be a descendant of the window, because mapTo() translates through the chain of
// parents.
QRect rectIn(QWidget* widget, QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// A null widget counts as not shown, so callers can pass the result of a findChild() that found
// nothing and get a failed check instead of a crash. Partial clipping fails too: a button 100
// pixels wide with 30 cut off has a visible region 70 wide, which differs from its own rectangle.
bool isShownInside(QWidget* widget, QWidget* window)
{
    // Not clipped by a scroll area or pushed out of the window.
    return widget && widget->isVisible() && widget->width() > 0 && widget->height() > 0
        && window->rect().contains(rectIn(widget, window))
        && widget->visibleRegion().boundingRect() == widget->rect();
}

QString describe(QWidget* widget)
{
    // Both values go into one arg() call, so a percent sign inside the first is not taken for a
    // placeholder of the second.
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()),
                                          widget->objectName());
}

// Roles that a user operates and that therefore need a name of their own. Labels, group boxes and
// scroll bars fall to the default and are not reported, though collectUnnamed() still walks
// through them to what they contain.
bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTabList:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Dial:
        return true;
    default:
        return false;
    }
}

// Interactive controls without a name, below iface. The rows of a list are the list's own
// children and are named by their texts; scroll bars belong to their area.
void collectUnnamed(QAccessibleInterface* iface, QStringList* unnamed, int depth = 0)
{
    // A child index can yield no interface, and the depth limit ends the recursion on a tree that
    // is unexpectedly deep.
    if (!iface || depth > 40)
        return;
    const QAccessible::State state = iface->state();
    // Returning here leaves out the whole subtree, so the contents of a hidden page are not
    // reported.
    if (state.invisible)
        return;
    // A name made of blanks alone counts as missing.
    if (isInteractive(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty()) {
        // An accessible element need not be backed by a QObject; such an element is reported by
        // its role number.
        QObject* object = iface->object();
        unnamed->append(object ? QStringLiteral("%1 \"%2\" in %3")
                                     .arg(QLatin1String(object->metaObject()->className()),
                                          object->objectName(),
                                          object->parent() ? object->parent()->objectName()
                                                           : QString())
                               : QStringLiteral("role %1").arg(int(iface->role())));
    }
    // The element's own name has been checked above, so a list or combo box without a name is
    // still reported; just its children are left out.
    switch (iface->role()) {
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::ComboBox:
        return;
    default:
        break;
    }
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), unnamed, depth + 1);
}

QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), &unnamed);
    return unnamed;
}

void addMnemonic(QMultiMap<QString, QString>* keys, const QString& text, const QString& who)
{
    // "&Pause" gives Alt+P and is stored under "ALT+P". Text without a marked letter gives an
    // empty sequence and adds nothing. The map is a multimap, so a second holder of the key is
    // kept beside the first, which is what clashes() looks for.
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty())
        keys->insert(key.toString(QKeySequence::PortableText).toUpper(), who);
}

QStringList clashes(const QMultiMap<QString, QString>& keys)
{
    // Gives one line for each key with two or more holders, such as "ALT+P: second, first";
    // values() returns the holder inserted last at the front.
    QStringList found;
    for (const QString& key : keys.uniqueKeys()) {
        const QStringList who = keys.values(key);
        if (who.size() > 1)
            found.append(key + QStringLiteral(": ") + who.join(QStringLiteral(", ")));
    }
    return found;
}

// Each menu gets a fresh map, since its letters compete just among the entries of that menu. The
// title of a submenu competes in the menu that holds it, while its entries are compared in the
// recursive call.
void collectMenuClashes(QMenu* menu, QStringList* found)
{
    QMultiMap<QString, QString> keys;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        addMnemonic(&keys, action->text(), action->text());
        if (action->menu())
            collectMenuClashes(action->menu(), found);
    }
    for (const QString& clash : clashes(keys))
        found->append(menu->title() + QStringLiteral(" > ") + clash);
}

// Accelerators that answer the same Alt key in one window: the menu bar's titles, buttons,
// labels with buddies, group boxes and tabs together; every menu on its own.
QStringList acceleratorClashes(QWidget* window)
{
    QMultiMap<QString, QString> keys;
    QStringList found;
    // findChildren() also descends into dialogs whose parent is this window. Their keys work in
    // their own window, so they must not be counted here.
    const auto inWindow = [window](QWidget* widget) { return widget->window() == window; };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // isHidden() is true when the button itself was hidden, not when an ancestor is. A button
        // on a tab page that is not in front therefore still counts, as it can clash once the page
        // is shown. Buttons directly on a toolbar are left out.
        if (inWindow(button) && !button->isHidden() && !qobject_cast<QToolBar*>(button->parent()))
            addMnemonic(&keys, button->text(), describe(button));
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Without a buddy a label's marked letter reaches nothing, so it cannot clash.
        if (inWindow(label) && label->buddy())
            addMnemonic(&keys, label->text(), describe(label));
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (inWindow(box))
            addMnemonic(&keys, box->title(), describe(box));
    }
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; inWindow(tabs) && i < tabs->count(); ++i)
            addMnemonic(&keys, tabs->tabText(i), describe(tabs) + QLatin1Char(' ') + tabs->tabText(i));
    }
    // Dialogs are checked by the same function and skip this part, having no menu bar. Clashes
    // inside the menus go straight into the result; the menu titles join the keys of the window's
    // controls.
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* action : main->menuBar()->actions()) {
            if (!action->menu() || !action->isVisible())
                continue;
            addMnemonic(&keys, action->text(), QStringLiteral("menu ") + action->text());
            collectMenuClashes(action->menu(), &found);
        }
    }
    found += clashes(keys);
    return found;
}

// The dialogs an action opens while the list is empty; file choosers are Qt's own.
QString keepScreenshot(QWidget* window, const QString& what)
{
    // The screen size and the given word make the name, for example fit_1024x600_en.png, so runs
    // at different sizes keep their pictures side by side. No check rests on the picture.
    const QSize screen = screenSize();
    const QString shot = QDir(QStringLiteral(MV_SCREENSHOT_DIR))
                             .filePath(QStringLiteral("fit_%1x%2_%3.png")
                                           .arg(screen.width()).arg(screen.height()).arg(what));
    QDir().mkpath(QStringLiteral(MV_SCREENSHOT_DIR));
    window->grab().save(shot);
    qInfo("screenshot: %s", qPrintable(shot));
    return shot;
}

// The share of a picture's pixels that are near white.
double lightShare(const QImage& image)
{
    qint64 light = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Lightness runs from 0 to 255. The text colour of darkPalette(), 0xe0, is 224 and
            // counts as light; its base, 0x1e, is 30 and does not. Callers must therefore allow
            // some share for text.
            if (QColor(image.pixel(x, y)).lightness() > 200)
                ++light;
        }
    }
    // A null image gives 0.0 instead of a division by zero. That also looks perfectly dark, so a
    // caller testing for darkness has to rule out a null image first.
    return image.isNull() ? 0.0 : double(light) / (double(image.width()) * image.height());
}

QPalette darkPalette()
{
    // setColor() without a group sets a role for the active, inactive and disabled states at once.
    // The dimmed disabled colours must come last, or these calls would overwrite them.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    palette.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    palette.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    palette.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x65, 0xa8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Mid, QColor(0x55, 0x55, 0x55));
    palette.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    // As dark desktop palettes have it: what is off is drawn dimmed.
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return palette;
}

// A desktop whose icon theme has none of the standard icons.
class NoIconStyle : public QProxyStyle
{
public:
    // Drawing and metrics come from Fusion, so the icons are what differs from an ordinary run.
    NoIconStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    QIcon standardIcon(StandardPixmap, const QStyleOption* = nullptr,
                       const QWidget* = nullptr) const override
    {
        return QIcon();
    }
};

// Looks at the drawn pixels because an icon can be non-null and still draw nothing. A null icon
// gives an empty image, the loops do not run, and the result is false.
bool hasVisiblePixels(const QIcon& icon)
{
    const QImage image = icon.pixmap(QSize(24, 24)).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 128)
                return true;
        }
    }
    return false;
}

// What openEveryDialog() found in the dialog of one action. Both lists stay empty for a file
// chooser, which is closed without being looked at.
struct OpenedDialog
{
    QString action;
    QStringList unnamed;
    QStringList clashes;
};

} // namespace

// QTest runs the private slots in the order declared, with init() and cleanup() around each data
// row. Palette, style and language belong to the whole application, so a test that changes one has
// to leave it as the next test expects.
class TstDesktopFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void rightPaneKeepsItsShares_data();
    void rightPaneKeepsItsShares();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void keyboardReachesTheMainPaths();
    void cardsFollowADarkPalette();
    void ownIconsStandInForMissingOnes();
    void saysWhereWhenNothingOpens();

private:
    void setLanguage(const QString& code);
    QList<OpenedDialog> openEveryDialog(MvConverterWindow* window);

    // One path for the whole run; init() empties it before each test.
    QTemporaryDir m_settings;
    // Created in initTestCase() and owned by this object as its parent.
    MvLanguage* m_language = nullptr;
};

void TstDesktopFit::initTestCase()
{
    HostFixture::prepareProgram();
    // Fails the run at once if the platform did not take the screen file from main(); otherwise
    // the later tests would measure a screen of another size.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), screenSize());
    m_language = new MvLanguage(this);
    QVERIFY(MvLanguage::available().contains(QStringLiteral("de")));
}

void TstDesktopFit::init()
{
    QVERIFY(m_settings.isValid());
    // Every test case starts as a first start: no saved geometry.
    QDir(m_settings.path()).removeRecursively();
    // removeRecursively() deletes the folder itself too, so it has to be made again before the
    // settings are pointed at it.
    QVERIFY(QDir().mkpath(m_settings.path()));
    HostFixture::useSettingsIn(m_settings.path());
}

void TstDesktopFit::cleanup()
{
    // The language outlives a test, and some tests open their window without choosing one. Without
    // this they would run in German after a German row.
    m_language->setLanguage(QStringLiteral("en"), false);
}

void TstDesktopFit::setLanguage(const QString& code)
{
    // A QVERIFY in a helper returns from the helper alone: the failure is recorded, but the
    // calling test goes on to its next line.
    QVERIFY(m_language->setLanguage(code, false));
    QCoreApplication::processEvents();
}

void TstDesktopFit::windowFitsTheScreen_data()
{
    // The other language-driven tests take their rows from here, so a language added to this table
    // is tested by them as well.
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("German") << QStringLiteral("de");
}

// A first start: the window opens inside the screen's free area, and every action a
// conversion needs is on screen, not behind the toolbar's overflow.
void TstDesktopFit::windowFitsTheScreen()
{
    QFETCH(QString, language);
    // Set before the window is opened, so the window is built and sized with the texts of this
    // language.
    setLanguage(language);
    auto window = HostFixture::openWindow();
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    QTest::qWait(50);
    keepScreenshot(w, language);
    const QRect available = w->screen()->availableGeometry();
    // frameGeometry() includes the title bar and borders, so the whole frame has to fit and not
    // just the contents.
    QVERIFY2(available.contains(w->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(w->frameGeometry().width()).arg(w->frameGeometry().height())
                            .arg(available.width()).arg(available.height())));
    // A fixed limit, independent of MV_FIT_SCREEN: a run on a larger screen still catches a window
    // that could not shrink to 1024x600.
    QVERIFY(w->minimumSizeHint().width() <= 1024 && w->minimumSizeHint().height() <= 600);

    auto* toolBar = w->findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    for (const char* name : { "actionAddFiles", "actionConvert", "actionPause", "actionContinue",
                              "actionCancel" }) {
        auto* action = w->findChild<QAction*>(QLatin1String(name));
        QVERIFY2(action, name);
        // An action in the toolbar's overflow has a hidden button, and one that is not on the
        // toolbar has none at all; both fail here.
        QVERIFY2(isShownInside(toolBar->widgetForAction(action), w), name);
    }
    for (const char* name : { "btnConvert", "btnApplyToAll", "btnPause", "btnContinue",
                              "btnCancel", "btnSkip", "btnConvertAgain" })
        QVERIFY2(isShownInside(w->findChild<QPushButton*>(QLatin1String(name)), w), name);

}

// Before and while converting: the preview takes at least a third of the right pane, and the
// batch list shows at least four rows with Skip below it.
void TstDesktopFit::rightPaneKeepsItsShares_data()
{
    windowFitsTheScreen_data();
}

void TstDesktopFit::rightPaneKeepsItsShares()
{
    QFETCH(QString, language);
    setLanguage(language);
    const QString clip = HostFixture::longClip();
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    // Declared before the window, so it is removed after the window has been destroyed and nothing
    // is still writing into it.
    QTemporaryDir output;
    QVERIFY(output.isValid());
    auto window = HostFixture::openWindow();
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    w->showMaximized();
    QTest::qWait(50);
    QVERIFY(HostFixture::addAndWait(w, { clip }, 1));
    QWidget* pane = w->previewController()->pane();
    QWidget* player = w->previewController()->player();
    // Multiplying avoids the rounding of a division. In a pane 500 high a player of 167 passes
    // with 501 and one of 166 fails with 498, whereas 500 / 3 would round down to 166 and let it
    // pass.
    QVERIFY2(player->height() * 3 >= pane->height(),
             qPrintable(QStringLiteral("%1 of %2").arg(player->height()).arg(pane->height())));

    w->outputFolderBar()->setFolder(output.path());
    JoScriptedMessageAnswerer answerer;
    // Connected before the click, so the first progress signal cannot be missed.
    QSignalSpy progress(w->findChild<MvVideoConverter*>(), &MvVideoConverter::progressChanged);
    auto* convert = w->findChild<QPushButton*>(QStringLiteral("btnConvert"));
    // click() does nothing on a disabled button; without this wait the test would sit out the long
    // timeout below.
    QTRY_VERIFY(convert->isEnabled());
    convert->click();
    // Pausing waits for the first progress, so that a conversion is really under way when it is
    // stopped.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, 120000);
    w->findChild<QPushButton*>(QStringLiteral("btnPause"))->click();
    // The pause is not taken to be immediate. The layout is measured after the controller reports
    // it, when nothing changes under the test any more.
    QTRY_COMPARE_WITH_TIMEOUT(w->conversionController()->state(),
                              MvConversionController::State_Paused, 30000);
    QTest::qWait(100);
    keepScreenshot(w, QStringLiteral("converting_") + language);

    MvVideoConverter* runner = w->findChild<MvVideoConverter*>();
    QVERIFY(runner->isVisible());
    QVERIFY2(runner->height() * 3 >= pane->height(),
             qPrintable(QStringLiteral("%1 of %2").arg(runner->height()).arg(pane->height())));
    auto* list = w->findChild<QTreeWidget*>(QStringLiteral("batchList"));
    // One file was added, so this measures room for four rows and not four existing rows. With
    // rows 24 high the viewport needs at least 96. A height of zero has to fail first, because any
    // viewport would satisfy 4 * 0.
    const int rowHeight = list->visualItemRect(list->topLevelItem(0)).height();
    QVERIFY(rowHeight > 0);
    QVERIFY2(list->viewport()->height() >= 4 * rowHeight,
             qPrintable(QStringLiteral("%1 for rows of %2").arg(list->viewport()->height())
                            .arg(rowHeight)));
    for (const char* name : { "btnPause", "btnContinue", "btnCancel", "btnSkip" })
        QVERIFY2(isShownInside(w->findChild<QPushButton*>(QLatin1String(name)), w), name);

    // Switching the language while paused: the status line and the line above the bars are
    // said again in German, not kept in English.
    if (language == QLatin1String("en")) {
        setLanguage(QStringLiteral("de"));
        QTRY_COMPARE(w->statusBar()->currentMessage(), QStringLiteral("Angehalten"));
        auto* task = w->findChild<QLabel*>(QStringLiteral("lblCurrentTask"));
        QVERIFY2(task->text().startsWith(QStringLiteral("Angehalten")), qPrintable(task->text()));
    }
    // Ends the paused conversion before the window and the output folder go out of scope. Buttons
    // are found by object name, so the language switch above does not matter here.
    w->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->conversionController()->isRunning(), 30000);
}

void TstDesktopFit::everyControlIsNamed_data()
{
    windowFitsTheScreen_data();
}

// The window and each dialog its menus open with an empty list: every interactive control
// has a name, and no two of its accelerators share a key.
void TstDesktopFit::everyControlIsNamed()
{
    QFETCH(QString, language);
    setLanguage(language);
    auto window = HostFixture::openWindow();
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    // As the program puts it there; the menu's owner goes before the window.
    MvLanguage menuOwner;
    // Added before the checks, so its entries take part in the search for clashes and in
    // openEveryDialog().
    w->findChild<QMenu*>(QStringLiteral("menuView"))->addMenu(menuOwner.createMenu(w));
    QTest::qWait(50);
    const QStringList unnamed = unnamedControls(w);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    const QStringList clashing = acceleratorClashes(w);
    QVERIFY2(clashing.isEmpty(), qPrintable(clashing.join(QStringLiteral("; "))));
    const QList<OpenedDialog> dialogs = openEveryDialog(w);
    // With no dialogs the loop below would pass without having checked anything.
    QVERIFY(!dialogs.isEmpty());
    for (const OpenedDialog& dialog : dialogs) {
        QVERIFY2(dialog.unnamed.isEmpty(),
                 qPrintable(dialog.action + QStringLiteral(": ") + dialog.unnamed.join(", ")));
        QVERIFY2(dialog.clashes.isEmpty(),
                 qPrintable(dialog.action + QStringLiteral(": ") + dialog.clashes.join(", ")));
    }
}

// Triggers every enabled menu action and looks at the dialog it opens, then closes it.
QList<OpenedDialog> TstDesktopFit::openEveryDialog(MvConverterWindow* window)
{
    QList<OpenedDialog> opened;
    // The actions are gathered first and triggered afterwards, so a menu that changes when an
    // action runs does not disturb the walk through it.
    QList<QAction*> actions;
    const std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu())
                collect(action->menu());
            else if (!action->isSeparator())
                actions.append(action);
        }
    };
    for (QAction* action : window->menuBar()->actions()) {
        if (action->menu())
            collect(action->menu());
    }
    for (QAction* action : std::as_const(actions)) {
        // Exit would end the window under test, and a checkable action would switch a setting for
        // the actions after it.
        if (!action->isEnabled() || action->objectName() == QLatin1String("actionExit")
            || action->isCheckable())
            continue;
        OpenedDialog dialog;
        dialog.action = action->objectName() + QLatin1Char(' ') + action->text();
        bool seen = false;
        // Armed before the trigger, because a dialog run with exec() blocks inside trigger() and
        // the timer fires in that dialog's own event loop. It writes to the locals of this round
        // of the loop by reference.
        QTimer::singleShot(200, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            seen = true;
            if (!qobject_cast<QFileDialog*>(modal)) {
                dialog.unnamed = unnamedControls(modal);
                dialog.clashes = acceleratorClashes(modal);
            }
            // Rejecting ends the dialog as canceled, so the action does not carry out what it
            // asked about.
            if (auto* box = qobject_cast<QDialog*>(modal))
                box->reject();
            else
                modal->close();
        });
        action->trigger();
        // Must stay longer than the timer's 200 ms. When an action opens nothing, trigger()
        // returns at once, and the timer still has to fire before the locals it refers to are
        // gone.
        QTest::qWait(300);
        // Closes a modal window still open after the wait, such as one shown without blocking
        // after the timer had fired, so it does not get in the way of the next action.
        if (auto* modal = QApplication::activeModalWidget())
            modal->close();
        if (seen) {
            qInfo("dialog of %s", qPrintable(dialog.action));
            opened.append(dialog);
        }
    }
    return opened;
}

// Adding, choosing a profile, converting, pausing, going on and canceling without a mouse:
// each has a key that reaches it, and focus moves through the window's controls.
void TstDesktopFit::keyboardReachesTheMainPaths()
{
    auto window = HostFixture::openWindow();
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    for (const char* name : { "actionAddFiles", "actionAddFolder" }) {
        auto* action = w->findChild<QAction*>(QLatin1String(name));
        QVERIFY2(!action->shortcut().isEmpty(), name);
    }
    // Editing, trimming and the batch's commands are in menus reached by their Alt keys.
    for (const char* name : { "actionEdit", "actionQuickEdit", "actionTrim", "actionConvert",
                              "actionPause", "actionContinue", "actionCancel" }) {
        auto* action = w->findChild<QAction*>(QLatin1String(name));
        QVERIFY2(action, name);
        QVERIFY2(!QKeySequence::mnemonic(action->text()).isEmpty(), name);
        bool inMenu = false;
        // Looks at the direct entries of the top menus; an action found just in a submenu does not
        // pass.
        for (QAction* top : w->menuBar()->actions())
            inMenu = inMenu || (top->menu() && top->menu()->actions().contains(action));
        QVERIFY2(inMenu, name);
    }
    for (const char* name : { "btnConvert", "btnPause", "btnContinue", "btnCancel", "btnSkip",
                              "btnApplyToAll" }) {
        auto* button = w->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(!QKeySequence::mnemonic(button->text()).isEmpty(), name);
        QVERIFY2(button->focusPolicy() & Qt::TabFocus, name);
    }
    // The profile box is reached through its label's Alt key.
    auto* label = w->findChild<QLabel*>(QStringLiteral("lblProfile"));
    QVERIFY(label->buddy() == static_cast<QWidget*>(w->profileBox()));
    // Sends the label's own Alt key, whatever letter the text marks, and the label hands the focus
    // to its buddy.
    QTest::keySequence(w, QKeySequence::mnemonic(label->text()));
    QTRY_VERIFY(w->profileBox()->hasFocus());
    // Tab goes on from the profile box to the other controls and around again.
    QSet<QWidget*> reached;
    // Forty presses bound the walk, and the set makes a second time around harmless. A control
    // that swallows Tab would hold the focus, and the two controls checked below would be missing
    // from the set.
    for (int i = 0; i < 40; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        reached.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QVERIFY(reached.contains(static_cast<QWidget*>(w->videoView())));
    QVERIFY(reached.contains(w->findChild<QLineEdit*>(QStringLiteral("editOutputFolder"))));
}

// On a dark palette the list's cards are dark too, not white pictures under light text.
void TstDesktopFit::cardsFollowADarkPalette()
{
    const QString clip = HostFixture::longClip();
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    const QPalette before = QApplication::palette();
    // Set before the window is built and put back after the inner block has destroyed it, so the
    // window sees one palette throughout.
    QApplication::setPalette(darkPalette());
    {
        auto window = HostFixture::openWindow();
        QVERIFY(window);
        MvConverterWindow* w = window.get();
        QVERIFY(HostFixture::addAndWait(w, { clip }, 1));
        QTest::qWait(50);
        keepScreenshot(w, QStringLiteral("dark"));
        MvVideoView* view = w->videoView();
        QRect row = view->visualRect(view->model()->index(0, 0));
        // Stretches the item's rectangle to the edge of the viewport, so the full width of the row
        // is judged. The right edge of a QRect is inclusive: a viewport 300 wide ends at 299.
        row.setRight(view->viewport()->width() - 1);
        const QImage card = view->viewport()->grab(row).toImage();
        QVERIFY(!card.isNull());
        // Leaves up to a fifth of the pixels for light text and bright parts of the picture; a
        // white card would be far above that.
        QVERIFY2(lightShare(card) < 0.2, qPrintable(QString::number(lightShare(card))));
    }
    QApplication::setPalette(before);
}

// Without icons from the desktop the conversion's actions still show one.
void TstDesktopFit::ownIconsStandInForMissingOnes()
{
    // The application takes ownership of the style and deletes it when another one is set. It has
    // to be in place before the window is built and asks for its icons.
    QApplication::setStyle(new NoIconStyle);
    {
        auto window = HostFixture::openWindow();
        QVERIFY(window);
        for (const char* name : { "actionConvert", "actionPause", "actionContinue",
                                  "actionCancel" }) {
            auto* action = window->findChild<QAction*>(QLatin1String(name));
            QVERIFY2(hasVisiblePixels(action->icon()), name);
        }
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
}

// Where no program opens the log or the output folder, a dialog says where they are, and
// its Copy button puts the path on the clipboard.
void TstDesktopFit::saysWhereWhenNothingOpens()
{
    auto window = HostFixture::openWindow();
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    QTemporaryDir output;
    QVERIFY(output.isValid());
    // Stands in for a desktop where opening fails: false reports that nothing was opened. The
    // options, the output folder bar and the player each take their own opener.
    const auto nothingOpens = [](const QUrl&) { return false; };
    w->conversionOptions()->setOpener(nothingOpens);
    w->outputFolderBar()->setOpener(nothingOpens);
    w->outputFolderBar()->setFolder(output.path());
    // Writes one line so that there is a log file to point to.
    w->conversionOptions()->writeLog(QStringLiteral("a line"));
    const QString log = w->conversionOptions()->logFilePath();
    QVERIFY(QFileInfo::exists(log));

    // Runs open() and returns the path that the Copy button put on the clipboard, or the naming
    // and key problems instead, so that the failed comparison prints them. Without an
    // MvLocationDialog the result is empty and the comparison fails as well.
    const auto shownPath = [this](const std::function<void()>& open) {
        QString shown;
        QStringList problems;
        // Otherwise a path left by an earlier call could be taken for this one's.
        QGuiApplication::clipboard()->clear();
        // Set before open(), which blocks while the dialog is shown. The callback writes to locals
        // of this call, so open() must not return before it has run.
        QTimer::singleShot(200, this, [&] {
            auto* dialog = qobject_cast<MvLocationDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            problems += unnamedControls(dialog) + acceleratorClashes(dialog);
            dialog->findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
            shown = QGuiApplication::clipboard()->text();
            dialog->reject();
        });
        open();
        return problems.isEmpty() ? shown : problems.join(QStringLiteral(", "));
    };
    QCOMPARE(shownPath([w] { w->findChild<QAction*>(QStringLiteral("actionOpenLog"))->trigger(); }),
             QDir::toNativeSeparators(log));
    QCOMPARE(shownPath([w] { w->findChild<QPushButton*>(QStringLiteral("btnOpenFolder"))->click(); }),
             QDir::toNativeSeparators(output.path()));
    auto* player = w->findChild<MvVideoPlayer*>();
    QVERIFY(player);
    player->setFolderOpener(nothingOpens);
    auto* snapFolder = player->findChild<QToolButton*>(QStringLiteral("btnSnapFolder"));
    // click() on a disabled button would open no dialog.
    QVERIFY(snapFolder && snapFolder->isEnabled());
    QCOMPARE(shownPath([snapFolder] { snapFolder->click(); }),
             QDir::toNativeSeparators(JoSettings::instance()->snapshotDir()));
}

// The screen file is written before the application starts; HOME and the runtime folder are
// the test's own.
int main(int argc, char** argv)
{
    // Static, so the folder is removed after main() has returned and the application and the test
    // object are gone.
    static QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("HOME", home.path().toUtf8());
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    // A runtime folder is expected to be accessible to its owner alone.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    const QSize screen = screenSize();
    const QString config = home.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    // With a pixel ratio of 1 and 96 dpi, logical sizes equal pixels, so 1024x600 is also the size
    // that the widgets are measured in.
    file.write(QStringLiteral("{\"screens\":[{\"name\":\"Screen\",\"x\":0,\"y\":0,\"width\":%1,"
                              "\"height\":%2,\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
                   .arg(screen.width()).arg(screen.height()).toUtf8());
    // Writes the buffered text to disk before the platform plugin reads the file, which happens
    // when the QApplication is constructed.
    file.close();
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(config).toUtf8());
    QApplication app(argc, argv);
    QTEST_DISABLE_KEYPAD_NAVIGATION
    TstDesktopFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopfit.moc"
