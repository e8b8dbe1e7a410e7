// The window on a small and on a large screen, with a file whose name is 200 characters long
// converting: nothing grows past the window, the controls stay inside it, long names shrink.

#include "hostfixture.h"
#include "windowfixture.h"

#include "host/mvconversioncontroller.h"
#include "host/mvconversionpanel.h"
#include "host/mvconverterwindow.h"

#include "preview/mvvideoconverter.h"

#include "framework/joscriptedmessageanswerer.h"
#include "support/testmedia.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QStandardPaths>
#include <QtTest>

using namespace WindowFixture;
using Controller = MvConversionController;

namespace {

// The position is mapped into the window's coordinates so that the result can be compared with
// window->rect(), which starts at 0,0. The widget has to be a descendant of the window for mapTo
// to work.
QRect rectIn(QWidget* widget, QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

bool isInsideWindow(QWidget* widget, QWidget* window)
{
    // The null test comes first, so a failed findChild gives false here. Visibility is asked
    // separately because a hidden widget still has a geometry that could lie inside the window.
    return widget && widget->isVisible() && window->rect().contains(rectIn(widget, window));
}

} // namespace

class TstWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsWithALongName_data();
    void holdsWithALongName();
};

void TstWindowLayout::initTestCase()
{
    // Nothing of the real user's folders is read or written.
    QStandardPaths::setTestModeEnabled(true);
    // Test mode is already on at this point, so standard paths looked up from here on are the test
    // locations.
    HostFixture::prepareProgram();
}

void TstWindowLayout::holdsWithALongName_data()
{
    // The two heights fall on either side of the 1000 pixel limit in the test, so one row allows
    // scrolling and the other demands that everything shows.
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024x600") << QSize(1024, 600);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TstWindowLayout::holdsWithALongName()
{
    QFETCH(QSize, size);
    const QString clip = HostFixture::longClip();
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    QTemporaryDir work;
    QVERIFY(work.isValid());
    HostFixture::useSettingsIn(work.filePath(QStringLiteral("settings")));
    // "Holiday " has 8 characters, so 25 repeats give 200; cutting to 196 leaves room for the 4 of
    // ".mp4".
    const QString name = QStringLiteral("Holiday ").repeated(25).left(196) + QStringLiteral(".mp4");
    QCOMPARE(name.size(), 200);
    const QString sources = work.filePath(QStringLiteral("sources"));
    const QString output = work.filePath(QStringLiteral("converted"));
    QVERIFY(HostFixture::copyMedia(clip, sources, name));
    QVERIFY(QDir().mkpath(output));
    {
        auto window = HostFixture::openWindow();
        QVERIFY(window);
        MvConverterWindow* w = window.get();
        w->resize(size);
        QVERIFY(HostFixture::addAndWait(w, { QDir(sources).filePath(name) }, 1));
        typeOutputFolder(w, output);
        JoScriptedMessageAnswerer answerer;
        // The spy is connected before the click, so the first progress signal cannot be missed.
        QSignalSpy progress(w->findChild<MvVideoConverter*>(), &MvVideoConverter::progressChanged);
        QTRY_VERIFY(button(w, "btnConvert")->isEnabled());
        QTest::mouseClick(button(w, "btnConvert"), Qt::LeftButton);
        // Waiting for real progress makes sure that the pause hits a running conversion and not
        // its start.
        QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, 300000);
        QTest::mouseClick(button(w, "btnPause"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w->conversionController()->state(), Controller::State_Paused,
                                  30000);
        // Running the event loop briefly lets pending layout and paint events finish before the
        // sizes are read.
        QTest::qWait(100);

        const QString shot = keepScreenshot(
            w, QStringLiteral("window_%1x%2").arg(size.width()).arg(size.height()));
        qInfo("screenshot: %s", qPrintable(shot));
        QCOMPARE(w->size(), size);
        // Both rows are held to 1024x600, so the large one also fails if the content demands more
        // than the small screen has.
        QVERIFY2(w->minimumSizeHint().width() <= 1024 && w->minimumSizeHint().height() <= 600,
                 qPrintable(QStringLiteral("%1x%2").arg(w->minimumSizeHint().width())
                                .arg(w->minimumSizeHint().height())));
        QVERIFY(isInsideWindow(button(w, "btnConvert"), w));
        // On a small screen the panel below the preview scrolls; it never widens the window.
        auto* panel = w->findChild<MvConversionPanel*>();
        QVERIFY(isInsideWindow(panel, w));
        const bool everythingShown = size.height() >= 1000;
        for (const char* name : { "btnPause", "btnContinue", "btnCancel", "btnSkip",
                                  "lblCurrentTask", "lblTotalTime", "batchList" }) {
            auto* child = panel->findChild<QWidget*>(QLatin1String(name));
            // A child scrolled out of view still counts as visible in Qt, so this holds on the
            // small screen too.
            QVERIFY2(child && child->isVisible(), name);
            const QRect rect = rectIn(child, w);
            QVERIFY2(rect.left() >= 0 && rect.right() <= w->width(), name);
            if (everythingShown)
                QVERIFY2(w->rect().contains(rect), name);
        }
        auto* label = panel->findChild<QLabel*>(QStringLiteral("lblCurrentTask"));
        // The label carries the shortened text while its tool tip keeps the full one, so the text
        // must be the shorter of the two.
        QVERIFY2(label->text().size() < label->toolTip().size(), qPrintable(label->text()));
        QVERIFY(label->toolTip().contains(name));

        QTest::mouseClick(button(w, "btnCancel"), Qt::LeftButton);
        // The cancelled batch must report its end before the block closes and destroys the window.
        QVERIFY(waitForEndMessages(answerer, 1));
    }
    HostFixture::useSettingsIn(QString());
}

QTEST_MAIN(TstWindowLayout)
#include "tst_window_layout.moc"
