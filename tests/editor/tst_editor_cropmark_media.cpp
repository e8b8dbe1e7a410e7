// The crop, zoom and watermark pages driven through their real controls, applied and converted
// by the module's runner over the real engine; the converted pictures are measured.
#include "cropmarkfixtures.h"
#include "decodedmedia.h"
#include "editorfixtures.h"

#include "editing/mvvideoeditorex.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"

#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "model/mvhardwaresupport.h"
#include "support/mediafacts.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace EditorFixtures;
using namespace CropMarkFixtures;

namespace {

// Copies a record member out by value, so that QCOMPARE is given a temporary and not a reference
// into the record.
template <typename T>
T field(T value)
{
    return value;
}

// The colour flatClip() is filled with. Every check that the picture is untouched measures against
// it, so it has to change together with that clip.
const QColor kFlat(160, 96, 64);

// Picks the picture through the panel's own file chooser, as a person does.
bool choosePicture(MvVideoEditorEx& panel, const QString& path)
{
    // Prepared before the click, which does not return while the modal dialog is open. Should the
    // panel refuse the picture with a message, the answerer set up in init() counts it and
    // cleanup() fails the test.
    answerNextDialog([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        dialog->selectFile(path);
        if (auto* typed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            typed->setText(path);
        // Closed as accepted with the name typed in, without waiting for the folder listing.
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        return true;
    });
    return clickButton(&panel, "btnWatermarkPicSel");
}

// Sets the colour and accepts in the panel's own colour dialog. The result only says that the
// button was found, so the caller checks the helper's colour itself.
bool chooseColor(MvVideoEditorEx& panel, const QColor& color)
{
    answerNextDialog([color](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        if (!dialog)
            return false;
        dialog->setCurrentColor(color);
        dialog->accept();
        return true;
    });
    return clickButton(&panel, "btnWatermarkTextColor");
}

// The numbers are pixels of the output frame, not of the source, so the rectangle can be laid
// directly over a converted picture.
QRect watermarkRect(const CIInput* input)
{
    return QRect(input->waterMark.left, input->waterMark.top, input->waterMark.width,
                 input->waterMark.height);
}

} // namespace

// Takes settings all the way to pixels: a page is filled in through its controls, applied to the
// item, the item converted into a temporary folder, and the frame at 0.5 s measured. Applying must
// come before converting, since the conversion is given the item and not the panel. Colours and
// edges are compared with tolerances because the output is coded again. The message answerer is
// made afresh for each test, and one that was asked anything unexpected fails it.
class TstEditorCropMarkMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void zoomModeGivesPictureAreaAndBars_data();
    void zoomModeGivesPictureAreaAndBars();
    void textWatermarkInItsRectangleOnly_data();
    void textWatermarkInItsRectangleOnly();
    void pictureKeepsItsTransparentParts();
    void transparencyInOutputPixels_data();
    void transparencyInOutputPixels();
    void watermarkFollowsNewOutputSize();
    void applyToAllMarksEveryItemAtItsSize();

private:
    QTemporaryDir m_storage;
    // Lives from init() to cleanup(), so it covers a single test or data row and its count starts
    // from zero each time.
    std::unique_ptr<JoScriptedMessageAnswerer> m_answers;
};

void TstEditorCropMarkMedia::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_storage.isValid());
    // Both source clips are tried before any test, because a failure here keeps QtTest from
    // running the test functions at all.
    QVERIFY(!flatClip(1).isEmpty() && !bandClip().isEmpty());
}

void TstEditorCropMarkMedia::init()
{
    // A refusal that was not expected must fail the test, never wait for a person.
    m_answers = std::make_unique<JoScriptedMessageAnswerer>();
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
    // Both questions about hardware support are answered with no, so the conversions take the same
    // path on every machine.
    MvHardwareSupport::setAnswers([] { return false; }, [] { return false; });
}

void TstEditorCropMarkMedia::cleanup()
{
    // Empty functions take the fixed answers back, so they do not stay in force beyond the test.
    MvHardwareSupport::setAnswers({}, {});
    // The count is read before the answerer is dropped, and compared last: a failing QCOMPARE
    // returns at once, and anything after it would be left undone.
    const int asked = m_answers->count();
    m_answers.reset();
    QCOMPARE(asked, 0);
}

void TstEditorCropMarkMedia::zoomModeGivesPictureAreaAndBars_data()
{
    // A 4:3 picture with a white band over its top tenth, into a 16:9 frame of 320x180.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sideBars");
    // The band is a tenth of the scaled picture's height, less what is cut at the top. Letterbox:
    // 180 rows give 18, with (320 - 240) / 2 = 40 columns of bar on each side. Medium: 210 rows
    // give 21, of which 15 are cut, leaving 6. Pan and scan: 240 rows give 24, and all of them
    // fall within the 30 that are cut.
    QTest::addColumn<int>("bandRows");
    // The whole picture (240x180) between bars; the band scaled with it.
    QTest::newRow("letterbox") << 1 << 40 << 18;
    // Halfway (280x210, cut to 180 rows): smaller bars, the band mostly cut.
    QTest::newRow("medium") << 5 << 20 << 6;
    // Fills the frame by cutting 30 rows top and bottom: the band is gone, no bars.
    QTest::newRow("pan & scan") << 4 << 0 << 0;
    // Stretched to the frame: no bars, nothing cut.
    QTest::newRow("full") << 0 << 0 << 18;
}

void TstEditorCropMarkMedia::zoomModeGivesPictureAreaAndBars()
{
    QFETCH(int, mode);
    QFETCH(int, sideBars);
    QFETCH(int, bandRows);
    EditorModel model;
    MvVideoItem* item = model.addFile(bandClip(), kMp4);
    QVERIFY(item);
    COOutput* output = item->output(0, false);
    QVERIFY(output);
    // A 16:9 frame for a 4:3 picture, set before the panel reads the item. With equal shapes the
    // zoom modes would all give the same result.
    output->width = 320;
    output->height = 180;
    output->displayAspectNum = 16;
    output->displayAspectDen = 9;
    MvVideoEditorEx panel;
    // The panel is not shown here, as no mouse or key events are sent and the combo box works
    // without a window on screen.
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Crop);
    auto* zoom = panel.findChild<QComboBox*>(QStringLiteral("cmbZoomMode"));
    QVERIFY(zoom);
    // Chosen by the entry's data value, which is also what the record's zoomMode must hold
    // afterwards.
    zoom->setCurrentIndex(zoom->findData(mode));
    QCOMPARE(field(panel.workingRecord()->zoomMode), mode);
    QVERIFY(panel.applySettings());

    QTemporaryDir folder;
    QString error;
    const QString converted = convert(model.model(), item, folder.path(), &error);
    QVERIFY2(!converted.isEmpty(), qPrintable(error));
    const QImage frame = DecodedMedia::frameAt(converted, 0.5);
    QCOMPARE(frame.size(), QSize(320, 180));
    // Two pixels either way allow for scaling and for edges that the lossy coding softens.
    const auto near = [](int measured, int expected) { return qAbs(measured - expected) <= 2; };
    // Built before the checks, so whichever fails first prints all five measurements.
    const QString seen = QStringLiteral("bars %1 | %2, rows %3 | %4, band %5")
                             .arg(blackColumnsFromLeft(frame))
                             .arg(blackColumnsFromRight(frame))
                             .arg(blackRowsFromTop(frame))
                             .arg(blackRowsFromBottom(frame))
                             .arg(whiteRowsFromTop(frame, 160));
    QVERIFY2(near(blackColumnsFromLeft(frame), sideBars), qPrintable(seen));
    QVERIFY2(near(blackColumnsFromRight(frame), sideBars), qPrintable(seen));
    // A 4:3 picture in a wider frame can leave bars at the sides only, so black rows are not
    // tolerated in any mode.
    QVERIFY2(blackRowsFromTop(frame) == 0 && blackRowsFromBottom(frame) == 0, qPrintable(seen));
    // Column 160 is the middle of the frame, clear of the side bars in every mode.
    QVERIFY2(near(whiteRowsFromTop(frame, 160), bandRows), qPrintable(seen));
}

void TstEditorCropMarkMedia::textWatermarkInItsRectangleOnly_data()
{
    QTest::addColumn<QString>("text");
    // Green and magenta lie in clearly different directions from the flat clip's colour, which the
    // stroke count below relies on.
    QTest::addColumn<QColor>("color");
    // Every character that means something to a filter description, as plain text.
    QTest::newRow("filter syntax") << QStringLiteral("a,b;c[d]e:f=g'h\\i%j") << QColor(0, 255, 0);
    // Exactly the longest text the page accepts, so it must arrive uncut.
    QTest::newRow("128 characters") << QString(128, QLatin1Char('W')) << QColor(255, 0, 255);
}

void TstEditorCropMarkMedia::textWatermarkInItsRectangleOnly()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(1), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    panel.resize(900, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Watermark);
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    QVERIFY(chooseColor(panel, color));
    QCOMPARE(panel.workingWatermarkHelper().color, color);
    QVERIFY(setSpin(&panel, "spinWatermarkLeft", 60));
    QVERIFY(setSpin(&panel, "spinWatermarkTop", 90));
    auto* edit = panel.findChild<QLineEdit*>(QStringLiteral("edtWatermarkText"));
    edit->setFocus();
    QTest::keyClicks(edit, text);
    QCOMPARE(panel.workingWatermarkHelper().text, text);
    // At 0 the mark is fully opaque, which leaves the strokes at their strongest.
    QVERIFY(setSpin(&panel, "spinWatermarkTransparent", 0));
    // Read only after the typing, since the text decides the size of its area.
    const QRect area = watermarkRect(panel.workingRecord().get());
    QVERIFY2(area.width() > 8 && area.height() > 8, qPrintable(QStringLiteral("%1x%2")
                                                                  .arg(area.width())
                                                                  .arg(area.height())));
    // right() and bottom() are the last column and row covered, so they must stay below 320 and
    // 240.
    QVERIFY(area.right() < 320 && area.bottom() < 240);
    QVERIFY(panel.applySettings());

    QTemporaryDir folder;
    QString error;
    const QString converted = convert(model.model(), item, folder.path(), &error);
    QVERIFY2(!converted.isEmpty(), qPrintable(error));
    const QImage frame = DecodedMedia::frameAt(converted, 0.5);
    QCOMPARE(frame.size(), QSize(320, 240));
    // Nothing of it outside its rectangle (chroma edges may bleed a pixel or two)...
    const int outside = largestDifferenceOutside(frame, area, 2, kFlat);
    QVERIFY2(outside <= 16, qPrintable(QString::number(outside)));
    // ...and inside, strokes in the chosen colour: a long text squeezed into its area blends
    // with the picture, so a stroke is a pixel moved plainly from the picture towards the colour.
    const double toward[3] = { double(color.red() - kFlat.red()),
                               double(color.green() - kFlat.green()),
                               double(color.blue() - kFlat.blue()) };
    // The step from the picture's colour to the chosen one, as a vector. For green it is (-160,
    // 159, -64) with a length of about 234.
    const double towardLength = std::sqrt(toward[0] * toward[0] + toward[1] * toward[1]
                                          + toward[2] * toward[2]);
    int strokes = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor seen(frame.pixel(x, y));
            const double moved[3] = { double(seen.red() - kFlat.red()),
                                      double(seen.green() - kFlat.green()),
                                      double(seen.blue() - kFlat.blue()) };
            const double length = std::sqrt(moved[0] * moved[0] + moved[1] * moved[1]
                                             + moved[2] * moved[2]);
            const double along = moved[0] * toward[0] + moved[1] * toward[1] + moved[2] * toward[2];
            // The dot product divided by both lengths is the cosine of the angle between the two
            // steps; above 0.8 they point the same way within about 37 degrees. Written as a
            // product it needs no division, even for an unchanged pixel. A length of 30 or less is
            // taken as coding noise. A pixel halfway to green has moved by (-80, 79, -32), about
            // 117 long and exactly in line, and counts.
            if (length > 30 && along > 0.8 * length * towardLength)
                ++strokes;
        }
    }
    QVERIFY2(strokes > 20, qPrintable(QString::number(strokes)));
}

void TstEditorCropMarkMedia::pictureKeepsItsTransparentParts()
{
    QTemporaryDir pictures;
    // A name with spaces, quotes and filter syntax reaches the engine as a plain file name.
    // (Double quotes are left out: the file chooser reads a typed name in them as a list.)
    const QString path = writePicture(pictures.path(),
                                      QStringLiteral("mark 'one' a,b;c[d]:e=f\\g%h.png"),
                                      QSize(80, 60), QColor(255, 0, 0), true);
    QVERIFY(!path.isEmpty());
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(1), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    panel.resize(900, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Watermark);
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    QVERIFY(setChecked(&panel, "radioWatermarkPic", true));
    QVERIFY(setSpin(&panel, "spinWatermarkLeft", 40));
    QVERIFY(setSpin(&panel, "spinWatermarkTop", 40));
    QVERIFY(choosePicture(panel, path));
    // The whole path is compared, so a name that the chooser split or changed on the way would
    // show here.
    QCOMPARE(panel.workingWatermarkHelper().pictureFile, path);
    QVERIFY(setSpin(&panel, "spinWatermarkTransparent", 0));
    // 80x60 is just a quarter of the 320x240 frame each way, so the picture is placed unscaled and
    // its halves can be measured at known columns.
    QCOMPARE(watermarkRect(panel.workingRecord().get()), QRect(40, 40, 80, 60));
    QVERIFY(panel.applySettings());

    QTemporaryDir folder;
    QString error;
    const QString converted = convert(model.model(), item, folder.path(), &error);
    QVERIFY2(!converted.isEmpty(), qPrintable(error));
    const QImage frame = DecodedMedia::frameAt(converted, 0.5);
    // The mark's opaque half covers columns 40 to 79 and its clear half 80 to 119. Both samples
    // stay 4 pixels inside their half (44 to 75 and 84 to 115), so blurred edges do not enter the
    // means.
    const QColor opaque = DecodedMedia::meanColor(frame, QRect(44, 44, 32, 52));
    const QColor clear = DecodedMedia::meanColor(frame, QRect(84, 44, 32, 52));
    // Not quite pure red is accepted, because the coding shifts colours slightly. The clear half
    // must show the flat picture within 8 steps per channel.
    QVERIFY2(opaque.red() > 230 && opaque.green() < 30 && opaque.blue() < 30,
             qPrintable(opaque.name()));
    QVERIFY2(qAbs(clear.red() - kFlat.red()) < 8 && qAbs(clear.green() - kFlat.green()) < 8
                 && qAbs(clear.blue() - kFlat.blue()) < 8,
             qPrintable(clear.name()));
}

void TstEditorCropMarkMedia::transparencyInOutputPixels_data()
{
    QTest::addColumn<int>("transparency");
    QTest::newRow("0") << 0;
    QTest::newRow("50") << 50;
}

void TstEditorCropMarkMedia::transparencyInOutputPixels()
{
    QFETCH(int, transparency);
    QTemporaryDir pictures;
    const QString path = writePicture(pictures.path(), QStringLiteral("white.png"), QSize(64, 48),
                                      QColor(255, 255, 255));
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(1), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    panel.resize(900, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Watermark);
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    QVERIFY(setChecked(&panel, "radioWatermarkPic", true));
    QVERIFY(choosePicture(panel, path));
    QVERIFY(setSpin(&panel, "spinWatermarkLeft", 100));
    QVERIFY(setSpin(&panel, "spinWatermarkTop", 80));
    QVERIFY(setSpin(&panel, "spinWatermarkTransparent", transparency));
    // Confirms that moving the mark and changing its transparency left the 64x48 taken from the
    // picture alone.
    QCOMPARE(watermarkRect(panel.workingRecord().get()), QRect(100, 80, 64, 48));
    QVERIFY(panel.applySettings());

    QTemporaryDir folder;
    QString error;
    const QString converted = convert(model.model(), item, folder.path(), &error);
    QVERIFY2(!converted.isEmpty(), qPrintable(error));
    const QImage frame = DecodedMedia::frameAt(converted, 0.5);
    // Four pixels inside the mark on every side, so only its even middle is averaged.
    const QColor inside = DecodedMedia::meanColor(frame, QRect(104, 84, 56, 40));
    const double opacity = 1.0 - transparency / 100.0;
    // White laid over the picture in proportion to its opacity. At 50 the red channel is 160 + 95
    // * 0.5 = 207.5, green 175.5 and blue 159.5; at 0 all three reach 255.
    const auto blended = [opacity](int under) { return under + (255 - under) * opacity; };
    const QString seen = inside.name();
    QVERIFY2(qAbs(inside.red() - blended(kFlat.red())) < 8, qPrintable(seen));
    QVERIFY2(qAbs(inside.green() - blended(kFlat.green())) < 8, qPrintable(seen));
    QVERIFY2(qAbs(inside.blue() - blended(kFlat.blue())) < 8, qPrintable(seen));
    QVERIFY(largestDifferenceOutside(frame, QRect(100, 80, 64, 48), 2, kFlat) <= 16);
}

void TstEditorCropMarkMedia::watermarkFollowsNewOutputSize()
{
    QTemporaryDir pictures;
    const QString path = writePicture(pictures.path(), QStringLiteral("white.png"), QSize(64, 48),
                                      QColor(255, 255, 255));
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(1), kMp4);
    QVERIFY(item);
    {
        // The panel exists only in this block. What follows therefore depends on the applied
        // settings alone, with no open editor that could adjust them.
        MvVideoEditorEx panel;
        QVERIFY(panel.setEditItem(item));
        panel.showEditPage(MvVideoEditorEx::EditPage_Watermark);
        QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
        QVERIFY(setChecked(&panel, "radioWatermarkPic", true));
        QVERIFY(choosePicture(panel, path));
        QVERIFY(setSpin(&panel, "spinWatermarkLeft", 80));
        QVERIFY(setSpin(&panel, "spinWatermarkTop", 60));
        QVERIFY(setSpin(&panel, "spinWatermarkTransparent", 0));
        QVERIFY(panel.applySettings());
    }
    // A profile of another frame size: the area keeps its place relative to the frame.
    QString message;
    MvMediaOutputItem* output = item->outputItem(0);
    QVERIFY(output);
    // Changes the output from 320x240 to 480x272 after the watermark was applied, which has to
    // move the stored area as well.
    QVERIFY2(output->setProfileIndex(model.profile(QStringLiteral("PSP Video (MP4)")), nullptr,
                                     false, true, message),
             qPrintable(message));
    // Each axis scales by its own factor. Across it is 480 / 320 = 1.5, so 80 becomes 120 and 64
    // becomes 96. Down it is 272 / 240, so 60 becomes 68 and 48 becomes 54.4, rounded to 54.
    const QRect expected(120, 68, 96, 54);
    const QRect placed = watermarkRect(item->input());
    QVERIFY2(qAbs(placed.left() - expected.left()) <= 1 && qAbs(placed.top() - expected.top()) <= 1
                 && qAbs(placed.width() - expected.width()) <= 1
                 && qAbs(placed.height() - expected.height()) <= 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(placed.left())
                            .arg(placed.top())
                            .arg(placed.width())
                            .arg(placed.height())));

    QTemporaryDir folder;
    QString error;
    const QString converted = convert(model.model(), item, folder.path(), &error);
    QVERIFY2(!converted.isEmpty(), qPrintable(error));
    const QImage frame = DecodedMedia::frameAt(converted, 0.5);
    QCOMPARE(frame.size(), QSize(480, 272));
    // Measured where the record says the mark is, less 4 pixels on each side. Record and converted
    // picture are thereby checked against each other.
    const QColor inside = DecodedMedia::meanColor(frame, placed.adjusted(4, 4, -4, -4));
    QVERIFY2(inside.red() > 240 && inside.green() > 240 && inside.blue() > 240,
             qPrintable(inside.name()));
    // Just outside the new area: the picture itself.
    const QColor beside = DecodedMedia::meanColor(frame, QRect(placed.right() + 4, placed.top(), 8,
                                                               placed.height()));
    QVERIFY2(qAbs(beside.red() - kFlat.red()) < 10, qPrintable(beside.name()));
}

void TstEditorCropMarkMedia::applyToAllMarksEveryItemAtItsSize()
{
    EditorModel model;
    MvVideoItem* first = model.addFile(flatClip(1), kMp4);
    MvVideoItem* second = model.addFile(flatClip(1), QStringLiteral("PSP Video (MP4)"));
    QVERIFY(first && second);
    // Declared outside the block, because the file is looked for once the panel is gone.
    QString textFile;
    {
        MvVideoEditorEx panel;
        panel.resize(900, 700);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(panel.setEditItem(first));
        panel.showEditPage(MvVideoEditorEx::EditPage_Watermark);
        QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
        auto* edit = panel.findChild<QLineEdit*>(QStringLiteral("edtWatermarkText"));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("[a];b"));
        QVERIFY(setSpin(&panel, "spinWatermarkLeft", 80));
        QVERIFY(setSpin(&panel, "spinWatermarkTop", 60));
        QVERIFY(setSpin(&panel, "spinWatermarkTransparent", 0));
        textFile = panel.workingWatermarkHelper().textImageFile;
        // The question comes up during the click, so its answer must be waiting beforehand.
        m_answers->enqueue(QDialogButtonBox::Yes);
        QVERIFY(clickButton(&panel, "btnApplyToAll"));
        QCOMPARE(m_answers->count(), 1);
        // This one question was expected. It is cleared from the count because cleanup() demands
        // zero.
        m_answers->clear();
    }
    // The panel's own picture is gone with it; each item kept a copy of its own.
    QVERIFY(!QFile::exists(textFile));
    // applySettings() is never called here: the button itself must have written the mark into both
    // items, the edited one included.
    const QRect inFirst = watermarkRect(first->input());
    const QRect inSecond = watermarkRect(second->input());
    QCOMPARE(inFirst.topLeft(), QPoint(80, 60));
    // The second item's frame is 480x272, so (80, 60) becomes 80 * 480 / 320 = 120 and 60 * 272 /
    // 240 = 68.
    QVERIFY2(qAbs(inSecond.left() - 120) <= 1 && qAbs(inSecond.top() - 68) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(inSecond.left()).arg(inSecond.top())));
    QVERIFY(qAbs(inSecond.width() - inFirst.width() * 480 / 320) <= 1);

    // Converted after the panel and its picture are gone, so a mark in the output proves that the
    // items do not depend on that file.
    for (MvVideoItem* item : { first, second }) {
        QTemporaryDir folder;
        QString error;
        const QString converted = convert(model.model(), item, folder.path(), &error);
        QVERIFY2(!converted.isEmpty(), qPrintable(error));
        const QImage frame = DecodedMedia::frameAt(converted, 0.5);
        const QRect area = watermarkRect(item->input());
        // White strokes inside, nothing of the mark outside.
        int white = 0;
        // The flat picture has a grey value of about 113, so a pixel above 200 can only come from
        // the mark.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                white += qGray(frame.pixel(x, y)) > 200 ? 1 : 0;
        }
        QVERIFY2(white > 20, qPrintable(QString::number(white)));
        // The second output is letterboxed: only the picture's own part is compared.
        const QImage picture = item == first ? frame : frame.copy(59, 0, 362, 272);
        // At 4:3 and 272 rows the picture is 362 columns wide, which leaves 59 on each side of the
        // 480. Cutting the bars away moves its origin, so the area moves left by the same 59, for
        // example from 120 to 61.
        const QRect pictureArea = item == first ? area : area.translated(-59, 0);
        // Two more pixels are trimmed all round, where the picture blends into the bars, and the
        // area is shifted by 2 to match.
        const int outside = largestDifferenceOutside(picture.copy(2, 2, picture.width() - 4,
                                                                  picture.height() - 4),
                                                     pictureArea.translated(-2, -2), 2, kFlat);
        QVERIFY2(outside <= 16, qPrintable(QString::number(outside)));
    }
}

QTEST_MAIN(TstEditorCropMarkMedia)
#include "tst_editor_cropmark_media.moc"
