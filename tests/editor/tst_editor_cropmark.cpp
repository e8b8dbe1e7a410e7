// The crop and watermark pages on real items through their real controls: dragging the focus
// rectangles, kept proportions, and the watermark's failures.
#include "cropmarkfixtures.h"
#include "editorfixtures.h"

#include "editing/mvvideoeditor.h"
#include "editing/mvvideoeditorex.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"

#include "controls/jovideooperationviewer.h"
#include "engine/mediafilterbuilder.h"
#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace EditorFixtures;
using namespace CropMarkFixtures;

namespace {

// Takes the record member by value and hands back a copy, so that QCOMPARE and QVERIFY work on a
// temporary instead of binding a reference to the member inside the record. For a pointer member
// such as waterMark.file only the pointer is copied, so a call that reads the text must do so in
// the same expression as workingRecord().
template <typename T>
T field(T value)
{
    return value;
}

// Searches the whole tree below root and answers null when no descendant has both the type and the
// object name. Several callers use the result at once, so a control renamed on the page has to be
// renamed here too.
template <typename T>
T* child(QWidget* root, const char* name)
{
    return root->findChild<T*>(QLatin1String(name));
}

// Drags with the mouse from one frame point to another on the viewer.
void drag(JoVideoOperationViewer* viewer, const QPoint& fromFrame, const QPoint& toFrame)
{
    // A frame pixel may cover several widget pixels or less than one. Mapping a 1x1 rectangle and
    // taking its centre aims at the middle of that pixel, not at an edge shared with its
    // neighbour.
    const QPoint from = viewer->mapFromFrame(QRect(fromFrame, QSize(1, 1))).center();
    const QPoint to = viewer->mapFromFrame(QRect(toFrame, QSize(1, 1))).center();
    QTest::mousePress(viewer, Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 8;
    // The way is cut into eight moves, as a hand would make it. Multiplying before dividing makes
    // the last one (i = 8) land exactly on the target, so the release adds no movement of its own.
    // Over 40 widget pixels the moves come 5 apart.
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + (to - from) * i / steps;
        // The event is built by hand to state that the left button is held during the move: no
        // button changed (NoButton), but the left one is down in the buttons argument. Without it
        // a viewer cannot tell a drag from hovering.
        QMouseEvent move(QEvent::MouseMove, at, viewer->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewer, &move);
    }
    QTest::mouseRelease(viewer, Qt::LeftButton, Qt::NoModifier, to);
}

// Answers whether the button was there to click, not whether the panel took the picture. A refused
// file therefore also gives true, and callers must check the working record themselves.
bool choosePicture(QWidget& panel, const QString& path)
{
    // The answer is prepared before the click, because a modal dialog keeps the click from
    // returning until it is closed. The path is captured by value, so the function does not depend
    // on the caller's string.
    answerNextDialog([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        dialog->selectFile(path);
        if (auto* typed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            typed->setText(path);
        // QFileDialog makes done() protected while QDialog has it public, hence the cast. The call
        // is virtual and still runs the file dialog's own version, but it skips the checks that
        // accept() makes on the typed name.
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        return true;
    });
    return clickButton(&panel, "btnWatermarkPicSel");
}

// The record holds a position and a size, and QRect takes the same four numbers, so its right() is
// left + width - 1. The result is a copy and outlives a record that exists only for the length of
// the call.
QRect cropOf(const CIInput* input)
{
    return QRect(input->crop.left, input->crop.top, input->crop.width, input->crop.height);
}

} // namespace

// Drives the editor panels through their controls and reads the outcome from the working record,
// the watermark helper and the viewer. A typical test loads a clip into a model, opens a page,
// acts, and compares; some then call applySettings() and check the item's own input, which is the
// step from the panel's draft to the item. Each test builds its own model and panel, while the
// settings folder is shared by the whole run. Nothing is converted here.
class TstEditorCropMark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void dragSetsInclusiveCrop();
    void keepAspectModeHoldsProportions_data();
    void keepAspectModeHoldsProportions();
    void unwritableTextPictureIsReportedAndNotApplied();
    void pictureThatDoesNotLoadIsRefused_data();
    void pictureThatDoesNotLoadIsRefused();
    void resetSwitchesToTextMode();
    void namesNeverReachTheDescription_data();
    void namesNeverReachTheDescription();
    void dragSetsInclusiveWatermarkArea();
    void pictureSizesTheArea_data();
    void pictureSizesTheArea();
    void textIsLimitedAndLineBreaksAreDrawn();
    void colourKeepsTheAreaFontResizesIt();

private:
    // Returns void because a failing QVERIFY leaves the function with a plain return. Page is one
    // of the MvVideoEditorEx::EditPage values.
    void openPage(MvVideoEditorEx& panel, MvVideoItem* item, int page);
    QTemporaryDir m_storage;
};

void TstEditorCropMark::initTestCase()
{
    // Keeps the run away from the settings and data of the person running it: QStandardPaths
    // answers test locations from here on.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_storage.isValid());
    // Tried once up front, since QtTest runs none of the test functions when initTestCase fails. A
    // clip that cannot be made is then reported once and not by every test.
    QVERIFY(!flatClip(1).isEmpty());
}

void TstEditorCropMark::init()
{
    // Runs before each test function and each data row, so a row starts with the same storage
    // folder and a scale of 1.0 whatever the screen's own scaling is.
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
}

void TstEditorCropMark::openPage(MvVideoEditorEx& panel, MvVideoItem* item, int page)
{
    // The window must have a real size and be exposed before any mouse or key event is sent, as
    // the viewer's mapping between frame and widget depends on its laid out size.
    panel.resize(900, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage(page));
}

void TstEditorCropMark::dragSetsInclusiveCrop()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(1), kMp4);
    QVERIFY(item);
    // Declared after the model, so it is destroyed first and never outlives the item it edits. The
    // other tests keep the same order.
    MvVideoEditorEx panel;
    openPage(panel, item, MvVideoEditorEx::EditPage_Crop);
    // With the proportions released, the drag alone decides the rectangle.
    QVERIFY(setChecked(&panel, "chkKeepAspectRatio", false));
    auto* viewer = child<JoVideoOperationViewer>(&panel, "frmOrgVideoViewer");
    // More than 100 widget pixels for 320 frame columns means that one widget pixel stands for at
    // most about 3 columns. That is where the tolerance of 3 in the checks below comes from.
    QVERIFY(viewer->mapFromFrame(QRect(0, 0, 320, 240)).width() > 100);
    // The bottom right corner pulled in, then the whole rectangle moved.
    drag(viewer, QPoint(319, 239), QPoint(199, 149));
    // Starts inside the rectangle, so it moves and does not resize. The first drag left columns 0
    // to 199 and rows 0 to 149, which is 200x150; this one goes 50 right and 30 down, so the
    // corner is expected at (50, 30).
    drag(viewer, QPoint(60, 50), QPoint(110, 80));
    const QRect shown = viewer->focusRect();
    const QRect stored = cropOf(panel.workingRecord().get());
    // Compared exactly: rounding in the mouse mapping may shift the rectangle from the ideal
    // numbers, but viewer and record must still agree on the one that resulted.
    QCOMPARE(stored, shown);
    // Inclusive: the last column kept is left + width - 1.
    QCOMPARE(stored.left() + stored.width() - 1, shown.right());
    QCOMPARE(stored.top() + stored.height() - 1, shown.bottom());
    QVERIFY2(qAbs(stored.width() - 200) <= 3 && qAbs(stored.height() - 150) <= 3,
             qPrintable(QStringLiteral("%1x%2").arg(stored.width()).arg(stored.height())));
    QVERIFY2(qAbs(stored.left() - 50) <= 3 && qAbs(stored.top() - 30) <= 3,
             qPrintable(QStringLiteral("%1,%2").arg(stored.left()).arg(stored.top())));
    QCOMPARE(child<QSpinBox>(&panel, "spinCropLeft")->value(), stored.left());
    QCOMPARE(child<QSpinBox>(&panel, "spinCropTop")->value(), stored.top());
    QCOMPARE(child<QSpinBox>(&panel, "spinCropWidth")->value(), stored.width());
    QCOMPARE(child<QSpinBox>(&panel, "spinCropHeight")->value(), stored.height());
    QVERIFY(panel.applySettings());
    QCOMPARE(cropOf(item->input()), stored);
}

void TstEditorCropMark::keepAspectModeHoldsProportions_data()
{
    // The mode is the data value attached to the combo box entry, not its position in the list.
    // "Original" and "4:3" expect the same 1.333 for this clip but get there through different
    // modes.
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("ratio");
    // The source is 320x240 with square pixels: as shown equals source pixels.
    QTest::newRow("original") << 0 << 320.0 / 240.0;
    QTest::newRow("crop area") << 1 << 200.0 / 100.0;
    QTest::newRow("16:9") << 2 << 16.0 / 9.0;
    QTest::newRow("4:3") << 3 << 4.0 / 3.0;
}

void TstEditorCropMark::keepAspectModeHoldsProportions()
{
    QFETCH(int, mode);
    QFETCH(double, ratio);
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(1), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    openPage(panel, item, MvVideoEditorEx::EditPage_Crop);
    QVERIFY(setChecked(&panel, "chkKeepAspectRatio", false));
    // The crop area's own proportions are the ones it has when the mode is applied.
    QVERIFY(setSpin(&panel, "spinCropWidth", 200));
    // 200x100 is the 2:1 that the "crop area" row expects. Both values are typed while the
    // proportions are free, otherwise the second would change the first.
    QVERIFY(setSpin(&panel, "spinCropHeight", 100));
    auto* modes = child<QComboBox>(&panel, "cmbAspectRatioMode");
    modes->setCurrentIndex(modes->findData(mode));
    QVERIFY(setChecked(&panel, "chkKeepAspectRatio", true));
    // Reads the working record anew on every call, so the same check serves after each step. It
    // answers a bool for the caller's QVERIFY to report, and prints the measured size itself when
    // the ratio is off.
    const auto holds = [&](const QString& step) {
        const QRect crop = cropOf(panel.workingRecord().get());
        const double seen = double(crop.width()) / crop.height();
        const QString why = QStringLiteral("%1: %2x%3").arg(step).arg(crop.width()).arg(crop.height());
        // A pixel of rounding either way.
        const double slack = double(crop.width() + 1) / qMax(1, crop.height() - 1) - seen;
        // The slack is how far the ratio moves when the width grows and the height shrinks by one
        // pixel. For 200x100 that is 201/99 - 2 = 0.03, and with 0.01 added a ratio from 1.96 to
        // 2.04 passes. The qMax above keeps a height of 1 from dividing by zero.
        if (qAbs(seen - ratio) > slack + 0.01)
            qWarning("%s", qPrintable(why));
        return qAbs(seen - ratio) <= slack + 0.01;
    };
    QVERIFY(holds(QStringLiteral("mode chosen")));
    auto* viewer = child<JoVideoOperationViewer>(&panel, "frmOrgVideoViewer");
    const QRect before = viewer->focusRect();
    // The pull of 40 across and 10 down is 4:1 and fits none of the tested ratios, so the check
    // passes only when the drag itself is corrected.
    drag(viewer, before.bottomRight(), before.bottomRight() - QPoint(40, 10));
    QVERIFY(viewer->focusRect() != before);
    QVERIFY(holds(QStringLiteral("dragged")));
    QCOMPARE(cropOf(panel.workingRecord().get()), viewer->focusRect());
    QVERIFY(setSpin(&panel, "spinCropWidth", 120));
    QVERIFY(holds(QStringLiteral("width typed")));
    // Each side is typed in turn so that the other has to follow in both directions. A height of
    // 60 calls for a width of 120 at 2:1 and of 80 at 4:3.
    QVERIFY(setSpin(&panel, "spinCropHeight", 60));
    QVERIFY(holds(QStringLiteral("height typed")));
    QCOMPARE(child<QSpinBox>(&panel, "spinCropWidth")->value(),
             field(panel.workingRecord()->crop.width));
    QCOMPARE(child<QSpinBox>(&panel, "spinCropHeight")->value(),
             field(panel.workingRecord()->crop.height));
}

void TstEditorCropMark::unwritableTextPictureIsReportedAndNotApplied()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(1), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    openPage(panel, item, MvVideoEditorEx::EditPage_Watermark);
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    auto* edit = child<QLineEdit>(&panel, "edtWatermarkText");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Old"));
    QVERIFY(field(panel.workingRecord()->waterMark.file));
    // The picture file can no longer be written: a folder stands where it was.
    const QString file = panel.workingWatermarkHelper().textImageFile;
    // A folder of the same name blocks writing whatever rights the user running the test has,
    // which a read-only file would not do for an administrator.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file));
    // Created only now, so its count covers just the failing edits. Three keys are typed and more
    // than one of them may raise the message, hence at least one is asked for and not exactly one.
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::Ok };
    QTest::keyClicks(edit, QStringLiteral("New"));
    QVERIFY(answers.count() >= 1);
    QVERIFY(answers.last().text.contains(QDir::toNativeSeparators(file)));
    // The old text is never shown in place of the new one, not even after other changes.
    QVERIFY(!field(panel.workingRecord()->waterMark.file));
    // Any other change builds the working record again, and it must not pick up the picture of
    // "Old" on the way.
    QVERIFY(setSpin(&panel, "spinWatermarkLeft", 5));
    QVERIFY(!field(panel.workingRecord()->waterMark.file));
    QVERIFY(panel.applySettings());
    QVERIFY(!field(item->input()->waterMark.file));

    // Writable again: the next edit renders and applies.
    QVERIFY(QDir().rmdir(file));
    // One more key is enough, because the text is rendered as a whole. The record must name the
    // picture again, and the file must load as an image.
    QTest::keyClicks(edit, QStringLiteral("!"));
    QVERIFY(field(panel.workingRecord()->waterMark.file));
    QVERIFY(!QImage(file).isNull());
}

void TstEditorCropMark::pictureThatDoesNotLoadIsRefused_data()
{
    QTest::addColumn<bool>("tabbed");
    QTest::newRow("tabbed panel") << true;
    QTest::newRow("quick edit panel") << false;
}

// Both editors refuse a file that is no picture alike: a message naming it, and the picture
// chosen before kept on the page and in the working record.
void TstEditorCropMark::pictureThatDoesNotLoadIsRefused()
{
    QFETCH(bool, tabbed);
    QTemporaryDir pictures;
    const QString good = writePicture(pictures.path(), QStringLiteral("good.png"), QSize(40, 30),
                                      QColor(255, 0, 0));
    const QString broken = QDir(pictures.path()).filePath(QStringLiteral("broken.png"));
    {
        // The inner block closes the file, and so writes its content out, before the panel tries
        // to read it.
        QFile out(broken);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("not a picture at all");
    }
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(1), kMp4);
    QVERIFY(item);
    MvVideoEditorEx tabbedPanel;
    MvVideoEditor quickPanel;
    // Both panels are built but only the chosen one gets the item. The cast gives the two branches
    // a common type, so the controls can be reached by name through one reference.
    QWidget& panel = tabbed ? static_cast<QWidget&>(tabbedPanel) : quickPanel;
    if (tabbed) {
        openPage(tabbedPanel, item, MvVideoEditorEx::EditPage_Watermark);
    } else {
        quickPanel.resize(900, 700);
        quickPanel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&quickPanel));
        QVERIFY(quickPanel.Init(model.indexOf(item), MvVideoEditor::Tab_Watermark));
    }
    // These two lambdas hide which editor is under test. The second states its return type because
    // a deduced one would copy the helper instead of referring to it.
    const auto working = [&] {
        return tabbed ? tabbedPanel.workingRecord() : quickPanel.workingRecord();
    };
    const auto workingMark = [&]() -> const MvWatermarkHelper& {
        return tabbed ? tabbedPanel.workingWatermarkHelper()
                      : quickPanel.workingWatermarkHelper();
    };
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    QVERIFY(setChecked(&panel, "radioWatermarkPic", true));
    QVERIFY(choosePicture(panel, good));
    QCOMPARE(QString::fromUtf8(field(working()->waterMark.file)), good);
    // Kept as a plain number, since the record it comes from is gone after this line.
    const int width = working()->waterMark.width;
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::Ok };
    QVERIFY(choosePicture(panel, broken));
    QCOMPARE(answers.count(), 1);
    QVERIFY(answers.last().text.contains(QDir::toNativeSeparators(broken)));
    // The earlier choice stays, and the broken file never reaches the engine.
    QCOMPARE(workingMark().pictureFile, good);
    QCOMPARE(child<QLineEdit>(&panel, "edtWatermarkPic")->text(), good);
    QCOMPARE(QString::fromUtf8(field(working()->waterMark.file)), good);
    QCOMPARE(field(working()->waterMark.width), width);
}

void TstEditorCropMark::resetSwitchesToTextMode()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(1), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    openPage(panel, item, MvVideoEditorEx::EditPage_Watermark);
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    QVERIFY(setChecked(&panel, "radioWatermarkPic", true));
    QVERIFY(!panel.workingWatermarkHelper().textMode);
    QVERIFY(clickButton(&panel, "btnRestoreDefaults"));
    // The helper's mode and the radio buttons are checked apart, since one could be reset while
    // the other stays on the picture.
    QVERIFY(panel.workingWatermarkHelper().textMode);
    QVERIFY(child<QRadioButton>(&panel, "radioWatermarkText")->isChecked());
    QVERIFY(!child<QRadioButton>(&panel, "radioWatermarkPic")->isChecked());
    // Shown as text mode, it acts as text mode once enabled again.
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    QVERIFY(child<QLineEdit>(&panel, "edtWatermarkText")->isEnabled());
    QVERIFY(!child<QLineEdit>(&panel, "edtWatermarkPic")->isEnabled());
}

void TstEditorCropMark::namesNeverReachTheDescription_data()
{
    // Every name ends in "png", so looking for those three letters in the description finds a leak
    // of any row's name.
    QTest::addColumn<QString>("name");
    QTest::newRow("filter syntax") << QStringLiteral("a,b;c[d]e:f=g'h\\i%j.png");
    QTest::newRow("spaces and quotes") << QStringLiteral("my mark 'x' \"y\".png");
    QTest::newRow("newline") << QStringLiteral("two\nlines.png");
    QTest::newRow("labels") << QStringLiteral("[in]null[out];movie=x.png");
}

void TstEditorCropMark::namesNeverReachTheDescription()
{
    QFETCH(QString, name);
    QTemporaryDir pictures;
    const QString path = writePicture(pictures.path(), name, QSize(40, 30), QColor(0, 0, 255));
    QVERIFY(!path.isEmpty());
    CIInput input;
    // Starts the record from all zeros, so that only the members set below differ from that.
    std::memset(&input, 0, sizeof(input));
    input.waterMark.left = 10;
    input.waterMark.top = 20;
    input.waterMark.width = 40;
    input.waterMark.height = 30;
    input.effect.volume = 256;
    // A named array, because constData() points into it: the name stays valid through the
    // description and the picture load to the end of the test.
    const QByteArray bytes = path.toUtf8();
    MediaFilterBuilder::setWatermarkFile(input, bytes.constData());
    MediaFilterBuilder::Source source;
    source.size = QSize(320, 240);
    MediaFilterBuilder::Target target;
    target.watermark = true;
    const QString description = MediaFilterBuilder::videoDescription(input, source, target);
    // The picture is handed over as pixels; the description only names the label it comes in on.
    QVERIFY2(!description.contains(QStringLiteral("png")), qPrintable(description));
    QVERIFY2(description.contains(QStringLiteral("[wm]overlay=x=10:y=20")), qPrintable(description));
    // Loading succeeds only when the odd name reached the file system unchanged. 40x30 is the size
    // of both the picture and the area.
    const QImage picture = MediaFilterBuilder::watermarkPicture(input);
    QCOMPARE(picture.size(), QSize(40, 30));
}

void TstEditorCropMark::dragSetsInclusiveWatermarkArea()
{
    QTemporaryDir pictures;
    const QString path = writePicture(pictures.path(), QStringLiteral("mark.png"), QSize(60, 40),
                                      QColor(255, 0, 0));
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(1), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    openPage(panel, item, MvVideoEditorEx::EditPage_Watermark);
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    QVERIFY(setChecked(&panel, "radioWatermarkPic", true));
    QVERIFY(choosePicture(panel, path));
    // 60x40 lies within a quarter of the 320x240 frame each way (80x60), so the area takes the
    // picture's own size.
    QCOMPARE(field(panel.workingRecord()->waterMark.width), 60);
    auto* viewer = child<JoVideoOperationViewer>(&panel, "frmOutVideoViewer");
    QVERIFY(viewer->mapFromFrame(QRect(0, 0, 320, 240)).width() > 100);
    // (30, 20) is the middle of the 60x40 mark at the top left corner, so this moves it by 100 and
    // 80. Its size must come out unchanged, and that is compared without tolerance.
    drag(viewer, QPoint(30, 20), QPoint(130, 100));
    const QRect shown = viewer->focusRect();
    const std::unique_ptr<CIInput> input = panel.workingRecord();
    const QRect stored(input->waterMark.left, input->waterMark.top, input->waterMark.width,
                       input->waterMark.height);
    QCOMPARE(stored, shown);
    QCOMPARE(stored.left() + stored.width() - 1, shown.right());
    QVERIFY2(qAbs(stored.left() - 100) <= 3 && qAbs(stored.top() - 80) <= 3,
             qPrintable(QStringLiteral("%1,%2").arg(stored.left()).arg(stored.top())));
    QCOMPARE(stored.size(), QSize(60, 40));
    QCOMPARE(child<QSpinBox>(&panel, "spinWatermarkLeft")->value(), stored.left());
    QCOMPARE(child<QSpinBox>(&panel, "spinWatermarkTop")->value(), stored.top());
}

void TstEditorCropMark::pictureSizesTheArea_data()
{
    // A quarter of 1280x720 is 320x180, and each side is limited on its own, so 400x300 becomes
    // 320x180 and loses its 4:3 shape. From column 1100 only 1280 - 1100 = 180 columns are left,
    // while the height stays at 180.
    QTest::addColumn<int>("left");
    QTest::addColumn<QSize>("area");
    // A 400x300 picture on a 1280x720 output: at most a quarter of the frame each way...
    QTest::newRow("left 0") << 0 << QSize(320, 180);
    // ...and never past the frame's right edge.
    QTest::newRow("left 1100") << 1100 << QSize(180, 180);
}

void TstEditorCropMark::pictureSizesTheArea()
{
    QFETCH(int, left);
    QFETCH(QSize, area);
    QTemporaryDir pictures;
    const QString path = writePicture(pictures.path(), QStringLiteral("big.png"), QSize(400, 300),
                                      QColor(0, 0, 255));
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(1), kMp4);
    QVERIFY(item);
    // The output size is set before the panel opens, so the page works with the 1280x720 frame
    // from the start.
    COOutput* output = item->output(0, false);
    output->width = 1280;
    output->height = 720;
    output->displayAspectNum = 16;
    output->displayAspectDen = 9;
    MvVideoEditorEx panel;
    openPage(panel, item, MvVideoEditorEx::EditPage_Watermark);
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    QVERIFY(setChecked(&panel, "radioWatermarkPic", true));
    // Made narrow first: 1100 + 10 stays inside 1280, whereas a wide area would cross the right
    // edge at that position. Choosing the picture then replaces the 10.
    QVERIFY(setSpin(&panel, "spinWatermarkWidth", 10));
    QVERIFY(setSpin(&panel, "spinWatermarkLeft", left));
    QVERIFY(choosePicture(panel, path));
    QCOMPARE(QSize(panel.workingRecord()->waterMark.width, panel.workingRecord()->waterMark.height),
             area);
    QCOMPARE(child<QSpinBox>(&panel, "spinWatermarkWidth")->value(), area.width());
}

void TstEditorCropMark::textIsLimitedAndLineBreaksAreDrawn()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(1), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    openPage(panel, item, MvVideoEditorEx::EditPage_Watermark);
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    auto* edit = child<QLineEdit>(&panel, "edtWatermarkText");
    edit->setFocus();
    // Two characters more than the limit, so the last two keys must have no effect.
    QTest::keyClicks(edit, QString(130, QLatin1Char('x')));
    QCOMPARE(panel.workingWatermarkHelper().text.size(), 128);
    edit->clear();
    // A pasted text keeps its line break; both lines are drawn.
    edit->insert(QStringLiteral("X"));
    // QImage reads the file at once, so this picture stays as it was when the next insert renders
    // over the same file.
    const QImage oneLine(panel.workingWatermarkHelper().textImageFile);
    edit->insert(QStringLiteral("\nX"));
    QCOMPARE(panel.workingWatermarkHelper().text, QStringLiteral("X\nX"));
    const QImage twoLines(panel.workingWatermarkHelper().textImageFile);
    QVERIFY(!oneLine.isNull() && !twoLines.isNull());
    QVERIFY2(twoLines.height() >= 2 * oneLine.height() - 2,
             qPrintable(QStringLiteral("%1 / %2").arg(twoLines.height()).arg(oneLine.height())));
    QVERIFY(field(panel.workingRecord()->waterMark.file));
}

void TstEditorCropMark::colourKeepsTheAreaFontResizesIt()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(1), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    openPage(panel, item, MvVideoEditorEx::EditPage_Watermark);
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    auto* edit = child<QLineEdit>(&panel, "edtWatermarkText");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Mark"));
    // A size set by hand that the rendered text would hardly have by itself, so a resize by the
    // colour change would show.
    QVERIFY(setSpin(&panel, "spinWatermarkWidth", 50));
    QVERIFY(setSpin(&panel, "spinWatermarkHeight", 20));
    const QString file = panel.workingWatermarkHelper().textImageFile;
    answerNextDialog([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        if (!dialog)
            return false;
        dialog->setCurrentColor(QColor(255, 0, 0));
        dialog->accept();
        return true;
    });
    QVERIFY(clickButton(&panel, "btnWatermarkTextColor"));
    QCOMPARE(panel.workingWatermarkHelper().color, QColor(255, 0, 0));
    QCOMPARE(field(panel.workingRecord()->waterMark.width), 50);
    QCOMPARE(field(panel.workingRecord()->waterMark.height), 20);
    const QImage red(file);
    // Stroke edges are blended and only partly opaque, so a single fully opaque red pixel is
    // looked for and the search ends at the first one.
    bool sawRed = false;
    for (int y = 0; y < red.height() && !sawRed; ++y) {
        for (int x = 0; x < red.width() && !sawRed; ++x) {
            const QRgb pixel = red.pixel(x, y);
            sawRed = qAlpha(pixel) == 255 && qRed(pixel) == 255 && qGreen(pixel) == 0;
        }
    }
    QVERIFY(sawRed);

    // A copy of the current font with only the point size changed, so nothing but the size can
    // account for the new area.
    QFont small = panel.workingWatermarkHelper().font;
    small.setPointSize(12);
    answerNextDialog([small](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        if (!dialog)
            return false;
        dialog->setCurrentFont(small);
        dialog->accept();
        return true;
    });
    QVERIFY(clickButton(&panel, "btnWatermarkTextFont"));
    QCOMPARE(panel.workingWatermarkHelper().font.pointSize(), 12);
    const QImage rendered(file);
    // The area now follows the rendered picture on both sides, and the 50x20 set by hand is given
    // up.
    QCOMPARE(field(panel.workingRecord()->waterMark.width), rendered.width());
    QCOMPARE(field(panel.workingRecord()->waterMark.height), rendered.height());
    QVERIFY(rendered.height() < 40);
}

QTEST_MAIN(TstEditorCropMark)
#include "tst_editor_cropmark.moc"
