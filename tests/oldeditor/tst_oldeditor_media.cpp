// Settings made through the single-panel editor's own controls, written back with
// GetEditParams and converted by the module's runner over the real engine: the converted
// pictures, sound, length and frame are measured.
#include "cropmarkfixtures.h"
#include "decodedmedia.h"
#include "oldeditorfixtures.h"

#include "editing/mvvideoeditor.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"

#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "model/mvhardwaresupport.h"
#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace EditorFixtures;
using namespace CropMarkFixtures;

namespace {

// The records are packed: their fields are compared as copies, never bound to references.
template <typename T>
T field(T value)
{
    return value;
}

// Background colour that the watermark tests expect everywhere outside the mark.
const QColor kFlat(160, 96, 64);

// Converts the item from the panel's own model into the folder. The caller keeps the folder in
// scope until the result is measured, because QTemporaryDir deletes its contents when it is
// destroyed.
QString convertItem(OldEditorPanel& shown, MvVideoModelItem* item, QTemporaryDir& folder,
                    QString* error)
{
    return convert(shown.model.model(), item, folder.path(), error);
}

// Picks the watermark picture through the panel's button. The answer is registered before the
// click, since a modal dialog keeps the click from returning until it is closed.
bool choosePicture(MvVideoEditor& panel, const QString& path)
{
    answerNextDialog([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        dialog->selectFile(path);
        // Qt's own file dialog has this line edit and takes the name from it; where the child is
        // not found, selectFile() alone has to do.
        if (auto* typed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            typed->setText(path);
        // done() is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base still runs the file dialog's own handling of the selection.
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        return true;
    });
    return clickButton(&panel, "btnWatermarkPicSel");
}

} // namespace

// Each test builds a fresh panel, sets controls, applies them to the item, converts it and
// measures the decoded result against the source or known numbers. Only the settings folder lasts
// for the whole run; the message answerer is renewed around every test.
class TstOldEditorMedia : public QObject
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
    void trimReachesConvertedLength();
    void trimStartsOnTheFrameOfItsMilliseconds();
    void cropReachesConvertedPicture();
    void zoomModeReachesConvertedFrame();
    void textWatermarkInConvertedPicture();
    void pictureWatermarkInConvertedPicture();

private:
    QTemporaryDir m_storage;
    // Lives from init() to cleanup(), so its count covers one test only.
    std::unique_ptr<JoScriptedMessageAnswerer> m_answers;
};

void TstOldEditorMedia::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_storage.isValid());
    // Makes the shared clips up front: if one cannot be made, the run stops here instead of
    // failing in each test that uses it.
    QVERIFY(!flatClip().isEmpty() && !flatClip(4).isEmpty() && !combClip().isEmpty()
            && !toneAudio().isEmpty() && !bandClip().isEmpty());
}

void TstOldEditorMedia::init()
{
    m_answers = std::make_unique<JoScriptedMessageAnswerer>();
    JoSettings::setStorageDir(m_storage.path());
    // A fixed factor keeps the panel's layout independent of the screen the tests run on.
    JoResourceMgr::setZoomDPIOverride(1.0);
    // Both questions are answered with no, so the result does not depend on the machine's
    // hardware.
    MvHardwareSupport::setAnswers([] { return false; }, [] { return false; });
}

void TstOldEditorMedia::cleanup()
{
    MvHardwareSupport::setAnswers({}, {});
    // The count is taken and the answerer released before the comparison, because a failing
    // QCOMPARE returns at once and would leave the answerer in place. A test that made the program
    // ask anything fails here.
    const int asked = m_answers->count();
    m_answers.reset();
    QCOMPARE(asked, 0);
}

void TstOldEditorMedia::effectReachesConvertedFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("control");
    // One integer serves all three kinds of control; for a check box any value but 0 means
    // checked.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("measure");
    QTest::newRow("brightness up") << "flat" << "sliderBrightness" << 60 << "lumaUp";
    QTest::newRow("brightness down") << "flat" << "spxBrightness" << -60 << "lumaDown";
    QTest::newRow("contrast") << "flat" << "spxContrast" << 100 << "contrastUp";
    QTest::newRow("saturation") << "flat" << "sliderSaturation" << -100 << "grey";
    QTest::newRow("hue") << "flat" << "spxHue" << 100 << "hueRotated";
    QTest::newRow("deinterlace") << "comb" << "chkDeinterlacing" << 1 << "deinterlaced";
}

void TstOldEditorMedia::effectReachesConvertedFile()
{
    QFETCH(QString, fixture);
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QString, measure);
    const QString source = fixture == QLatin1String("flat") ? flatClip() : combClip();
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(source);
    QVERIFY(item);
    // Named so that the pointer from constData() stays valid through the calls below.
    const QByteArray name = control.toLatin1();
    // The prefix of the object name picks the helper: "chkDeinterlacing" is checked, "spxHue" goes
    // to a spin box, and anything else, such as "sliderBrightness", to a slider.
    if (control.startsWith(QLatin1String("chk")))
        QVERIFY(setChecked(&shown.panel, name.constData(), value != 0));
    else if (control.startsWith(QLatin1String("spx")))
        QVERIFY(setSpin(&shown.panel, name.constData(), value));
    else
        QVERIFY(setSlider(&shown.panel, name.constData(), value));
    QVERIFY(shown.apply(item));

    QTemporaryDir folder;
    QString error;
    const QString output = convertItem(shown, item, folder, &error);
    QVERIFY2(!output.isEmpty(), qPrintable(error));
    // Both pictures are taken at the same second, so what differs between them comes from the
    // conversion.
    const QImage before = DecodedMedia::frameAt(source, 1.0);
    const QImage after = DecodedMedia::frameAt(output, 1.0);
    // Sizes are compared first, since the measurement sets the two pictures against each other.
    QCOMPARE(after.size(), before.size());
    QString why;
    QVERIFY2(effectShows(measure, before, after, &why), qPrintable(why));
}

void TstOldEditorMedia::volumeReachesConvertedAudio_data()
{
    QTest::addColumn<int>("percent");
    // Bounds for converted loudness divided by source loudness. A source of 0.1 at 200 % has to
    // come out between 0.185 and 0.205.
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("50 %") << 50 << 0.45 << 0.55;
    QTest::newRow("200 %") << 200 << 1.85 << 2.05;
}

void TstOldEditorMedia::volumeReachesConvertedAudio()
{
    QFETCH(int, percent);
    QFETCH(double, low);
    QFETCH(double, high);
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(toneAudio(), kWav);
    QVERIFY(item);
    QVERIFY(setSpin(&shown.panel, "spxOutputVolume", percent));
    QVERIFY(shown.apply(item));
    QTemporaryDir folder;
    QString error;
    const QString output = convertItem(shown, item, folder, &error);
    QVERIFY2(!output.isEmpty(), qPrintable(error));
    const double source = rms(DecodedMedia::samples(toneAudio()));
    const double converted = rms(DecodedMedia::samples(output));
    // A nearly silent source would make the ratio below meaningless, or divide by zero.
    QVERIFY2(source > 0.02, qPrintable(QString::number(source)));
    const double ratio = converted / source;
    QVERIFY2(ratio >= low && ratio <= high, qPrintable(QString::number(ratio)));
}

// A start typed to the millisecond is the frame the converted file starts with, not the
// whole second before it.
void TstOldEditorMedia::trimStartsOnTheFrameOfItsMilliseconds()
{
    // Every picture differs from the next.
    const QString source = TestMedia::make(
        QStringLiteral("oldeditor_frames.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=4", "-c:v", "libx264",
          "-preset", "ultrafast", "-pix_fmt", "yuv420p" });
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(source, kMp4, MvVideoEditor::Tab_Trim);
    QVERIFY(item);
    // Frame 31 at 25 frames a second.
    QVERIFY(shown.setMilliseconds("tmTrimStart", 1240));
    // The text is compared, not only the value, to show that the editor displays the milliseconds.
    auto* start = shown.panel.findChild<QTimeEdit*>(QStringLiteral("tmTrimStart"));
    QCOMPARE(start->text(), QStringLiteral("00:00:01.240"));
    // The length follows from the start: 4.000 s less 1.240 s leaves 2.760 s.
    QCOMPARE(shown.panel.findChild<QTimeEdit*>(QStringLiteral("tmTrimLength"))->text(),
             QStringLiteral("00:00:02.760"));
    QVERIFY(shown.apply(item));
    QCOMPARE(field(item->input()->trimStart), 1.24);
    QCOMPARE(field(item->input()->trimLength), 2.76);
    QTemporaryDir folder;
    QString error;
    const QString output = convertItem(shown, item, folder, &error);
    QVERIFY2(!output.isEmpty(), qPrintable(error));
    const QImage first = DecodedMedia::frameAt(output, 0.0);
    QVERIFY2(!first.isNull(), qPrintable(DecodedMedia::lastError()));
    // Mean difference between the first converted picture and the source picture at the given
    // second; small means the same frame.
    const auto differenceTo = [&](double seconds) {
        return DecodedMedia::meanDifference(first, DecodedMedia::frameAt(source, seconds));
    };
    const double wanted = differenceTo(1.24);
    // Encoding again is lossy, so even the right frame differs a little.
    QVERIFY2(wanted < 6.0, qPrintable(QString::number(wanted)));
    // 1.0 is the whole second before the start, 1.2 and 1.28 are frames 30 and 32 on either side
    // of frame 31. Each must be clearly worse: if the wanted frame differs by 3, these must differ
    // by more than 5.
    for (double other : { 1.0, 1.2, 1.28 })
        QVERIFY2(differenceTo(other) > wanted + 2.0,
                 qPrintable(QStringLiteral("%1 s: %2 against %3").arg(other).arg(differenceTo(other)).arg(wanted)));
}

void TstOldEditorMedia::trimReachesConvertedLength()
{
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(flatClip(4), kMp4, MvVideoEditor::Tab_Trim);
    QVERIFY(item);
    QVERIFY(shown.setTime("tmTrimStart", 1));
    QVERIFY(shown.setTime("tmTrimEnd", 3));
    // The length was never typed: the panel has to work it out as 3 - 1.
    QCOMPARE(shown.seconds("tmTrimLength"), 2);
    QVERIFY(shown.apply(item));
    QCOMPARE(field(item->input()->trimStart), 1.0);
    QCOMPARE(field(item->input()->trimLength), 2.0);
    QTemporaryDir folder;
    QString error;
    const QString output = convertItem(shown, item, folder, &error);
    QVERIFY2(!output.isEmpty(), qPrintable(error));
    const MediaFacts facts = MediaFacts::read(output);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    // A file cannot end at an arbitrary instant, as frames and audio packets have a length of
    // their own; anything between 1.7 s and 2.3 s passes.
    QVERIFY2(qAbs(facts.duration() - 2.0) < 0.3, qPrintable(QString::number(facts.duration())));
}

// The band over the top 24 rows is cropped away: the converted picture is the grey below it.
void TstOldEditorMedia::cropReachesConvertedPicture()
{
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(bandClip(), kMp4, MvVideoEditor::Tab_Crop);
    QVERIFY(item);
    // With the ratio kept, a new height would change the width as well; the test needs the width
    // to stay at 320.
    QVERIFY(setChecked(&shown.panel, "chkKeepAspectRatio", false));
    // The height shrinks before the top moves: at the full height of 240 a top of 40 would reach
    // below the picture, while 40 + 200 ends exactly at its edge.
    QVERIFY(setSpin(&shown.panel, "spinCropHeight", 200));
    QVERIFY(setSpin(&shown.panel, "spinCropTop", 40));
    const CICrop crop = shown.panel.workingRecord()->crop;
    QCOMPARE(QRect(crop.left, crop.top, crop.width, crop.height), QRect(0, 40, 320, 200));
    auto* zoom = shown.panel.findChild<QComboBox*>(QStringLiteral("cmbZoomMode"));
    // The entry is looked up by its stored mode, so the order or wording of the list does not
    // matter.
    zoom->setCurrentIndex(zoom->findData(0));
    QVERIFY(shown.apply(item));
    QTemporaryDir folder;
    QString error;
    const QString output = convertItem(shown, item, folder, &error);
    QVERIFY2(!output.isEmpty(), qPrintable(error));
    const QImage frame = DecodedMedia::frameAt(output, 0.5);
    QVERIFY(!frame.isNull());
    // Counted down the middle column. The crop starts at row 40, well below the 24 white rows, so
    // not one may remain.
    QVERIFY2(whiteRowsFromTop(frame, frame.width() / 2) == 0,
             qPrintable(QString::number(whiteRowsFromTop(frame, frame.width() / 2))));
    // Without the crop the band is there.
    const QImage source = DecodedMedia::frameAt(bandClip(), 0.5);
    // Shows that the zero above is the crop's doing and not a clip without a band. The limit is 20
    // rather than 24 to allow for a blurred edge.
    QVERIFY(whiteRowsFromTop(source, 160) >= 20);
}

void TstOldEditorMedia::zoomModeReachesConvertedFrame()
{
    OldEditorPanel shown;
    // Added to the model without load(), because the output frame has to be set before the panel
    // is initialised on the item.
    MvVideoItem* item = shown.model.addFile(bandClip(), kMp4);
    QVERIFY(item);
    COOutput* output = item->output(0, false);
    output->width = 320;
    output->height = 180;
    output->displayAspectNum = 16;
    output->displayAspectDen = 9;
    QVERIFY(shown.init(item, MvVideoEditor::Tab_Crop));
    auto* zoom = shown.panel.findChild<QComboBox*>(QStringLiteral("cmbZoomMode"));
    // Letterbox: the 4:3 picture between bars in the 16:9 frame.
    zoom->setCurrentIndex(zoom->findData(1));
    QVERIFY(shown.apply(item));
    QCOMPARE(field(item->input()->zoomMode), 1);
    QTemporaryDir folder;
    QString error;
    const QString converted = convertItem(shown, item, folder, &error);
    QVERIFY2(!converted.isEmpty(), qPrintable(error));
    const QImage frame = DecodedMedia::frameAt(converted, 0.5);
    QCOMPARE(frame.size(), QSize(320, 180));
    // At a height of 180 the 4:3 picture is 240 wide, which leaves 320 - 240 = 80 columns, 40 on
    // each side; 38 to 42 pass.
    QVERIFY2(qAbs(blackColumnsFromLeft(frame) - 40) <= 2,
             qPrintable(QString::number(blackColumnsFromLeft(frame))));
}

void TstOldEditorMedia::textWatermarkInConvertedPicture()
{
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(flatClip(), kMp4, MvVideoEditor::Tab_Watermark);
    QVERIFY(item);
    QVERIFY(setChecked(&shown.panel, "chkWatermarkEnable", true));
    QVERIFY(setSpin(&shown.panel, "spinWatermarkLeft", 60));
    QVERIFY(setSpin(&shown.panel, "spinWatermarkTop", 90));
    auto* edit = shown.panel.findChild<QLineEdit*>(QStringLiteral("edtWatermarkText"));
    // The text is typed key by key into the focused field, so the panel learns of it through the
    // same signals as from a user.
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Mark"));
    QVERIFY(setSpin(&shown.panel, "spinWatermarkTransparent", 0));
    // Read after the last setting. The test sets only the position; the size comes from the panel,
    // so the area to search is taken from the working record.
    const AVWaterMark mark = shown.panel.workingRecord()->waterMark;
    const QRect area(mark.left, mark.top, mark.width, mark.height);
    // An empty area would leave the pixel loop below nothing to count.
    QVERIFY2(area.width() > 8 && area.height() > 8, qPrintable(QString::number(area.width())));
    QVERIFY(shown.apply(item));

    QTemporaryDir folder;
    QString error;
    const QString converted = convertItem(shown, item, folder, &error);
    QVERIFY2(!converted.isEmpty(), qPrintable(error));
    const QImage frame = DecodedMedia::frameAt(converted, 0.5);
    int white = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // QRect's right() and bottom() are the last column and row inside the rectangle, hence <=.
        // The flat background has a grey value of 113, far under 200, so only the lettering
        // counts.
        for (int x = area.left(); x <= area.right(); ++x)
            white += qGray(frame.pixel(x, y)) > 200 ? 1 : 0;
    }
    QVERIFY2(white > 20, qPrintable(QString::number(white)));
    // The rest of the frame must still be the flat colour, which catches a mark drawn in the wrong
    // place or beyond its rectangle.
    const int outside = largestDifferenceOutside(frame, area, 2, kFlat);
    QVERIFY2(outside <= 16, qPrintable(QString::number(outside)));
}

void TstOldEditorMedia::pictureWatermarkInConvertedPicture()
{
    // Declared at function level: the picture file must still exist when the conversion reads it.
    QTemporaryDir pictures;
    // The space in the name takes a path with a blank through the dialog, the record and the
    // conversion.
    const QString path = writePicture(pictures.path(), QStringLiteral("red mark.png"),
                                      QSize(64, 48), QColor(255, 0, 0));
    QVERIFY(!path.isEmpty());
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(flatClip(), kMp4, MvVideoEditor::Tab_Watermark);
    QVERIFY(item);
    QVERIFY(setChecked(&shown.panel, "chkWatermarkEnable", true));
    QVERIFY(setChecked(&shown.panel, "radioWatermarkPic", true));
    QVERIFY(setSpin(&shown.panel, "spinWatermarkLeft", 40));
    QVERIFY(setSpin(&shown.panel, "spinWatermarkTop", 40));
    QVERIFY(choosePicture(shown.panel, path));
    // The picture is smaller than a quarter of the frame: it keeps its size.
    const AVWaterMark mark = shown.panel.workingRecord()->waterMark;
    QCOMPARE(QRect(mark.left, mark.top, mark.width, mark.height), QRect(40, 40, 64, 48));
    QVERIFY(setSpin(&shown.panel, "spinWatermarkTransparent", 0));
    QVERIFY(shown.apply(item));
    // The record holds the path as UTF-8 bytes, so it is decoded before the comparison.
    QCOMPARE(QString::fromUtf8(field(item->input()->waterMark.file)), path);

    QTemporaryDir folder;
    QString error;
    const QString converted = convertItem(shown, item, folder, &error);
    QVERIFY2(!converted.isEmpty(), qPrintable(error));
    const QImage frame = DecodedMedia::frameAt(converted, 0.5);
    // Four pixels in from each edge of the 64 x 48 mark at (40, 40), so that colours blurred
    // across its border do not shift the mean.
    const QColor inside = DecodedMedia::meanColor(frame, QRect(44, 44, 56, 40));
    QVERIFY2(inside.red() > 230 && inside.green() < 30 && inside.blue() < 30,
             qPrintable(inside.name()));
    QVERIFY(largestDifferenceOutside(frame, QRect(40, 40, 64, 48), 2, kFlat) <= 16);
}

// The test class is declared in this source file, so the moc output has to be included here as
// well.
QTEST_MAIN(TstOldEditorMedia)
#include "tst_oldeditor_media.moc"
