// The converter window's Trim action from end to end: a file added to the list, the action
// taken from the toolbar, the dialog driven through its buttons while it runs modally, and the
// list afterwards.

#include "trimeditorfixtures.h"

#include "host/mvconverterwindow.h"
#include "host/mvtrimcontroller.h"

#include "editing/mvtrimeditdialog.h"
#include "editing/mvtrimitem.h"
#include "editing/mvtrimpiecelistview.h"
#include "editing/mvtrimpiecewidget.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include "controls/jotrimseekingbar.h"
#include "controls/jovideoviewer.h"
#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "support/testmedia.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Upper bound in milliseconds. waitFor returns as soon as its condition holds, so a passing run
// seldom comes near it.
constexpr int kWaitMs = 20000;

// Tests the condition before the clock, so a condition that already holds costs no wait. False
// means the condition still failed at a check after timeoutMs had passed.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = kWaitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        // qWait goes on processing events. A plain sleep would hold up the GUI thread, on which
        // the awaited changes arrive.
        QTest::qWait(10);
    }
    return true;
}

// Gives null when no child has the name, and the callers use the result unchecked, so the name has
// to match the form's object name.
QToolButton* button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QToolButton*>(QLatin1String(name));
}

QString labelText(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLabel*>(QLatin1String(name))->text();
}

bool seekTo(QWidget* dialog, int seconds)
{
    // The bar's values are milliseconds: it is moved as a click or a drag moves it, to the
    // exact time (a click's pixel seldom stands for a whole second).
    auto* bar = dialog->findChild<JoTrimSeekingBar*>(QStringLiteral("trimSeekingBar"));
    bar->setSliderPosition(seconds * 1000);
    // For 4 this is 00:00:04.000. The label is compared to the millisecond, so a preview that
    // settles on a neighbouring picture counts as not reached.
    const QString wanted = QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss.zzz"));
    const bool reached = waitFor([&] { return labelText(dialog, "labelCurrentTime") == wanted; });
    QTest::qWait(100);
    return reached;
}

// Runs work on the trim dialog once it is up in its own modal loop; work answers whether it
// did what it should, and the dialog is closed with OK either way.
class ModalTrimDriver
{
public:
    // Construct the driver before opening the dialog, because the call that opens it does not
    // return until the dialog closes. The timer's context is qApp, not the driver, so the driver
    // must stay alive until poll has found its dialog.
    explicit ModalTrimDriver(std::function<bool(MvTrimEditDialog*)> work)
        : m_work(std::move(work))
    {
        QTimer::singleShot(20, qApp, [this] { poll(); });
    }

    bool ran() const { return m_ran; }
    bool succeeded() const { return m_succeeded; }
    QImage shot() const { return m_shot; }

private:
    void poll()
    {
        auto* dialog = qobject_cast<MvTrimEditDialog*>(QApplication::activeModalWidget());
        auto* viewer = dialog ? dialog->findChild<JoVideoViewer*>() : nullptr;
        // The order of the terms matters: the viewer is dereferenced last, after the dialog is
        // known to exist. A current row and a first picture are required so that work does not
        // start on a half-opened dialog.
        if (!dialog || !dialog->isVisible() || dialog->currentSelItemIndex() < 0
            || viewer->currentFrame().isNull()) {
            // Arms another timer rather than looping here, since the dialog needs the event loop
            // to finish opening.
            QTimer::singleShot(20, qApp, [this] { poll(); });
            return;
        }
        // Set before work runs, so a test can tell a dialog that did not appear (ran() false) from
        // work that failed (ran() true, succeeded() false).
        m_ran = true;
        m_succeeded = m_work(dialog);
        m_shot = dialog->grab().toImage();
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        // Without this click the modal loop would go on and the caller that opened the dialog
        // would hang.
        box->button(QDialogButtonBox::Ok)->click();
    }

    std::function<bool(MvTrimEditDialog*)> m_work;
    bool m_ran = false;
    bool m_succeeded = false;
    QImage m_shot;
};

// Gives each segment as start and end in whole seconds, although the record holds start and
// length: a start of 4 and a length of 8 become { 4, 12 }. Fractions are cut off by the conversion
// to int.
QList<QPair<int, int>> rowsOf(MvTrimItem* trim)
{
    QList<QPair<int, int>> out;
    for (int i = 0; i < trim->itemCount(); ++i) {
        const CIInput* record = trim->item(i)->input();
        out << qMakePair(int(record->trimStart), int(record->trimStart + record->trimLength));
    }
    return out;
}

} // namespace

class TstTrimAction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void actionIsOfferedForTrimmableRows();
    void trimActionEndToEnd();

private:
    bool openWindowWithClip();
    QAction* trimAction() const;

    QTemporaryDir m_storage;
    QTemporaryDir m_work;
    QString m_clip;
    // A member rather than a local, so that cleanup() destroys the window even when a failed check
    // leaves the test early.
    std::unique_ptr<MvConverterWindow> m_window;
};

void TstTrimAction::initTestCase()
{
    QVERIFY(m_storage.isValid());
    QVERIFY(m_work.isValid());
    QStandardPaths::setTestModeEnabled(true);
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
    JoResourceMgr::setZoomDPIOverride(1.0);
    m_clip = TrimEditorFixtures::movingClip();
    QVERIFY2(!m_clip.isEmpty(), qPrintable(TestMedia::lastError()));
}

void TstTrimAction::init()
{
    JoSettings::setStorageDir(m_storage.path());
}

void TstTrimAction::cleanup()
{
    m_window.reset();
}

QAction* TstTrimAction::trimAction() const
{
    return m_window->findChild<QAction*>(QStringLiteral("actionTrim"));
}

bool TstTrimAction::openWindowWithClip()
{
    m_window = std::make_unique<MvConverterWindow>();
    m_window->resize(1100, 700);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    m_window->addFiles({ m_clip });
    MvVideoModel* model = m_window->videoModel();
    // Waits also for any modal widget to go away, because one left open would block the clicks the
    // tests send to the window.
    return waitFor([model] {
        return model->rowCount() == 1 && !QApplication::activeModalWidget();
    }, 120000);
}

void TstTrimAction::actionIsOfferedForTrimmableRows()
{
    m_window = std::make_unique<MvConverterWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QAction* trim = trimAction();
    QVERIFY(trim);
    QVERIFY(!trim->isEnabled());
    QVERIFY(m_window->findChild<QToolBar*>(QStringLiteral("mainToolBar"))->actions().contains(trim));
    QVERIFY(m_window->findChild<QMenu*>(QStringLiteral("menuEdit"))->actions().contains(trim));
    // Destroys the first window before openWindowWithClip makes another. Plain assignment there
    // would build the new window while the old one still existed.
    m_window.reset();

    QVERIFY(openWindowWithClip());
    MvVideoView* view = m_window->videoView();
    view->setCurrentItem(m_window->videoModel()->index(0, 0));
    QTRY_VERIFY(trimAction()->isEnabled());

    // The row's context menu offers it too.
    bool offered = false;
    // Armed before the request below, because the menu runs its own loop. Closing the menu from
    // here lets the emit return, after which offered is read.
    QTimer::singleShot(50, qApp, [&offered, this] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu) {
            offered = menu->actions().contains(trimAction());
            menu->close();
        }
    });
    emit view->customContextMenuRequested(view->visualRect(view->currentItem()).center());
    QVERIFY(offered);
}

void TstTrimAction::trimActionEndToEnd()
{
    QVERIFY(openWindowWithClip());
    MvVideoModel* model = m_window->videoModel();
    MvVideoView* view = m_window->videoView();
    view->setCurrentItem(model->index(0, 0));
    QTRY_VERIFY(trimAction()->isEnabled());

    // A new trim: split at 4 s.
    ModalTrimDriver first([](MvTrimEditDialog* dialog) {
        if (!seekTo(dialog, 4))
            return false;
        button(dialog, "btnPieceSplit")->click();
        // Splitting 0 to 12 at 4 s gives 4 s and 8 s, so the total stays at 12 s.
        return labelText(dialog, "labelPiecesInfo")
            == QStringLiteral("2 Segment(s) / Total Duration 00:00:12.000");
    });
    auto* toolbar = m_window->findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    QWidget* trimButton = toolbar->widgetForAction(trimAction());
    QVERIFY(trimButton);
    // Returns after the dialog has closed, since its modal loop runs inside the click. That is why
    // the driver's results can be read on the next line.
    QTest::mouseClick(trimButton, Qt::LeftButton);
    QVERIFY(first.ran());
    QVERIFY(first.succeeded());
    // Saves the picture of the dialog when MV_TRIM_SHOT names a file to write.
    if (!qEnvironmentVariableIsEmpty("MV_TRIM_SHOT"))
        first.shot().save(qEnvironmentVariable("MV_TRIM_SHOT"));

    QCOMPARE(model->rowCount(), 2);
    auto* trim = qobject_cast<MvTrimItem*>(model->itemByModelIndex(model->index(1, 0)));
    QVERIFY(trim);
    QCOMPARE(trim->name(), QStringLiteral("Clip-") + QFileInfo(m_clip).completeBaseName());
    QCOMPARE(rowsOf(trim), (QList<QPair<int, int>>{ { 0, 4 }, { 4, 12 } }));
    QVERIFY(!trim->isMerged());
    QCOMPARE(model->itemByModelIndex(view->currentItem()), trim);

    // Editing through its second segment: that segment is removed, the rest joins into one.
    const QModelIndex second = model->itemIndex(trim->item(1), 0);
    view->setCurrentItem(second);
    QTRY_VERIFY(trimAction()->isEnabled());
    ModalTrimDriver edit([](MvTrimEditDialog* dialog) {
        if (dialog->currentSelItemIndex() != 1)
            return false;
        button(dialog, "btnPieceRemove")->click();
        dialog->findChild<QCheckBox*>(QStringLiteral("chkMerge"))->setChecked(true);
        return dialog->findChild<MvTrimPieceListView*>()->pieceCount() == 1;
    });
    trimAction()->trigger();
    QVERIFY(edit.ran());
    QVERIFY(edit.succeeded());

    // Still two rows: the edited item takes the old one's place instead of being added. From here
    // on the test works with replacement and leaves trim alone.
    QCOMPARE(model->rowCount(), 2);
    auto* replacement = qobject_cast<MvTrimItem*>(model->itemByModelIndex(model->index(1, 0)));
    QVERIFY(replacement);
    QCOMPARE(replacement->name(), QStringLiteral("Clip-") + QFileInfo(m_clip).completeBaseName());
    QVERIFY(replacement->isMerged());
    QCOMPARE(rowsOf(replacement), (QList<QPair<int, int>>{ { 0, 4 } }));
    QCOMPARE(model->itemByModelIndex(view->currentItem()), replacement);
    QCOMPARE(model->itemByModelIndex(model->index(0, 0))->itemType(),
             MvVideoModelItem::Type_VideoItem);
}

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstTrimAction)
#include "tst_trimaction.moc"
