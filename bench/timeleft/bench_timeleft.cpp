// The time left that the window shows, against what the rest of the conversion really takes:
// a conversion of some twenty seconds through the real window offscreen, the estimate read at
// 30 %. Target: within a quarter of the time the rest then took, for the file and the batch.
// Run it on a quiet machine: the estimate is only as steady as the machine's speed. Exits
// non-zero when the target is missed.

#include "hostfixture.h"
#include "windowfixture.h"

#include "host/mvconversioncontroller.h"
#include "host/mvconverterwindow.h"

#include "framework/joscriptedmessageanswerer.h"
#include "support/testmedia.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QtTest>

using namespace WindowFixture;
using Controller = MvConversionController;

namespace {

// Long and large enough that its conversion takes some twenty seconds here.
QString slowClip()
{
    return TestMedia::make(
        QStringLiteral("window_slow240.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25:duration=240", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=240", "-c:v", "libx264", "-preset",
          "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest" });
}

} // namespace

class BenchTimeLeft : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timeLeftMatchesTheRest();
};

void BenchTimeLeft::initTestCase()
{
    // Nothing of the real user's folders is read or written.
    QStandardPaths::setTestModeEnabled(true);
    HostFixture::prepareProgram();
}

void BenchTimeLeft::timeLeftMatchesTheRest()
{
    const QString clip = slowClip();
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    QTemporaryDir work;
    QVERIFY(work.isValid());
    HostFixture::useSettingsIn(work.filePath(QStringLiteral("settings")));
    const QString sources = work.filePath(QStringLiteral("sources"));
    const QString output = work.filePath(QStringLiteral("converted"));
    QVERIFY(HostFixture::copyMedia(clip, sources, QStringLiteral("film.mp4")));
    QVERIFY(QDir().mkpath(output));
    {
        auto window = HostFixture::openWindow();
        QVERIFY(window);
        QVERIFY(HostFixture::addAndWait(window.get(), { QDir(sources).filePath("film.mp4") }, 1));
        typeOutputFolder(window.get(), output);
        Controller* controller = window->conversionController();
        auto* fileTime = window->findChild<QLabel*>(QStringLiteral("lblCurrentTime"));
        auto* batchTime = window->findChild<QLabel*>(QStringLiteral("lblTotalTime"));

        QElapsedTimer wall;
        qint64 at30 = -1;
        qint64 estimate = -1;
        qint64 batchEstimate = -1;
        QString shown;
        connect(controller, &Controller::progressUpdated, this, [&] {
            const MvConversionClock& clock = controller->taskClock();
            if (at30 >= 0 || clock.length() <= 0.0 || clock.done() < 0.3 * clock.length())
                return;
            at30 = wall.elapsed();
            estimate = clock.remainingMs();
            batchEstimate = controller->batchClock().remainingMs();
            // The labels follow the same signal: read them once they have.
            QTimer::singleShot(0, this, [&] { shown = fileTime->text() + "\n" + batchTime->text(); });
        });
        qint64 end = -1;
        connect(controller, &Controller::taskFinished, this, [&] { end = wall.elapsed(); });

        JoScriptedMessageAnswerer answerer;
        QTRY_VERIFY(button(window.get(), "btnConvert")->isEnabled());
        wall.start();
        QTest::mouseClick(button(window.get(), "btnConvert"), Qt::LeftButton);
        QVERIFY(waitForEndMessages(answerer, 1));
        QVERIFY2(endMessage(answerer).contains(QLatin1String("1 converted")),
                 qPrintable(endMessage(answerer)));
        QVERIFY(at30 >= 0 && end > at30);
        const qint64 actual = end - at30;
        qInfo("conversion took %lld ms; at 30 %% (%lld ms) %lld ms were estimated to be left, "
              "%lld ms were", end, at30, estimate, actual);
        QVERIFY2(shown.contains(QLatin1String(" left, ")), qPrintable(shown));
        QVERIFY2(qAbs(estimate - actual) <= actual / 4,
                 qPrintable(QStringLiteral("estimated %1 ms, took %2 ms").arg(estimate).arg(actual)));
        QVERIFY(qAbs(batchEstimate - actual) <= actual / 4);
    }
    HostFixture::useSettingsIn(QString());
}

int main(int argc, char** argv)
{
    // As the tests run: offscreen, no message bus, the fixtures of the build.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:");
    QApplication app(argc, argv);
    BenchTimeLeft bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_timeleft.moc"
