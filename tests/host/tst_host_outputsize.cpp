// The window's "Quality and Size..." dialog over a real row: the choice goes to the row's
// output and into the task list, Estimate samples the source on a thread of its own and shows
// its figures, and the picture flips between the source's and the encoded sample's.

#include "hostfixture.h"

#include "host/mvconverterwindow.h"
#include "host/mvoutputsizecontroller.h"
#include "host/mvoutputsizedialog.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvvideomodel.h"
#include "session/mvtasklistsaver.h"
#include "view/mvvideoview.h"

#include "support/testmedia.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// Drives the size dialog of a real window that holds one clip, and checks what reaches the row's
// output and the saved task list. The clip is copied once for the program, while each test gets a
// new settings folder before its window opens. A test opens the window with openWithClip and hands
// its dialog steps to runDialog. The steps run while the triggered action is still waiting on the
// dialog, so they leave their findings in captured locals. The checks on the output follow once
// the dialog has closed.
class TstHostOutputSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void choiceReachesOutputAndList();
    void cancelKeepsProfileValues();

private:
    // A window with the clip as its one row, that row current.
    std::unique_ptr<MvConverterWindow> openWithClip();
    // Runs steps on the dialog once it shows, then the action.
    bool runDialog(MvConverterWindow* window, const std::function<void(MvOutputSizeDialog*)>& steps);

    QTemporaryDir m_mediaDir;
    // Held by pointer so that init can make a new folder for each test and cleanup can delete it
    // at a known moment.
    std::unique_ptr<QTemporaryDir> m_settingsDir;
    QString m_clip;
};

void TstHostOutputSize::initTestCase()
{
    HostFixture::prepareProgram();
    QVERIFY(m_mediaDir.isValid());
    QVERIFY2(HostFixture::copyMedia(TestMedia::videoWithAudio(), m_mediaDir.path(), QStringLiteral("clip.mp4")),
             qPrintable(TestMedia::lastError()));
    m_clip = m_mediaDir.filePath(QStringLiteral("clip.mp4"));
}

void TstHostOutputSize::init()
{
    m_settingsDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settingsDir->isValid());
    HostFixture::useSettingsIn(m_settingsDir->path());
}

void TstHostOutputSize::cleanup()
{
    // The settings are pointed elsewhere before their folder is deleted. The test's window is gone
    // by now, being a local of the test function.
    HostFixture::useSettingsIn(QString());
    m_settingsDir.reset();
}

std::unique_ptr<MvConverterWindow> TstHostOutputSize::openWithClip()
{
    std::unique_ptr<MvConverterWindow> window = HostFixture::openWindow();
    // Activation comes last because the loading dialog takes the focus from the window. A null
    // result means that one of the three steps failed.
    if (!window || !HostFixture::addAndWait(window.get(), { m_clip }, 1) || !HostFixture::activate(window.get()))
        return nullptr;
    window->videoView()->setCurrentItem(window->videoModel()->index(0, 0));
    return window;
}

bool TstHostOutputSize::runDialog(MvConverterWindow* window, const std::function<void(MvOutputSizeDialog*)>& steps)
{
    MvOutputSizeController* controller = window->outputSizeController();
    bool ran = false;
    // Queued before the trigger below, which does not return while the dialog is open. The timer
    // then fires from the dialog's own event loop.
    QTimer::singleShot(0, this, [controller, steps, &ran] {
        MvOutputSizeDialog* dialog = nullptr;
        // The assignment inside the condition leaves the found dialog in the outer variable. After
        // 10 s without a visible dialog the steps are skipped and ran stays false.
        if (!QTest::qWaitFor([&] { return (dialog = controller->openDialog()) && dialog->isVisible(); }, 10000))
            return;
        steps(dialog);
        ran = true;
    });
    controller->updateAction();
    if (!controller->sizeAction()->isEnabled())
        return false;
    // Blocks until the dialog closes, so every set of steps has to end by accepting or rejecting
    // it.
    controller->sizeAction()->trigger();
    return ran;
}

void TstHostOutputSize::choiceReachesOutputAndList()
{
    std::unique_ptr<MvConverterWindow> window = openWithClip();
    QVERIFY(window);
    bool estimated = false;
    bool flipped = false;
    QString figures;
    // No QVERIFY in here: it would return from the lambda alone and leave the dialog open.
    const bool ran = runDialog(window.get(), [&](MvOutputSizeDialog* dialog) {
        dialog->findChild<QComboBox*>(QStringLiteral("comboMode"))->setCurrentIndex(MvOutputSizeChoice::TargetSize);
        dialog->findChild<QDoubleSpinBox*>(QStringLiteral("spinSize"))->setValue(0.3);
        dialog->findChild<QCheckBox*>(QStringLiteral("checkLoudness"))->setChecked(true);
        dialog->findChild<QDoubleSpinBox*>(QStringLiteral("spinLoudness"))->setValue(-20.0);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnEstimate")), Qt::LeftButton);
        // Waiting keeps the event loop running while the sample is made. Both conditions count,
        // since an estimate can also end without a valid result.
        estimated = QTest::qWaitFor([dialog] { return !dialog->isEstimating() && dialog->lastEstimate().valid; }, 60000);
        figures = dialog->findChild<QLabel*>(QStringLiteral("lblEstimate"))->text();
        auto* picture = dialog->findChild<QLabel*>(QStringLiteral("lblPicture"));
        // Taken before the flip, so that the two pictures can be compared afterwards.
        const QImage encoded = picture->pixmap().toImage();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnFlip")), Qt::LeftButton);
        flipped = dialog->showsSource() && !encoded.isNull() && picture->pixmap().toImage() != encoded;
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(ran);
    QVERIFY2(estimated, qPrintable(figures));
    QVERIFY(flipped);
    auto* media = qobject_cast<MvMediaItem*>(window->videoModel()->itemByModelIndex(window->videoModel()->index(0, 0)));
    QVERIFY(media);
    const MvOutputSizeChoice choice = media->outputItem(0)->sizeChoice();
    QCOMPARE(int(choice.mode), int(MvOutputSizeChoice::TargetSize));
    // The 0.3 typed into the size field arrives as 0.3 x 1000 = 300 kilobytes.
    QCOMPARE(choice.targetKilobytes, qint64(300));
    QVERIFY(choice.normaliseLoudness);
    QCOMPARE(choice.loudness, -20.0);
    const QJsonObject saved = window->taskListSaver()->toJson();
    // A missing key or element gives an undefined JSON value here, which ends as 0 and fails the
    // comparison with 300.
    const QJsonObject output =
        saved.value(QLatin1String("rows")).toArray().at(0).toObject().value(QLatin1String("outputs")).toArray().at(0).toObject();
    QCOMPARE(output.value(QLatin1String("size")).toObject().value(QLatin1String("targetKilobytes")).toInt(), 300);
}

void TstHostOutputSize::cancelKeepsProfileValues()
{
    std::unique_ptr<MvConverterWindow> window = openWithClip();
    QVERIFY(window);
    const bool ran = runDialog(window.get(), [](MvOutputSizeDialog* dialog) {
        // A setting is changed before the dialog is rejected, so that there is an edit to throw
        // away.
        dialog->findChild<QComboBox*>(QStringLiteral("comboMode"))->setCurrentIndex(MvOutputSizeChoice::Quality);
        dialog->reject();
    });
    QVERIFY(ran);
    auto* media = qobject_cast<MvMediaItem*>(window->videoModel()->itemByModelIndex(window->videoModel()->index(0, 0)));
    QVERIFY(media);
    // A default-constructed choice stands for a row whose size was never set.
    QCOMPARE(media->outputItem(0)->sizeChoice(), MvOutputSizeChoice());
}

QTEST_MAIN(TstHostOutputSize)
#include "tst_host_outputsize.moc"
