// The editor panel on real items: its form, the working copies and how they reach the item,
// the resets, Apply to All, and items that cannot be edited.
#include "editorfixtures.h"

#include "editing/mvtrimitem.h"
#include "editing/mvvideoeditorex.h"
#include "model/mvcrophelper.h"
#include "model/mveditsettings.h"
#include "model/mvmergeditem.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"
#include "model/mvwatermarkhelper.h"

#include "controls/jovideooperationviewer.h"
#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "support/testmedia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace EditorFixtures;

namespace {

// Takes and returns the value itself, so QCOMPARE gets a copy and not a reference into an engine
// record. That works even for members a reference cannot bind to, such as those of a packed
// struct.
template <typename T>
T field(T value)
{
    return value;
}

// Looks through all levels below root and needs both type and object name to match. It gives null
// otherwise, so the names used in the tests have to follow the form.
template <typename T>
T* child(QWidget* root, const char* name)
{
    return root->findChild<T*>(QLatin1String(name));
}

} // namespace

// setEditItem() loads an item into the panel's working record, the form's controls change that
// record, and applySettings() or Apply to All carries it to items. The tests look at the three
// places separately: the control, workingRecord() and the item's input(). Most panels here are
// never shown, which is why visibility is asked with isVisibleTo().
class TstEditorPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void formRanges_data();
    void formRanges();
    void anaglyphKinds();
    void threeDOffShowsNeutralChoice();
    void volumeRoundTrip_data();
    void volumeRoundTrip();
    void effectsReachItemOnlyThroughApply();
    void restoreDefaults_data();
    void restoreDefaults();
    void restoreDefaultsOf3DFollowsProfile();
    void applyToAllReachesEveryOtherItem();
    void applyToAllQuestionEscapesToNo();
    void applyToAllAnsweredNoChangesNothing();
    void applyToAllKeepsTheEditedWatermark_data();
    void applyToAllKeepsTheEditedWatermark();
    void applyToAllCopiesOnlyTheShownPage_data();
    void applyToAllCopiesOnlyTheShownPage();
    void outputAspectWithoutDisplayAspect_data();
    void outputAspectWithoutDisplayAspect();
    void threeDTypeLabels_data();
    void threeDTypeLabels();
    void shortTrimLengthMeansWholeSource();
    void disabledPageIsNeitherComparedNorWritten();
    void watermarkKeepsOutputPixelsAfterPreview();
    void mergedItemWithoutPartsCannotBeEdited();
    void unmergedTrimItemCannotBeEdited();
    void mergedItemEditsFirstPartWithVideo();
    void childChooserOffersOnlyTheParts();
    void vanishedSourceDisablesControls();
    void previewSoundOffKeepsOutputVolume();
    void decodeSizeRoundsDown();
    void languageChangeKeepsChoicesAndLabels();
    void cropStaysInsideTheFrame();
    void detectFindsThePictureInsideTheBorders();
    void detectOnABlackSourceSaysWhy();
    void arrowKeysMoveTheCropArea();
    void textWatermarkIsRenderedAndSized();

private:
    // Keeps the settings of these tests apart from any others and disappears with the test object.
    QTemporaryDir m_storage;
};

// The clips used by several tests are made once here. If one cannot be made, the run stops with
// the reason given by TestMedia.
void TstEditorPanel::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_storage.isValid());
    QVERIFY2(!flatClip().isEmpty() && !toneAudio().isEmpty()
                 && !TestMedia::interlaced().isEmpty(),
             qPrintable(TestMedia::lastError()));
}

// Called before each test function, so a test cannot inherit a settings folder or zoom that an
// earlier one changed.
void TstEditorPanel::init()
{
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
}

// The value column is what a control shows before any item is loaded. A slider and the spin box
// beside it have equal limits, so neither can reach a value the other cannot show.
void TstEditorPanel::formRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::newRow("brightness slider") << "sliderBrightness" << -100 << 100 << 0;
    QTest::newRow("brightness spin") << "spinBrightness" << -100 << 100 << 0;
    QTest::newRow("contrast slider") << "sliderContrast" << -100 << 100 << 0;
    QTest::newRow("contrast spin") << "spinContrast" << -100 << 100 << 0;
    QTest::newRow("saturation slider") << "sliderSaturation" << -100 << 100 << 0;
    QTest::newRow("saturation spin") << "spinSaturation" << -100 << 100 << 0;
    QTest::newRow("hue slider") << "sliderHue" << -100 << 100 << 0;
    QTest::newRow("hue spin") << "spinHue" << -100 << 100 << 0;
    QTest::newRow("depth slider") << "slider3DDepth" << 1 << 50 << 5;
    QTest::newRow("depth spin") << "spin3DDepth" << 1 << 50 << 5;
    QTest::newRow("volume slider") << "outputVolume" << 0 << 200 << 100;
    QTest::newRow("volume spin") << "spinOutputVolume" << 0 << 200 << 100;
    QTest::newRow("preview volume") << "previewVolume" << 0 << 100 << 50;
    // Transparency ends at 99, so a watermark cannot be made fully invisible by this control.
    QTest::newRow("transparency") << "spinWatermarkTransparent" << 0 << 99 << 50;
}

// The name is looked up as a slider first. A spin box is not a QAbstractSlider, so its rows find
// null there and go on to the second half.
void TstEditorPanel::formRanges()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    MvVideoEditorEx panel;
    auto* control = panel.findChild<QAbstractSlider*>(name);
    if (control) {
        QCOMPARE(control->minimum(), minimum);
        QCOMPARE(control->maximum(), maximum);
        QCOMPARE(control->value(), value);
        // The preview volume is left out of the tick mark checks, as it is a playback control and
        // not an edit setting.
        if (name != QLatin1String("previewVolume")) {
            auto* slider = qobject_cast<QSlider*>(control);
            QVERIFY(slider);
            QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
            QCOMPARE(slider->tickInterval(), 25);
        }
        return;
    }
    auto* spin = panel.findChild<QSpinBox*>(name);
    QVERIFY2(spin, qPrintable(name));
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    QCOMPARE(spin->value(), value);
    if (name == QLatin1String("spinOutputVolume"))
        QCOMPARE(spin->suffix(), QStringLiteral("%"));
}

// Each row of the list stores its 3D type as data, 10 plus the row number. Row 3 therefore holds
// 13, the type that the 3D tests know as red/cyan anaglyph.
void TstEditorPanel::anaglyphKinds()
{
    MvVideoEditorEx panel;
    auto* list = child<QComboBox>(&panel, "cmb3DAnaglyph");
    QVERIFY(list);
    QCOMPARE(list->count(), 10);
    for (int row = 0; row < list->count(); ++row) {
        QCOMPARE(list->itemData(row).toInt(), 10 + row);
        // The tooltip repeats the entry in full, for names too long for the box.
        QCOMPARE(list->itemData(row, Qt::ToolTipRole).toString(), list->itemText(row));
    }
    QCOMPARE(list->itemText(3), QStringLiteral("Red/cyan anaglyph, high quality Dubois"));
    auto* zoom = child<QComboBox>(&panel, "cmbZoomMode");
    QCOMPARE(zoom->count(), 4);
    // The zoom modes are numbered from 1, so the row number and the stored mode differ by one.
    QCOMPARE(zoom->itemData(0).toInt(), 1);
    QCOMPARE(zoom->itemText(2), QStringLiteral("Pan & Scan"));
}

// An item without 3D still needs something chosen in the form: split screen, side by side half
// width, anaglyph 12 and depth 5. These are what a user starts from when switching 3D on.
void TstEditorPanel::threeDOffShowsNeutralChoice()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    QVERIFY(!child<QCheckBox>(&panel, "chk3DEnable")->isChecked());
    QVERIFY(child<QRadioButton>(&panel, "radio3DSplitScreen")->isChecked());
    QVERIFY(child<QRadioButton>(&panel, "radio3DSideHalf")->isChecked());
    QCOMPARE(child<QComboBox>(&panel, "cmb3DAnaglyph")->currentData().toInt(), 12);
    QCOMPARE(child<QSpinBox>(&panel, "spin3DDepth")->value(), 5);
    QCOMPARE(child<QSlider>(&panel, "slider3DDepth")->value(), 5);
    QVERIFY(!child<QCheckBox>(&panel, "chk3DSwitchLR")->isChecked());
    // Off, none of the 3D choices may be used.
    QVERIFY(!child<QRadioButton>(&panel, "radio3DSide")->isEnabled());
    QVERIFY(!child<QSpinBox>(&panel, "spin3DDepth")->isEnabled());
}

// The engine's volume has 256 for 100 %, so stored = percent * 2.56: 150 gives 384 and 200 gives
// 512. The 1 % row guards the rounding: 2.56 is kept as 3, while cutting it to 2 would be only
// 0.78 %.
void TstEditorPanel::volumeRoundTrip_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("stored");
    QTest::newRow("100 %") << 100 << 256;
    QTest::newRow("1 %") << 1 << 3;
    QTest::newRow("150 %") << 150 << 384;
    QTest::newRow("50 %") << 50 << 128;
    QTest::newRow("0 %") << 0 << 0;
    QTest::newRow("200 %") << 200 << 512;
}

// Goes from percent to the stored value and back, through two panels. The first one is closed
// before the second opens, so the percentage shown again can come from the item alone.
void TstEditorPanel::volumeRoundTrip()
{
    QFETCH(int, percent);
    QFETCH(int, stored);
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    {
        MvVideoEditorEx panel;
        QVERIFY(panel.setEditItem(item));
        panel.showEditPage(MvVideoEditorEx::EditPage_Audio);
        QVERIFY(setSpin(&panel, "spinOutputVolume", percent));
        QCOMPARE(child<QSlider>(&panel, "outputVolume")->value(), percent);
        QCOMPARE(field(panel.workingRecord()->effect.volume), stored);
        // The item starts at 256, so setting 100 % changes nothing; the other rows must count as a
        // change.
        QCOMPARE(panel.isSettingModified(), percent != 100);
        QVERIFY(panel.applySettings());
    }
    // Apply must write the engine's number unchanged; any rounding here would add up over repeated
    // edits.
    QCOMPARE(field(item->input()->effect.volume), stored);
    MvVideoEditorEx again;
    QVERIFY(again.setEditItem(item));
    QCOMPARE(child<QSpinBox>(&again, "spinOutputVolume")->value(), percent);
    QCOMPARE(child<QSlider>(&again, "outputVolume")->value(), percent);
}

// Shows the two halves of the working copy rule: edits stay in the panel until Apply, and after
// Apply both sides are equal again. Each slider and its spin box are checked as a pair, since
// either may be the one the user moves.
void TstEditorPanel::effectsReachItemOnlyThroughApply()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    QSignalSpy changed(&panel, &MvVideoEditorEx::editSettingChanged);
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Effect);
    QVERIFY(!panel.isSettingModified());
    QVERIFY(setSlider(&panel, "sliderBrightness", 40));
    QCOMPARE(child<QSpinBox>(&panel, "spinBrightness")->value(), 40);
    QVERIFY(setSpin(&panel, "spinContrast", -25));
    QCOMPARE(child<QSlider>(&panel, "sliderContrast")->value(), -25);
    QVERIFY(setSlider(&panel, "sliderSaturation", 60));
    QVERIFY(setSpin(&panel, "spinHue", 15));
    QVERIFY(setChecked(&panel, "chkDeinterlacing", true));
    // A lower bound for the five edits. One edit may signal more than once as a slider and its
    // spin box update each other, and the spy was already listening while the item loaded.
    QVERIFY(changed.count() >= 5);

    // Nothing reaches the item before Apply.
    QCOMPARE(field(item->input()->effect.brightness), 0.0);
    // Deinterlacing is off in the item because this source is progressive.
    QCOMPARE(field(item->input()->effect.deinterlace), 0);
    QVERIFY(panel.isSettingModified());

    QVERIFY(panel.applySettings());
    QCOMPARE(field(item->input()->effect.brightness), 40.0);
    QCOMPARE(field(item->input()->effect.contrast), -25.0);
    QCOMPARE(field(item->input()->effect.saturation), 60.0);
    QCOMPARE(field(item->input()->effect.hue), 15.0);
    QCOMPARE(field(item->input()->effect.deinterlace), 1);
    // Modified means different from the item, not touched once, so writing the values clears it.
    QVERIFY(!panel.isSettingModified());
}

// The default for deinterlacing follows the source: off for a progressive clip, on for an
// interlaced one.
void TstEditorPanel::restoreDefaults_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("interlaced");
    QTest::newRow("progressive") << "flat" << false;
    QTest::newRow("interlaced") << "interlaced" << true;
}

// Moves the controls away from their defaults, restores, and checks the form and the working
// record. Effects and audio are restored on their own pages, one after the other.
void TstEditorPanel::restoreDefaults()
{
    QFETCH(QString, fixture);
    QFETCH(bool, interlaced);
    EditorModel model;
    const QString path = fixture == QLatin1String("flat") ? flatClip() : TestMedia::interlaced();
    MvVideoItem* item = model.addFile(path, kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));

    panel.showEditPage(MvVideoEditorEx::EditPage_Effect);
    QVERIFY(setSlider(&panel, "sliderBrightness", -70));
    QVERIFY(setSlider(&panel, "sliderContrast", 33));
    QVERIFY(setSlider(&panel, "sliderSaturation", -12));
    QVERIFY(setSlider(&panel, "sliderHue", 80));
    // Set to the opposite of the expected default, so the restore has something to undo in both
    // rows.
    QVERIFY(setChecked(&panel, "chkDeinterlacing", !interlaced));
    QVERIFY(clickButton(&panel, "btnRestoreDefaults"));
    for (const char* name : { "sliderBrightness", "sliderContrast", "sliderSaturation",
                              "sliderHue" })
        QCOMPARE(child<QSlider>(&panel, name)->value(), 0);
    QCOMPARE(child<QSpinBox>(&panel, "spinHue")->value(), 0);
    QCOMPARE(child<QCheckBox>(&panel, "chkDeinterlacing")->isChecked(), interlaced);
    QCOMPARE(field(panel.workingRecord()->effect.brightness), 0.0);
    QCOMPARE(field(panel.workingRecord()->effect.hue), 0.0);
    QCOMPARE(field(panel.workingRecord()->effect.deinterlace), interlaced ? 1 : 0);

    // On this page the same button resets the output volume: 170 % goes back to 100 %, which is
    // 256 in the record.
    panel.showEditPage(MvVideoEditorEx::EditPage_Audio);
    QVERIFY(setSpin(&panel, "spinOutputVolume", 170));
    QVERIFY(clickButton(&panel, "btnRestoreDefaults"));
    QCOMPARE(child<QSpinBox>(&panel, "spinOutputVolume")->value(), 100);
    QCOMPARE(field(panel.workingRecord()->effect.volume), 256);
    // Effect values came back to neutral too, so only deinterlacing can differ from the item.
    QCOMPARE(panel.isSettingModified(), false);
}

// The default of the 3D page is what the item's profile asks for, not simply off. Here that is
// type 1, full side by side, so restoring has to switch 3D on again.
void TstEditorPanel::restoreDefaultsOf3DFollowsProfile()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), QStringLiteral("3D Side by Side (MP4)"));
    QVERIFY(item);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_3D);
    QVERIFY(setChecked(&panel, "chk3DEnable", false));
    // Type 0 stands for no 3D in the record.
    QCOMPARE(field(panel.workingRecord()->video3D.output3DType), 0);
    QVERIFY(clickButton(&panel, "btnRestoreDefaults"));
    QVERIFY(child<QCheckBox>(&panel, "chk3DEnable")->isChecked());
    QVERIFY(child<QRadioButton>(&panel, "radio3DSide")->isChecked());
    QCOMPARE(field(panel.workingRecord()->video3D.output3DType), 1);
    QCOMPARE(field(panel.workingRecord()->video3D.depth), 5);
}

// All three items receive the values, the edited one included, so the user does not need a
// separate Apply for it. The interlaced third item shows that a different kind of source is
// reached too.
void TstEditorPanel::applyToAllReachesEveryOtherItem()
{
    EditorModel model;
    MvVideoItem* first = model.addFile(flatClip(), kMp4);
    MvVideoItem* second = model.addFile(flatClip(), kMp4);
    MvVideoItem* third = model.addFile(TestMedia::interlaced(), kMp4);
    QVERIFY(first && second && third);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(first));
    panel.showEditPage(MvVideoEditorEx::EditPage_Effect);
    // The panel is not on screen, where isVisible() would be false for any child. isVisibleTo()
    // asks whether the button would appear if the panel were shown.
    QVERIFY(child<QPushButton>(&panel, "btnApplyToAll")->isVisibleTo(&panel));
    QVERIFY(setSlider(&panel, "sliderBrightness", 30));
    QVERIFY(setSlider(&panel, "sliderSaturation", -40));
    // Created after the sliders were moved, so the single signal counted below belongs to Apply to
    // All.
    QSignalSpy changed(&panel, &MvVideoEditorEx::editSettingChanged);
    // Must exist before the click, because the question is asked and answered while the click is
    // being handled.
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::Yes };
    QVERIFY(clickButton(&panel, "btnApplyToAll"));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(changed.count(), 1);
    for (MvVideoItem* item : { first, second, third }) {
        QCOMPARE(field(item->input()->effect.brightness), 30.0);
        QCOMPARE(field(item->input()->effect.saturation), -40.0);
    }
    // The audio page offers no Apply to All.
    panel.showEditPage(MvVideoEditorEx::EditPage_Audio);
    QVERIFY(!child<QPushButton>(&panel, "btnApplyToAll")->isVisibleTo(&panel));
}

// Yes is the default button, yet Escape has to mean No, so closing the question never overwrites
// the settings of other items.
void TstEditorPanel::applyToAllQuestionEscapesToNo()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Effect);
    JoScriptedMessageAnswerer answers; // nothing queued: answers as Escape would
    QVERIFY(clickButton(&panel, "btnApplyToAll"));
    QCOMPARE(answers.count(), 1);
    const JoMessageBoxRequest request = answers.last();
    QCOMPARE(request.title, QStringLiteral("Edit"));
    QCOMPARE(request.text, QStringLiteral("Are you sure you want to apply the settings to all items?"));
    QCOMPARE(request.buttons, QDialogButtonBox::Yes | QDialogButtonBox::No);
    QCOMPARE(request.defaultButton, QDialogButtonBox::Yes);
    // The escape button must be one of the buttons the question shows, or there would be nothing
    // for Escape to press.
    QVERIFY(request.buttons.testFlag(request.escapeButton));
    QCOMPARE(request.escapeButton, QDialogButtonBox::No);
    QCOMPARE(JoMessageBox::escapeAnswer(request), QDialogButtonBox::No);
}

// A refusal leaves even the edited item alone: its contrast stays in the working copy until a
// normal Apply. No change signal is sent either.
void TstEditorPanel::applyToAllAnsweredNoChangesNothing()
{
    EditorModel model;
    MvVideoItem* first = model.addFile(flatClip(), kMp4);
    MvVideoItem* second = model.addFile(flatClip(), kMp4);
    QVERIFY(first && second);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(first));
    panel.showEditPage(MvVideoEditorEx::EditPage_Effect);
    QVERIFY(setSlider(&panel, "sliderContrast", 50));
    QSignalSpy changed(&panel, &MvVideoEditorEx::editSettingChanged);
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::No };
    QVERIFY(clickButton(&panel, "btnApplyToAll"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(field(first->input()->effect.contrast), 0.0);
    QCOMPARE(field(second->input()->effect.contrast), 0.0);
}

// The watermark's place is also kept as a fraction of the output. These offsets do not divide
// evenly: 13 / 720 is 0.01805..., so turning it back into pixels carelessly could give 12 instead
// of 13.
void TstEditorPanel::applyToAllKeepsTheEditedWatermark_data()
{
    QTest::addColumn<QSize>("output");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("720x576") << QSize(720, 576) << 13 << 29;
    QTest::newRow("1280x720") << QSize(1280, 720) << 491 << 13;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 123 << 39;
}

// The edited item takes the watermark it shows: after Apply to All nothing is left to apply.
void TstEditorPanel::applyToAllKeepsTheEditedWatermark()
{
    QFETCH(QSize, output);
    QFETCH(int, left);
    QFETCH(int, top);
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    // The output size is set before the panel loads the item, so the limits and fractions of the
    // watermark are worked out for it.
    COOutput* target = item->output(0, false);
    QVERIFY(target);
    target->width = output.width();
    target->height = output.height();
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Watermark);
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    auto* text = child<QLineEdit>(&panel, "edtWatermarkText");
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("Mark"));
    // Return finishes the entry, as it does for a user; the text then becomes the watermark.
    QTest::keyClick(text, Qt::Key_Return);
    QVERIFY(setSpin(&panel, "spinWatermarkLeft", left));
    QVERIFY(setSpin(&panel, "spinWatermarkTop", top));
    QCOMPARE(field(panel.workingRecord()->waterMark.left), left);
    QVERIFY(panel.isSettingModified());
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::Yes };
    QVERIFY(clickButton(&panel, "btnApplyToAll"));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(field(item->input()->waterMark.left), left);
    QCOMPARE(field(item->input()->waterMark.top), top);
    // If the position had shifted by a pixel on its way to the item, the panel would report a
    // change the user never made.
    QVERIFY(!panel.isSettingModified());
}

// These two pages offer the button and differ in what they copy, so each serves as the check on
// the other.
void TstEditorPanel::applyToAllCopiesOnlyTheShownPage_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("effects") << int(MvVideoEditorEx::EditPage_Effect);
    QTest::newRow("watermark") << int(MvVideoEditorEx::EditPage_Watermark);
}

// Every page of the edited item is changed; another item takes the shown page's settings, as
// the edited item shows them, and nothing of any other page.
void TstEditorPanel::applyToAllCopiesOnlyTheShownPage()
{
    QFETCH(int, page);
    EditorModel model;
    MvVideoItem* edited = model.addFile(flatClip(), kMp4);
    MvVideoItem* other = model.addFile(flatClip(), kMp4);
    QVERIFY(edited && other);
    // Gathers the settings of an item from its three sources, the input record and the crop and
    // watermark helpers, so that whole groups can be compared at once.
    const auto settingsOf = [](MvVideoItem* item) {
        return MvEditSettings::of(*item->input(), item->mvCropHelper(), item->mvWatermarkHelper());
    };
    // Taken before any edit, as the reference for what must not change in the other item.
    const MvEditSettings before = settingsOf(other);

    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(edited));
    panel.showEditPage(MvVideoEditorEx::EditPage_3D);
    QVERIFY(setChecked(&panel, "chk3DEnable", true));
    panel.showEditPage(MvVideoEditorEx::EditPage_Crop);
    // Released so that width and left can be set freely, without one pulling the rest of the crop
    // along.
    QVERIFY(setChecked(&panel, "chkKeepAspectRatio", false));
    QVERIFY(setSpin(&panel, "spinCropWidth", 200));
    QVERIFY(setSpin(&panel, "spinCropLeft", 20));
    panel.showEditPage(MvVideoEditorEx::EditPage_Audio);
    QVERIFY(setSpin(&panel, "spinOutputVolume", 150));
    panel.showEditPage(MvVideoEditorEx::EditPage_Effect);
    QVERIFY(setSlider(&panel, "sliderBrightness", 25));
    QVERIFY(setSlider(&panel, "sliderHue", -10));
    panel.showEditPage(MvVideoEditorEx::EditPage_Watermark);
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    auto* text = child<QLineEdit>(&panel, "edtWatermarkText");
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("Mark"));
    QTest::keyClick(text, Qt::Key_Return);
    QVERIFY(setSpin(&panel, "spinWatermarkLeft", 17));
    QVERIFY(setSpin(&panel, "spinWatermarkTransparent", 40));
    // The panel's view of all pages together. The check that follows makes sure each group really
    // differs from the other item's, or the later comparisons would pass without proving anything.
    const MvEditSettings working = panel.workingSettings();
    QVERIFY(!working.same3D(before) && !working.sameCrop(before) && !working.sameVolume(before)
            && !working.sameEffect(before) && !working.sameWatermark(before));

    // The page shown at the moment of the click decides what is copied, so it is chosen last,
    // after all the edits.
    panel.showEditPage(page);
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::Yes };
    QVERIFY(clickButton(&panel, "btnApplyToAll"));
    QCOMPARE(answers.count(), 1);
    const MvEditSettings after = settingsOf(other);
    // Turns the expectations round for the two rows. With the effects page shown, effects equal
    // the working copy and the watermark equals the old state; with the watermark page it is the
    // other way about.
    const bool effects = page == MvVideoEditorEx::EditPage_Effect;
    QCOMPARE(after.sameEffect(working), effects);
    QCOMPARE(after.sameEffect(before), !effects);
    QCOMPARE(after.sameWatermark(working), !effects);
    QCOMPARE(after.sameWatermark(before), effects);
    // Volume, crop, 3D and trim keep their old values in both rows.
    QVERIFY(after.sameVolume(before));
    QVERIFY(after.sameCrop(before));
    QVERIFY(after.same3D(before));
    QVERIFY(after.sameTrim(before));
}

// With no display aspect given, the ratio is the frame size in lowest terms: 1920 and 1080 share
// 120, giving 16:9; 720 and 576 share 144, giving 5:4; 320 and 240 share 80, giving 4:3.
void TstEditorPanel::outputAspectWithoutDisplayAspect_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1920x1080") << 1920 << 1080 << "Aspect Ratio: 16:9";
    QTest::newRow("720x576") << 720 << 576 << "Aspect Ratio: 5:4";
    QTest::newRow("320x240") << 320 << 240 << "Aspect Ratio: 4:3";
}

void TstEditorPanel::outputAspectWithoutDisplayAspect()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, shown);
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    COOutput* output = item->output(0, false);
    QVERIFY(output);
    output->width = width;
    output->height = height;
    // Zero in both parts means that the output names no display aspect. It is cleared before the
    // item is loaded, since the labels are filled from it then.
    output->displayAspectNum = 0;
    output->displayAspectDen = 0;
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    QCOMPARE(child<QLabel>(&panel, "labelOutAspectRatio")->text(), shown);
    QCOMPARE(child<QLabel>(&panel, "labelOutResolution")->text(),
             QStringLiteral("Resolution: %1*%2").arg(width).arg(height));
    // The original's label keeps the source size whatever the output is set to.
    QCOMPARE(child<QLabel>(&panel, "labelOrgResolution")->text(),
             QStringLiteral("Resolution: 320*240"));
    QCOMPARE(child<QLabel>(&panel, "labelOrgChannels")->text(), QStringLiteral("Channels: 2"));
}

// One eye's size is the frame split between two pictures. Half side by side gives 320 / 2 = 160
// wide, half top and bottom 240 / 2 = 120 high; the full types double the frame first, so each eye
// keeps 320x240.
void TstEditorPanel::threeDTypeLabels_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("eye");
    QTest::newRow("side by side") << "radio3DSide" << 1 << "640*240" << "320*240";
    QTest::newRow("side by side half") << "radio3DSideHalf" << 2 << "320*240" << "160*240";
    QTest::newRow("top and bottom") << "radioTopBottom" << 3 << "320*480" << "320*240";
    QTest::newRow("top and bottom half") << "radioTopBottomHalf" << 4 << "320*240" << "320*120";
}

// Follows one choice to everything that depends on it: the record's type and flag, the two size
// labels, and how the output view splits the picture.
void TstEditorPanel::threeDTypeLabels()
{
    QFETCH(QString, radio);
    QFETCH(int, type);
    QFETCH(QString, frame);
    QFETCH(QString, eye);
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    // With 3D off there are no separate eyes, so the label stands without a size.
    QCOMPARE(child<QLabel>(&panel, "labelOutLREyeResolution")->text(),
             QStringLiteral("Left/Right Eye Size:"));
    QVERIFY(setChecked(&panel, "chk3DEnable", true));
    // The form starts on side by side half width; another choice is a click away.
    if (type != 2)
        QVERIFY(setChecked(&panel, radio.toLatin1().constData(), true));
    QCOMPARE(field(panel.workingRecord()->video3D.output3DType), type);
    // The type alone is not enough for the record; the 3D flag has to be set along with it.
    QVERIFY(field(panel.workingRecord()->flags) & CI_FLAG_3D);
    QCOMPARE(child<QLabel>(&panel, "labelOutResolution")->text(), "Resolution: " + frame);
    QCOMPARE(child<QLabel>(&panel, "labelOutLREyeResolution")->text(),
             "Left/Right Eye Size: " + eye);
    auto* viewer = child<JoVideoOperationViewer>(&panel, "frmOutVideoViewer");
    QVERIFY(viewer->is3DInput());
    // Types 3 and 4 stack the eyes and types 2 and 4 squeeze them, so type 4 is both and type 1 is
    // neither.
    QCOMPARE(viewer->isTopBottomInput(), type >= 3);
    QCOMPARE(viewer->isHalfInput(), type == 2 || type == 4);
}

// A trim length of 0.2 s is too short to be taken as a trim, so the panel works with the whole
// duration. That replacement must not count as an edit, or just opening the item would ask to be
// applied.
void TstEditorPanel::shortTrimLengthMeansWholeSource()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    item->input()->trimLength = 0.2;
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    QCOMPARE(field(panel.workingRecord()->trimLength), field(item->input()->mediaInfo.duration));
    QVERIFY(!panel.isSettingModified());
}

// An audio file has no picture, so its effect and 3D pages are disabled. Values that reach the
// working record of such a page must stay there.
void TstEditorPanel::disabledPageIsNeitherComparedNorWritten()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(toneAudio(), kWav);
    QVERIFY(item);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    QVERIFY(!panel.isEditPageEnabled(MvVideoEditorEx::EditPage_Effect));
    QVERIFY(!panel.isEditPageEnabled(MvVideoEditorEx::EditPage_3D));
    QVERIFY(panel.isEditPageEnabled(MvVideoEditorEx::EditPage_Audio));
    QCOMPARE(panel.currentEditPage(), int(MvVideoEditorEx::EditPage_Audio));
    // A disabled slider moved from code still feeds the working record...
    child<QSlider>(&panel, "sliderBrightness")->setValue(55);
    QCOMPARE(field(panel.workingRecord()->effect.brightness), 55.0);
    // ...but is neither compared nor written.
    QVERIFY(!panel.isSettingModified());
    // Apply still succeeds: the disabled pages are passed over, not treated as an error.
    QVERIFY(panel.applySettings());
    QCOMPARE(field(item->input()->effect.brightness), 0.0);
    QCOMPARE(child<QLabel>(&panel, "labelOutChannels")->text(), QStringLiteral("Channels: 2"));
    // No picture, so no size follows the label's text.
    QCOMPARE(child<QLabel>(&panel, "labelOrgResolution")->text(), QStringLiteral("Resolution:"));
}

// The preview may show the watermark at another scale, but the numbers in the record must stay in
// output pixels. The test changes a setting while the preview runs, then checks that the area
// reached the item just as typed.
void TstEditorPanel::watermarkKeepsOutputPixelsAfterPreview()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    panel.resize(900, 700);
    panel.show();
    // The preview draws into the panel's views, so the window has to be on screen before playing.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Watermark);
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    QVERIFY(setSpin(&panel, "spinWatermarkWidth", 100));
    QVERIFY(setSpin(&panel, "spinWatermarkHeight", 60));
    QVERIFY(setSpin(&panel, "spinWatermarkLeft", 40));
    QVERIFY(setSpin(&panel, "spinWatermarkTop", 30));
    QVERIFY(clickButton(&panel, "btnPlay"));
    QVERIFY(panel.previewer());
    // Changed while playing, so the running preview has to take the new value without disturbing
    // the area set before.
    QVERIFY(setSpin(&panel, "spinWatermarkTransparent", 20));
    // Clicks whichever of the two buttons can be used at this moment, so the test does not depend
    // on how far the preview has got.
    QVERIFY(clickButton(&panel, "btnPlay") || clickButton(&panel, "btnPause"));
    QVERIFY(panel.applySettings());
    panel.releasePreview();
    QCOMPARE(field(item->input()->waterMark.left), 40);
    QCOMPARE(field(item->input()->waterMark.top), 30);
    QCOMPARE(field(item->input()->waterMark.width), 100);
    QCOMPARE(field(item->input()->waterMark.height), 60);
    QCOMPARE(field(item->input()->waterMark.transparency), 20);
    // The relative area is of the 320x240 output.
    QCOMPARE(item->mvWatermarkHelper()->relativeLeft, 40.0 / 320.0);
    QCOMPARE(item->mvWatermarkHelper()->relativeHeight, 60.0 / 240.0);
}

// A merged item with no parts has no record to edit. The panel has to refuse it and be left in a
// state where nothing can be clicked, compared or applied.
void TstEditorPanel::mergedItemWithoutPartsCannotBeEdited()
{
    EditorModel model;
    auto* merged = new MvMergedItem(model.model());
    model.model()->rootItem()->insertChildItem(merged, -1);
    MvVideoEditorEx panel;
    QVERIFY(!panel.setEditItem(merged));
    int childIndex = 3;
    // Starts at an index that fits no part, to show that the lookup fails cleanly and leaves the
    // input null.
    MvVideoEditorEx::EditRecords records;
    QVERIFY(!MvVideoEditorEx::findEditRecords(merged, childIndex, records));
    QVERIFY(!records.input);
    // The pages are numbered 1 to 5, and none of them may stay enabled.
    for (int page = 1; page <= 5; ++page)
        QVERIFY(!panel.isEditPageEnabled(page));
    QVERIFY(!child<QToolButton>(&panel, "btnPlay")->isEnabled());
    QVERIFY(!panel.isSettingModified());
    QVERIFY(!panel.applySettings());
}

// A trim item that is not merged is refused like an empty merged one, even though its source is a
// good clip.
void TstEditorPanel::unmergedTrimItemCannotBeEdited()
{
    EditorModel model;
    MvVideoItem* source = model.addFile(flatClip(), kMp4);
    QVERIFY(source);
    auto* trim = new MvTrimItem(model.model());
    QVERIFY(trim->initFromSource(source, false, model.profile(kMp4)));
    MvVideoEditorEx panel;
    QVERIFY(!panel.setEditItem(trim));
    QVERIFY(!child<QToolButton>(&panel, "btn3D")->isEnabled());
    QVERIFY(!child<QToolButton>(&panel, "btnAudio")->isEnabled());
    QCOMPARE(child<QLabel>(&panel, "labelOutResolution")->text(), QStringLiteral("Resolution:"));
    // It was never inserted into the model's tree, so the test deletes it itself.
    delete trim;
}

// The audio part comes first on purpose: the panel must skip it and start at index 1, the first
// part with a picture. The rest checks that a 3D choice belongs to the merged item as a whole and
// survives a change of part.
void TstEditorPanel::mergedItemEditsFirstPartWithVideo()
{
    EditorModel model;
    MvVideoItem* audio = model.addFile(toneAudio(), kMp4);
    MvVideoItem* video = model.addFile(flatClip(), kMp4);
    QVERIFY(audio && video);
    QVERIFY(model.model()->appendMergedItem({ model.indexOf(audio), model.indexOf(video) }));
    // The merged item was appended, so it is the last row.
    MvVideoModelItem* merged = model.model()->rootItem()->item(model.model()->rowCount() - 1);
    QVERIFY(merged);
    QCOMPARE(merged->itemType(), MvVideoModelItem::Type_MergedItem);
    QCOMPARE(merged->itemCount(), 2);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(merged));
    QCOMPARE(panel.childIndex(), 1);
    auto* children = child<QComboBox>(&panel, "cmbChildItem");
    QVERIFY(children->isVisibleTo(&panel));
    QCOMPARE(children->count(), 2);
    QCOMPARE(children->currentIndex(), 1);
    QCOMPARE(field(panel.workingRecord()->mediaInfo.hasVideo), 1);

    // The 3D choice stays while the preview moves to another part.
    QVERIFY(panel.isEditPageEnabled(MvVideoEditorEx::EditPage_3D));
    QVERIFY(setChecked(&panel, "chk3DEnable", true));
    QVERIFY(setChecked(&panel, "radioTopBottom", true));
    // Picks the part as a user would. The media information now describes the audio file, while
    // the 3D type stays at 3.
    children->setCurrentIndex(0);
    QCOMPARE(panel.childIndex(), 0);
    QCOMPARE(field(panel.workingRecord()->mediaInfo.hasVideo), 0);
    QCOMPARE(field(panel.workingRecord()->video3D.output3DType), 3);
    QVERIFY(child<QCheckBox>(&panel, "chk3DEnable")->isChecked());
}

// A merged item with two outputs shows an "Outputs" row below its parts; there is nothing to
// edit in it, so the chooser never offers it.
void TstEditorPanel::childChooserOffersOnlyTheParts()
{
    EditorModel model;
    MvVideoItem* first = model.addFile(flatClip(), kMp4);
    MvVideoItem* second = model.addFile(flatClip(), kMp4);
    QVERIFY(first && second);
    QVERIFY(model.model()->appendMergedItem({ model.indexOf(first), model.indexOf(second) }));
    // The tree hands out its items by their base type; addOutputItem() needs the merged item
    // itself.
    auto* merged = dynamic_cast<MvMergedItem*>(
        model.model()->rootItem()->item(model.model()->rowCount() - 1));
    QVERIFY(merged);
    QVERIFY(merged->addOutputItem());
    QCOMPARE(merged->outputCount(false), 2);
    // Two parts and the row for the outputs make three children, so the chooser cannot simply list
    // all of them.
    QCOMPARE(merged->itemCount(), 3);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(merged));
    auto* children = child<QComboBox>(&panel, "cmbChildItem");
    QCOMPARE(children->count(), 2);
    // Choosing each entry has to load the part with the same index, without an error and with the
    // 3D page still available.
    for (int entry = 0; entry < children->count(); ++entry) {
        children->setCurrentIndex(entry);
        QCOMPARE(panel.childIndex(), entry);
        QVERIFY2(panel.loadError().isEmpty(), qPrintable(panel.loadError()));
        QVERIFY(panel.isEditPageEnabled(MvVideoEditorEx::EditPage_3D));
    }
}

// Covers a file that disappears between being added and being edited. The panel must refuse the
// item, say why, and recover when given another one.
void TstEditorPanel::vanishedSourceDisablesControls()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("gone.mp4"));
    // Works on a copy, because the shared clip is still needed by the other tests.
    QVERIFY(QFile::copy(flatClip(), path));
    EditorModel model;
    MvVideoItem* item = model.addFile(path, kMp4);
    QVERIFY(item);
    // Removed after addFile(), so the item is complete and only its file is missing.
    QVERIFY(QFile::remove(path));

    MvVideoEditorEx panel;
    QVERIFY(!panel.setEditItem(item));
    for (const char* name : { "btn3D", "btnCrop", "btnEffect", "btnWatermark", "btnAudio",
                              "btnPlay" })
        QVERIFY2(!child<QToolButton>(&panel, name)->isEnabled(), name);
    QVERIFY(!child<QPushButton>(&panel, "btnRestoreDefaults")->isEnabled());
    auto* message = child<QLabel>(&panel, "labelLoadError");
    QVERIFY(message->isVisibleTo(&panel));
    // The message has to name the file, as a list may hold many items.
    QVERIFY2(message->text().contains(QStringLiteral("gone.mp4")), qPrintable(message->text()));
    QVERIFY(message->text().contains(QStringLiteral("cannot be found")));
    QCOMPARE(panel.loadError(), message->text());
    QVERIFY(!panel.isSettingModified());
    QVERIFY(!panel.applySettings());

    // Another item loads normally afterwards.
    MvVideoItem* other = model.addFile(flatClip(), kMp4);
    QVERIFY(panel.setEditItem(other));
    // The old message must go away with the failed item and not stay above a working one.
    QVERIFY(!message->isVisibleTo(&panel));
    QVERIFY(child<QToolButton>(&panel, "btnEffect")->isEnabled());
}

// The sound of the preview and the volume of the output are separate settings: turning off the
// first must neither change the item nor lose the preview's own level.
void TstEditorPanel::previewSoundOffKeepsOutputVolume()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    panel.setPreviewVolume(false, 70);
    int volume = 0;
    // The return value says whether the sound is on, and the level comes back through the
    // argument. It is 70 even while the sound is off.
    QVERIFY(!panel.previewVolume(volume));
    QCOMPARE(volume, 70);
    QVERIFY(!child<QSlider>(&panel, "previewVolume")->isEnabled());
    QVERIFY(!child<QToolButton>(&panel, "btnSpeakerOn")->isVisibleTo(&panel));
    QVERIFY(child<QToolButton>(&panel, "btnSpeakerOff")->isVisibleTo(&panel));
    // A click on the crossed-out state turns the sound on again, at the level it had before.
    QVERIFY(clickButton(&panel, "btnSpeakerOff"));
    QVERIFY(panel.previewVolume(volume));
    QCOMPARE(volume, 70);
    QCOMPARE(child<QSlider>(&panel, "previewVolume")->toolTip(), QStringLiteral("70%"));
    // 256 is 100 % of the output volume, untouched by the 70 % of the preview.
    QCOMPARE(field(panel.workingRecord()->effect.volume), 256);
    QVERIFY(!panel.isSettingModified());
}

// 318 is not a multiple of 4, so crop limits taken from a size rounded to one would show as 316 or
// 320. The limits must be those of the real frame.
void TstEditorPanel::decodeSizeRoundsDown()
{
    // One second of plain blue at 25 frames a second, stored without loss by FFV1, which keeps the
    // uneven size as it is.
    const QString odd = TestMedia::make(
        QStringLiteral("editor_odd.mkv"),
        { "-f", "lavfi", "-i", "color=c=blue:s=318x238:r=25:d=1", "-c:v", "ffv1" });
    QVERIFY2(!odd.isEmpty(), qPrintable(TestMedia::lastError()));
    EditorModel model;
    MvVideoItem* item = model.addFile(odd, kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    // The crop is at least 16 wide, so its left edge can go no further than 318 - 16 = 302.
    QCOMPARE(child<QSpinBox>(&panel, "spinCropLeft")->maximum(), 318 - 16);
    QCOMPARE(child<QSpinBox>(&panel, "spinCropWidth")->maximum(), 318);
    QCOMPARE(child<QLabel>(&panel, "labelPlayPosition")->text(),
             QStringLiteral("00:00:00/00:00:01"));
}

// A change of language fills lists and labels again. The choice must survive that, and the labels
// must get their values back, not just their plain captions.
void TstEditorPanel::languageChangeKeepsChoicesAndLabels()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    QVERIFY(setChecked(&panel, "chk3DEnable", true));
    QVERIFY(setChecked(&panel, "radio3DAnaglyph", true));
    auto* anaglyph = child<QComboBox>(&panel, "cmb3DAnaglyph");
    // Type 17 is in row 7, far from the default of 12, so a list that fell back to its first or
    // default entry would be noticed.
    anaglyph->setCurrentIndex(anaglyph->findData(17));
    QCOMPARE(field(panel.workingRecord()->video3D.output3DType), 17);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the results can be checked at once.
    QCoreApplication::sendEvent(&panel, &change);
    // Still ten entries: the list was filled anew, not added to.
    QCOMPARE(anaglyph->count(), 10);
    QCOMPARE(anaglyph->currentData().toInt(), 17);
    QCOMPARE(field(panel.workingRecord()->video3D.output3DType), 17);
    QCOMPARE(child<QLabel>(&panel, "labelOrgResolution")->text(), QStringLiteral("Resolution: 320*240"));
    // In an anaglyph both eyes share the full frame, so the eye size equals the picture size.
    QCOMPARE(child<QLabel>(&panel, "labelOutLREyeResolution")->text(),
             QStringLiteral("Left/Right Eye Size: 320*240"));
    QCOMPARE(child<QLabel>(&panel, "labelPlayPosition")->text(),
             QStringLiteral("00:00:00/00:00:02"));
}

// Detect puts the crop around the picture inside the black borders; like any crop change it
// reaches the item only when applied.
void TstEditorPanel::detectFindsThePictureInsideTheBorders()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(borderedClip(), kMp4);
    QVERIFY2(item, qPrintable(TestMedia::lastError()));
    MvVideoEditorEx panel;
    panel.resize(900, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Crop);
    auto* detect = child<QPushButton>(&panel, "btnCropDetect");
    QVERIFY(detect && detect->isVisibleTo(&panel));
    QCOMPARE(detect->text(), QStringLiteral("Detect"));
    QSignalSpy changed(&panel, &MvVideoEditorEx::editSettingChanged);
    // Nothing is queued, as no message is expected; the count of 0 below proves that detection
    // succeeded quietly.
    JoScriptedMessageAnswerer answers;
    QVERIFY(clickButton(&panel, "btnCropDetect"));
    QCOMPARE(answers.count(), 0);
    QVERIFY(changed.count() > 0);
    const CICrop crop = panel.workingRecord()->crop;
    QCOMPARE(QRect(crop.left, crop.top, crop.width, crop.height), QRect(40, 30, 240, 180));
    QCOMPARE(child<QSpinBox>(&panel, "spinCropLeft")->value(), 40);
    QCOMPARE(child<QSpinBox>(&panel, "spinCropTop")->value(), 30);
    QCOMPARE(child<QSpinBox>(&panel, "spinCropWidth")->value(), 240);
    QCOMPARE(child<QSpinBox>(&panel, "spinCropHeight")->value(), 180);
    QCOMPARE(child<JoVideoOperationViewer>(&panel, "frmOrgVideoViewer")->focusRect(),
             QRect(40, 30, 240, 180));
    // Detection has to release the ratio, since the area it finds need not have the shape of the
    // frame.
    QVERIFY(!child<QCheckBox>(&panel, "chkKeepAspectRatio")->isChecked());
    // Not applied yet: the item keeps its whole frame.
    QCOMPARE(field(item->input()->crop.width), 320);
    QVERIFY(panel.isSettingModified());
    QVERIFY(panel.applySettings());
    const CICrop applied = item->input()->crop;
    QCOMPARE(QRect(applied.left, applied.top, applied.width, applied.height), QRect(40, 30, 240, 180));
    QVERIFY(!panel.isSettingModified());
}

// With no picture to find, the crop has to stay as it was, and the user is told the reason instead
// of getting an empty area.
void TstEditorPanel::detectOnABlackSourceSaysWhy()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(blackClip(), kMp4);
    QVERIFY2(item, qPrintable(TestMedia::lastError()));
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Crop);
    JoScriptedMessageAnswerer answers;
    QVERIFY(clickButton(&panel, "btnCropDetect"));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Detect"));
    QVERIFY2(answers.last().text.contains(QLatin1String("is black")), qPrintable(answers.last().text));
    // The whole width is still there, so the failed search does not count as an edit.
    QCOMPARE(field(panel.workingRecord()->crop.width), 320);
    QVERIFY(!panel.isSettingModified());
}

// Left and width limit each other: their sum may not pass the frame's 320. Whichever value is
// being set gives way, and the other one stays. At the end Restore Defaults has to bring back the
// whole frame.
void TstEditorPanel::cropStaysInsideTheFrame()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    panel.resize(900, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Crop);
    auto* left = child<QSpinBox>(&panel, "spinCropLeft");
    auto* width = child<QSpinBox>(&panel, "spinCropWidth");
    // The smallest crop is 16 wide, so the left edge ends at 320 - 16 = 304.
    QCOMPARE(left->maximum(), 304);
    QCOMPARE(width->minimum(), 16);
    QCOMPARE(width->maximum(), 320);
    QVERIFY(setChecked(&panel, "chkKeepAspectRatio", false));
    // With the ratio released, the choice of a ratio has no meaning and cannot be used.
    QVERIFY(!child<QComboBox>(&panel, "cmbAspectRatioMode")->isEnabled());
    // The width goes first: at the full 320 there would be no room for any left edge but 0.
    width->setValue(200);
    left->setValue(100);
    QCOMPARE(field(panel.workingRecord()->crop.left), 100);
    // Wider than what is left of the frame: cut back to the frame's edge.
    width->setValue(300);
    // 320 - 100 leaves 220 of the 300 asked for.
    QCOMPARE(width->value(), 220);
    QCOMPARE(field(panel.workingRecord()->crop.width), 220);
    // Further left than the width allows: moved back.
    left->setValue(150);
    // A width of 220 allows a left edge of at most 320 - 220 = 100, so 150 is moved back.
    QCOMPARE(left->value(), 100);
    QCOMPARE(field(panel.workingRecord()->crop.left), 100);
    const QRect shown = child<JoVideoOperationViewer>(&panel, "frmOrgVideoViewer")->focusRect();
    // Only the horizontal values were set, so the area keeps the top at 0 and the full height of
    // 240.
    QCOMPARE(shown, QRect(100, 0, 220, 240));
    QVERIFY(panel.isSettingModified());

    QVERIFY(clickButton(&panel, "btnRestoreDefaults"));
    QCOMPARE(field(panel.workingRecord()->crop.left), 0);
    QCOMPARE(field(panel.workingRecord()->crop.width), 320);
    QCOMPARE(field(panel.workingRecord()->crop.height), 240);
    QCOMPARE(field(panel.workingRecord()->zoomMode), 1);
    QVERIFY(child<QCheckBox>(&panel, "chkKeepAspectRatio")->isChecked());
    QCOMPARE(child<QComboBox>(&panel, "cmbAspectRatioMode")->currentData().toInt(), 0);
    QCOMPARE(child<QComboBox>(&panel, "cmbZoomMode")->currentText(), QStringLiteral("Letterbox"));
    // The defaults are what the item already holds, so nothing is left to apply.
    QVERIFY(!panel.isSettingModified());
}

// The source view takes the arrows itself and moves the area by one source pixel for each press,
// whatever scale the view is drawn at.
void TstEditorPanel::arrowKeysMoveTheCropArea()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    panel.resize(900, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Crop);
    QVERIFY(setChecked(&panel, "chkKeepAspectRatio", false));
    // An area as large as the frame could not move; 100x100 leaves room in both directions.
    child<QSpinBox>(&panel, "spinCropWidth")->setValue(100);
    child<QSpinBox>(&panel, "spinCropHeight")->setValue(100);
    auto* viewer = child<JoVideoOperationViewer>(&panel, "frmOrgVideoViewer");
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_Right);
    QTest::keyClick(viewer, Qt::Key_Right);
    QTest::keyClick(viewer, Qt::Key_Down);
    // Tab would normally pass the focus on. Here it must move neither the area nor the focus.
    QTest::keyClick(viewer, Qt::Key_Tab);
    QCOMPARE(field(panel.workingRecord()->crop.left), 2);
    QCOMPARE(field(panel.workingRecord()->crop.top), 1);
    // Keys never leave the viewer.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(viewer));
}

// The engine draws picture files, so typed text is first rendered to an image whose size becomes
// the watermark's area. The test follows that image from the panel to the item and then through
// switching the watermark off.
void TstEditorPanel::textWatermarkIsRenderedAndSized()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    MvVideoEditorEx panel;
    panel.resize(900, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.setEditItem(item));
    panel.showEditPage(MvVideoEditorEx::EditPage_Watermark);
    auto* text = child<QLineEdit>(&panel, "edtWatermarkText");
    QVERIFY(!text->isEnabled());
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", true));
    QVERIFY(text->isEnabled());
    // Empty text: nothing for the engine to draw.
    QVERIFY(!field(panel.workingRecord()->waterMark.file));
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("Mark"));
    // The text is taken over on Return, so the image exists from here on.
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(panel.workingWatermarkHelper().text, QStringLiteral("Mark"));
    const QString file = panel.workingWatermarkHelper().textImageFile;
    const QImage rendered(file);
    QVERIFY2(!rendered.isNull(), qPrintable(file));
    QVERIFY(rendered.hasAlphaChannel());
    // The corner of the image must be see-through, or the text would sit on a solid box in the
    // video.
    QCOMPARE(qAlpha(rendered.pixel(0, 0)), 0);
    // Points into the working record, so it is compared right away, before another edit can
    // replace the name.
    const char* engineFile = field(panel.workingRecord()->waterMark.file);
    QVERIFY(engineFile);
    QCOMPARE(QString::fromUtf8(engineFile), file);
    // Sized from the picture, inside the 320x240 frame.
    QCOMPARE(field(panel.workingRecord()->waterMark.width), qMin(rendered.width(), 320));
    // Long or large text could give an image bigger than the frame, so its size is cut to 320 by
    // 240.
    QCOMPARE(field(panel.workingRecord()->waterMark.height), qMin(rendered.height(), 240));
    QCOMPARE(child<QSpinBox>(&panel, "spinWatermarkWidth")->value(),
             field(panel.workingRecord()->waterMark.width));
    QVERIFY(panel.isSettingModified());
    QVERIFY(panel.applySettings());
    QVERIFY(item->mvWatermarkHelper()->enabled);
    QCOMPARE(item->mvWatermarkHelper()->text, QStringLiteral("Mark"));
    // The item keeps its own copy of the picture.
    QVERIFY(QFileInfo(item->mvWatermarkHelper()->textImageFile) != QFileInfo(file));

    // Turned off, the engine gets no file but the area stays.
    QVERIFY(setChecked(&panel, "chkWatermarkEnable", false));
    // A null file name is how the engine is told to draw nothing.
    QVERIFY(!field(panel.workingRecord()->waterMark.file));
    // The area is kept so that switching the watermark on again finds it where it was.
    QVERIFY(field(panel.workingRecord()->waterMark.width) > 0);
}

QTEST_MAIN(TstEditorPanel)
#include "tst_editor_panel.moc"
