// Edits made through the panel's real controls, applied, then converted by the module's
// runner over the real engine: the converted pictures, sound and frame sizes are measured.
#include "decodedmedia.h"
#include "editorfixtures.h"

#include "editing/mvvideoeditorex.h"
#include "controls/jovideooperationviewer.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"

#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"
#include "framework/josettings.h"
#include "model/mvhardwaresupport.h"
#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace EditorFixtures;


// Each test sets values through the form, applies them to the item, lets convert() write a file
// into a temporary folder and measures that file. Source and result are decoded the same way, so a
// difference between them comes from the edit or the encoding. The tests with a _data function run
// once for each of its rows.
class TstEditorMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void effectReachesConvertedFile_data();
    void effectReachesConvertedFile();
    void volumeReachesConvertedAudio_data();
    void volumeReachesConvertedAudio();
    void threeDTypeGivesOutputGeometry_data();
    void threeDTypeGivesOutputGeometry();
    void cropOfASidewaysClipIsWhatItsPreviewShows();

private:
    // One settings folder for the whole run; init() points the settings at it again before each
    // test.
    QTemporaryDir m_storage;
};

// The three clips that the data rows share are made before the tests, so a clip that cannot be
// made ends the run here and not as a puzzling failure in a measurement.
void TstEditorMedia::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_storage.isValid());
    QVERIFY(!flatClip().isEmpty() && !combClip().isEmpty() && !toneAudio().isEmpty());
}

void TstEditorMedia::init()
{
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
    // Both hardware questions are answered with no, so the result does not depend on the machine
    // that runs the tests.
    MvHardwareSupport::setAnswers([] { return false; }, [] { return false; });
}

// QtTest calls this after a failed test as well, so the fixed answers never outlast the test that
// needed them.
void TstEditorMedia::cleanup()
{
    MvHardwareSupport::setAnswers({}, {});
}

// The prefix of the control's name decides how the value is set, and the measure names the check
// that effectShows() makes. Sliders and spin boxes are mixed because both lead to the same
// settings.
void TstEditorMedia::effectReachesConvertedFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("measure");
    QTest::newRow("brightness up") << "flat" << "sliderBrightness" << 60 << "lumaUp";
    QTest::newRow("brightness down") << "flat" << "spinBrightness" << -60 << "lumaDown";
    QTest::newRow("contrast") << "flat" << "sliderContrast" << 100 << "contrastUp";
    QTest::newRow("saturation") << "flat" << "spinSaturation" << -100 << "grey";
    QTest::newRow("hue") << "flat" << "sliderHue" << 100 << "hueRotated";
    // For a check box the value is a flag: 1 means checked. This row needs the comb clip, since a
    // progressive picture would have nothing to deinterlace.
    QTest::newRow("deinterlace") << "comb" << "chkDeinterlacing" << 1 << "deinterlaced";
}

void TstEditorMedia::effectReachesConvertedFile()
{
    QFETCH(QString, fixture);
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QString, measure);
    const QString source = fixture == QLatin1String("flat") ? flatClip() : combClip();
    // Declared before the panel, so it is destroyed after it and the item outlives the panel that
    // edits it.
    EditorModel model;
    MvVideoItem* item = model.addFile(source, kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Effect);
    // Keeps the bytes alive for the constData() pointers handed to the helpers below.
    const QByteArray name = control.toLatin1();
    if (control.startsWith(QLatin1String("chk")))
        QVERIFY(setChecked(&panel, name.constData(), value != 0));
    else if (control.startsWith(QLatin1String("spin")))
        QVERIFY(setSpin(&panel, name.constData(), value));
    else
        QVERIFY(setSlider(&panel, name.constData(), value));
    // The conversion is given the item, not the panel, so the working values have to be written to
    // it first.
    QVERIFY(panel.applySettings());

    // Deletes the converted file at the end of the test, so the pictures are decoded while it is
    // still in scope.
    QTemporaryDir folder;
    QString error;
    const QString output = convert(model.model(), item, folder.path(), &error);
    QVERIFY2(!output.isEmpty(), qPrintable(error));
    // Both pictures are taken at 1.0 s, so the same moment is compared before and after.
    const QImage before = DecodedMedia::frameAt(source, 1.0);
    const QImage after = DecodedMedia::frameAt(output, 1.0);
    QCOMPARE(after.size(), before.size());
    QString why;
    QVERIFY2(effectShows(measure, before, after, &why), qPrintable(why));
}

// The bounds are for the loudness of the output divided by that of the source. At 50 % the ideal
// is 0.5 and 0.45 to 0.55 passes; at 200 % the range of 1.85 to 2.05 leaves more room below than
// above.
void TstEditorMedia::volumeReachesConvertedAudio_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("0 %") << 0 << 0.0 << 0.01;
    QTest::newRow("50 %") << 50 << 0.45 << 0.55;
    QTest::newRow("200 %") << 200 << 1.85 << 2.05;
}

void TstEditorMedia::volumeReachesConvertedAudio()
{
    QFETCH(int, percent);
    QFETCH(double, low);
    QFETCH(double, high);
    EditorModel model;
    MvVideoItem* item = model.addFile(toneAudio(), kWav);
    QVERIFY(item);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    // The source has no picture, so the panel opens on the audio page by itself and the test need
    // not choose it.
    QCOMPARE(panel.currentEditPage(), int(MvVideoEditorEx::EditPage_Audio));
    QVERIFY(setSpin(&panel, "spinOutputVolume", percent));
    QVERIFY(panel.applySettings());
    QTemporaryDir folder;
    QString error;
    const QString output = convert(model.model(), item, folder.path(), &error);
    QVERIFY2(!output.isEmpty(), qPrintable(error));
    const double source = rms(DecodedMedia::samples(toneAudio()));
    const double converted = rms(DecodedMedia::samples(output));
    // A nearly silent source would make the ratio meaningless and let the 0 % row pass without any
    // volume change, so its level is checked before the division.
    QVERIFY2(source > 0.02, qPrintable(QString::number(source)));
    const double ratio = converted / source;
    QVERIFY2(ratio >= low && ratio <= high, qPrintable(QString::number(ratio)));
}

// The source is 320x240. Full side by side puts two whole pictures next to each other, 2 * 320 =
// 640 wide; full top and bottom stacks them, 2 * 240 = 480 high. The half types and the anaglyph
// keep 320x240. An empty radio name means that the type comes from the profile.
void TstEditorMedia::threeDTypeGivesOutputGeometry_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("side by side") << "3D Side by Side (MP4)" << "" << 1 << QSize(640, 240);
    QTest::newRow("side by side half") << "3D Side by Side, Half Width (MP4)" << "" << 2
                                       << QSize(320, 240);
    QTest::newRow("top and bottom half") << "3D Top and Bottom, Half Height (MP4)" << "" << 4
                                         << QSize(320, 240);
    QTest::newRow("anaglyph") << "3D Anaglyph Red-Cyan (MP4)" << "" << 13 << QSize(320, 240);
    QTest::newRow("top and bottom") << "MP4 Video (H.264 + AAC)" << "radioTopBottom" << 3
                                    << QSize(320, 480);
}

void TstEditorMedia::threeDTypeGivesOutputGeometry()
{
    QFETCH(QString, profile);
    QFETCH(QString, radio);
    QFETCH(int, type);
    QFETCH(QSize, frame);
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), profile);
    QVERIFY(item);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_3D);
    if (radio.isEmpty()) {
        // Off, then back to what the profile asks for.
        QVERIFY(setChecked(&panel, "chk3DEnable", false));
        QVERIFY(clickButton(&panel, "btnRestoreDefaults"));
    } else {
        // This profile asks for no 3D, so 3D is switched on before the type is chosen; the type
        // buttons cannot be used while it is off.
        QVERIFY(setChecked(&panel, "chk3DEnable", true));
        QVERIFY(setChecked(&panel, radio.toLatin1().constData(), true));
    }
    // The type is followed along its whole way: the working record here, the item after Apply, and
    // finally the frame size of the file.
    QCOMPARE(int(panel.workingRecord()->video3D.output3DType), type);
    QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("labelOutResolution"))->text(),
             QStringLiteral("Resolution: %1*%2").arg(frame.width()).arg(frame.height()));
    QVERIFY(panel.applySettings());
    QCOMPARE(int(item->input()->video3D.output3DType), type);

    QTemporaryDir folder;
    QString error;
    const QString output = convert(model.model(), item, folder.path(), &error);
    QVERIFY2(!output.isEmpty(), qPrintable(error));
    // Read from the written file, so a correct label over a wrongly sized output would still fail.
    const MediaFacts facts = MediaFacts::read(output);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.videoSize(), frame);
}

// A phone clip on its side: the source preview shows it upright under the crop rectangle, and
// the left half cropped there is the left half the rendered preview and the converted file show.
void TstEditorMedia::cropOfASidewaysClipIsWhatItsPreviewShows()
{
    const QString source = TestMedia::sideways();
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    EditorModel model;
    MvVideoItem* item = model.addFile(source, kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    panel.resize(900, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Crop);
    // With the ratio kept, a new width could change the height as well. Free of it, 120 of the
    // upright 240 columns is exactly the left half.
    QVERIFY(setChecked(&panel, "chkKeepAspectRatio", false));
    QVERIFY(setSpin(&panel, "spinCropWidth", 120));
    auto* sourceView = panel.findChild<JoVideoOperationViewer*>(QStringLiteral("frmOrgVideoViewer"));
    auto* outputView = panel.findChild<JoVideoOperationViewer*>(QStringLiteral("frmOutVideoViewer"));
    QVERIFY(sourceView && outputView);
    QVERIFY(clickButton(&panel, "btnPlay"));
    // The two views get their pictures separately, so both are waited for before pausing.
    QTRY_VERIFY_WITH_TIMEOUT(!sourceView->currentFrame().isNull() && !outputView->currentFrame().isNull(),
                             10000);
    QVERIFY(clickButton(&panel, "btnPause"));
    // The Play button comes back once the preview has paused; from then on the pictures compared
    // below stand still.
    QTRY_VERIFY_WITH_TIMEOUT(panel.findChild<QToolButton*>(QStringLiteral("btnPlay"))->isVisible(), 10000);

    // The tool turns the picture upright as it decodes it.
    const QImage upright = DecodedMedia::frameAt(source, 0.0);
    // The sizes prove the rotation: the upright clip is 240 wide and 320 high.
    QCOMPARE(upright.size(), QSize(240, 320));
    const QImage shown = sourceView->currentFrame();
    QVERIFY2(shown.height() > shown.width(), "the source preview is upright");
    // The preview stopped at some moment after the start while the reference is from 0.0, so the
    // comparison relies on a picture that stays the same through the clip.
    const double sourceDifference = DecodedMedia::meanDifference(shown, upright);
    QVERIFY2(sourceDifference < 10.0, qPrintable(QString::number(sourceDifference)));
    // Copied before releasePreview(), so the picture can still be compared with the converted file
    // later.
    const QImage rendered = outputView->currentFrame();
    panel.releasePreview();
    QVERIFY(panel.applySettings());

    QTemporaryDir folder;
    QString error;
    const QString output = convert(model.model(), item, folder.path(), &error);
    QVERIFY2(!output.isEmpty(), qPrintable(error));
    const QImage converted = DecodedMedia::frameAt(output, 0.5);
    QVERIFY2(!converted.isNull(), qPrintable(DecodedMedia::lastError()));
    // The upright left half: blue above red, nothing of the right half's yellow and green.
    const QPoint middle(converted.width() / 2, converted.height() / 2);
    // An 8x8 patch centred a quarter of the way down: in a picture 320 high it covers the rows
    // from 80 - 4 = 76 to 83. Taking it on the vertical centre line keeps it away from any bars at
    // the sides.
    const QColor top = DecodedMedia::meanColor(converted, QRect(middle.x() - 4, converted.height() / 4 - 4, 8, 8));
    const QColor bottom = DecodedMedia::meanColor(converted, QRect(middle.x() - 4, converted.height() * 3 / 4 - 4, 8, 8));
    // The limits of 180 and 80 leave room for what encoding does to pure colours, but yellow or
    // green from the other half could not pass.
    QVERIFY2(top.blue() > 180 && top.red() < 80 && top.green() < 80, qPrintable(top.name()));
    QVERIFY2(bottom.red() > 180 && bottom.green() < 80 && bottom.blue() < 80, qPrintable(bottom.name()));
    // The last link: what the output view showed before Apply has to match what the conversion
    // wrote.
    const double renderDifference = DecodedMedia::meanDifference(rendered, converted);
    QVERIFY2(renderDifference < 12.0, qPrintable(QString::number(renderDifference)));
}

QTEST_MAIN(TstEditorMedia)
#include "tst_editor_media.moc"
