// The single-panel editor on real items: its form, what each control writes into which record
// (only on GetEditParams), loading an audio item and then a video item, the time editors'
// pull-backs, isParamsChanged and the items it refuses.
#include "oldeditorfixtures.h"
#include "trimfixtures.h"

#include "editing/mvtrimitem.h"
#include "editing/mvvideoeditor.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "controls/jotrimseekingbar.h"
#include "controls/jovideooperationviewer.h"
#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "support/testmedia.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include <cstring>
#include <functional>
#include <memory>

using namespace EditorFixtures;

namespace {

// Takes its argument by value and returns that copy, so QCOMPARE, which takes references, binds to
// a temporary instead of to a member inside the record.
template <typename T>
T field(T value)
{
    return value;
}

// Searches the whole tree below root and gives null when the name is missing or the widget is not
// a T. The callers dereference the result straight away, so name and type must both match the
// form.
template <typename T>
T* child(QWidget* root, const char* name)
{
    return root->findChild<T*>(QLatin1String(name));
}

// Brings the page that holds the control to the front, as a person does before using it.
void showPageOf(MvVideoEditor& panel, QWidget* control)
{
    // The page is found by ancestry, so a control outside the tab widget, such as the preview
    // volume, matches no page and leaves the current one in front.
    auto* tabs = child<QTabWidget>(&panel, "tabVideoEdit");
    for (int n = 0; n < tabs->count(); ++n) {
        if (tabs->widget(n)->isAncestorOf(control))
            tabs->setCurrentIndex(n);
    }
}

// One step "name=value" through the control of that name, as a person would make it.
bool runStep(OldEditorPanel& shown, const QString& step)
{
    // "spinCropWidth=200" becomes the name spinCropWidth and the value 200. The prefix of the name
    // decides how the control is driven, and the result says whether the step could be made. A
    // missing or non-numeric value reads as 0.
    const QStringList parts = step.split(QLatin1Char('='));
    const QByteArray name = parts.value(0).toLatin1();
    const int value = parts.value(1).toInt();
    QWidget* control = shown.panel.findChild<QWidget*>(QString::fromLatin1(name));
    if (!control)
        return false;
    showPageOf(shown.panel, control);
    // For check boxes and radio buttons any nonzero value means checked.
    if (name.startsWith("chk") || name.startsWith("radio"))
        return setChecked(&shown.panel, name.constData(), value != 0);
    if (name.startsWith("cmb")) {
        auto* box = qobject_cast<QComboBox*>(control);
        // The value is the item's data, not its row: the zoom modes are stored as 1, 5, 4, 0, so
        // "cmbZoomMode=4" selects row 2. A nonzero value that is not in the list gives index -1,
        // whose empty data reads as 0, and the step fails.
        box->setCurrentIndex(box->findData(value));
        return box->currentData().toInt() == value;
    }
    // The value is a time in whole seconds.
    if (name.startsWith("tm"))
        return shown.setTime(name.constData(), value);
    // A spin box may pull the value back; what it stored is checked by the caller.
    if (name.startsWith("spx") || name.startsWith("spin"))
        return setSpin(&shown.panel, name.constData(), value) || control->isEnabled();
    // Whatever matched no prefix above is driven as a slider, which is how outputVolume gets here
    // without a telling prefix. A new kind of control needs its own branch before this line.
    return setSlider(&shown.panel, name.constData(), value);
}

// Lets a data row name the value it expects to change. Each value is widened to double so that one
// column type serves integers, flags and times alike.
double itemField(MvVideoModelItem* item, const QString& name)
{
    const CIInput* record = item->input();
    const MvCropHelper* crop = item->mvCropHelper();
    // The lambdas read when called, so of the whole table just the requested value is fetched. Two
    // entries come from the crop helper, because the aspect settings are not read from CIInput.
    const std::map<QString, std::function<double()>> fields = {
        { "brightness", [&] { return double(record->effect.brightness); } },
        { "contrast", [&] { return double(record->effect.contrast); } },
        { "saturation", [&] { return double(record->effect.saturation); } },
        { "hue", [&] { return double(record->effect.hue); } },
        { "deinterlace", [&] { return double(record->effect.deinterlace); } },
        { "volume", [&] { return double(record->effect.volume); } },
        { "cropLeft", [&] { return double(record->crop.left); } },
        { "cropWidth", [&] { return double(record->crop.width); } },
        { "cropHeight", [&] { return double(record->crop.height); } },
        { "zoomMode", [&] { return double(record->zoomMode); } },
        { "keepAspectRatio", [&] { return crop->keepAspectRatio ? 1.0 : 0.0; } },
        { "aspectRatioMode", [&] { return double(crop->aspectRatioMode); } },
        { "transparency", [&] { return double(record->waterMark.transparency); } },
        { "waterMarkLeft", [&] { return double(record->waterMark.left); } },
        { "trimStart", [&] { return double(record->trimStart); } },
        { "trimLength", [&] { return double(record->trimLength); } },
    };
    // An unknown name yields a number no row expects, so a misspelt field fails the comparison
    // instead of passing by chance.
    const auto found = fields.find(name);
    return found == fields.end() ? -1e9 : found->second();
}

// Takes a deep copy of the record's raw bytes, so a later write to the item does not alter the
// snapshot. Pointer members such as the watermark file count by address; a change in the text or
// file behind them does not show here.
QByteArray recordBytes(MvVideoModelItem* item)
{
    const CIInput* record = item->input();
    return QByteArray(reinterpret_cast<const char*>(record), int(sizeof(CIInput)));
}

} // namespace

// Each test builds its own panel, so no row depends on what an earlier one left in the controls.
// Slots ending in _data fill the table for the slot of the same name, which then runs once per
// row.
class TstOldEditorPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around every data row, not just once per test function.
    void init();
    void cleanup();

    void formShowsItsControls_data();
    void formShowsItsControls();
    void settingReachesItsRecordOnlyOnApply_data();
    void settingReachesItsRecordOnlyOnApply();
    void textPictureOfItemUntouchedUntilApply();
    void detectedCropReachesItsRecordOnlyOnApply();
    void audioItemThenVideoItem();
    void noAudioStreamThenAudio();
    void timeEditorsPullBack_data();
    void timeEditorsPullBack();
    void draggedEndHandleReachesLength();
    void paramsChangedEvenOnDisabledControls_data();
    void paramsChangedEvenOnDisabledControls();
    void draggedWatermarkKeepsItsRectangle();
    void resetAllGoesBackToDefaults();
    void refusesItemsWithoutOwnRecords();
    void writesOnlyIntoTheLoadedItem();

private:
    // One directory serves the whole run and is handed to JoSettings again before every row.
    // QTemporaryDir deletes it together with the test object.
    QTemporaryDir m_storage;
    // Lives from init to cleanup, so a question asked in one row is not counted against the next.
    std::unique_ptr<JoScriptedMessageAnswerer> m_answers;
};

void TstOldEditorPanel::initTestCase()
{
    // Test mode sends the standard writable locations to separate test directories, away from the
    // user's real settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_storage.isValid());
    // Asked for here because Qt Test skips the test functions when initTestCase fails, which gives
    // one clear failure instead of many. The bordered clip is not in this list; its own test
    // reports the media error.
    QVERIFY(!flatClip().isEmpty() && !flatClip(40).isEmpty() && !combClip().isEmpty()
            && !toneAudio().isEmpty());
}

void TstOldEditorPanel::init()
{
    // A question nobody expected must fail the test, never wait for a person.
    m_answers = std::make_unique<JoScriptedMessageAnswerer>();
    // Both settings are made before the test body constructs its panel, so the panel is built with
    // them already in force.
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
}

void TstOldEditorPanel::cleanup()
{
    // The count is read before the answerer is destroyed, and the comparison comes last because a
    // failing QCOMPARE returns at once and would skip the reset.
    const int asked = m_answers->count();
    m_answers.reset();
    QCOMPARE(asked, 0);
}

// An empty tool tip, or an empty text for a button, means that it is not checked. A label's text
// is compared in any case, so a label row has to give the real caption.
void TstOldEditorPanel::formShowsItsControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("original caption") << "lblOriginalPreview" << "QLabel" << "Original Preview" << "";
    QTest::newRow("output caption") << "lblOutputPreview" << "QLabel" << "Output Preview" << "";
    QTest::newRow("source viewer") << "wdgOrgVideo" << "JoVideoOperationViewer" << "" << "";
    QTest::newRow("output viewer") << "wdgOutVideo" << "JoVideoOperationViewer" << "" << "";
    QTest::newRow("trim bar") << "trimSeekingBar" << "JoTrimSeekingBar" << "" << "";
    QTest::newRow("play") << "btnPlay" << "QToolButton" << "" << "Play";
    QTest::newRow("play section") << "btnPlayTrim" << "QToolButton" << "" << "Play section";
    QTest::newRow("step") << "btnStepFrame" << "QToolButton" << "" << "Step frame";
    QTest::newRow("set start") << "btnTrimStart" << "QToolButton" << "" << "Set start point";
    QTest::newRow("set end") << "btnTrimEnd" << "QToolButton" << "" << "Set end point";
    QTest::newRow("mute") << "btnSpeakerOn" << "QToolButton" << "" << "Mute";
    QTest::newRow("sound") << "btnSpeakerOff" << "QToolButton" << "" << "Enable sound";
    QTest::newRow("current time") << "labelCurrentTime" << "QLabel" << "00:00:00" << "";
    QTest::newRow("preview volume") << "previewVolume" << "JoSlider" << "" << "";
    QTest::newRow("brightness") << "label_3" << "QLabel" << "Brightness:" << "";
    QTest::newRow("hue") << "label_17" << "QLabel" << "Hue:" << "";
    QTest::newRow("volume") << "label" << "QLabel" << "Volume:" << "";
    QTest::newRow("apply to all") << "chkApplyToAll" << "QCheckBox" << "Apply to all" << "";
    QTest::newRow("deinterlacing") << "chkDeinterlacing" << "QCheckBox" << "Deinterlacing" << "";
    QTest::newRow("select length") << "label_8" << "QLabel" << "Select Length:" << "";
    QTest::newRow("length editor") << "tmTrimLength" << "QTimeEdit" << "" << "";
    QTest::newRow("keep aspect") << "chkKeepAspectRatio" << "QCheckBox" << "Keep Aspect Ratio:" << "";
    QTest::newRow("zoom") << "label_9" << "QLabel" << "Zoom Mode:" << "";
    QTest::newRow("crop width") << "label_12" << "QLabel" << "Width:" << "";
    QTest::newRow("detect crop") << "btnCropDetect" << "QPushButton" << "Detect"
                                 << "Finds the black borders around the picture and sets the crop area inside them";
    QTest::newRow("enable watermark") << "chkWatermarkEnable" << "QCheckBox" << "Enable watermark" << "";
    QTest::newRow("font") << "btnWatermarkTextFont" << "QToolButton" << "T"
                          << "Select watermark text font";
    QTest::newRow("picture") << "btnWatermarkPicSel" << "QToolButton" << "..."
                             << "Select watermark picture";
    QTest::newRow("transparency") << "spinWatermarkTransparent" << "QSpinBox" << "" << "";
}

void TstOldEditorPanel::formShowsItsControls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    // A bare panel without model or item, and it is never shown. That makes the checks below
    // describe the state straight after construction.
    MvVideoEditor panel;
    QWidget* control = panel.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    // The class is compared by name at run time, so a subclass passes too, and a failure prints
    // the class that was really found.
    QVERIFY2(control->inherits(kind.toLatin1().constData()), control->metaObject()->className());
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && !text.isEmpty())
        QCOMPARE(button->text(), text);
    if (!toolTip.isEmpty())
        QCOMPARE(control->toolTip(), toolTip);

    // The state before any item is loaded.
    QVERIFY(!child<QWidget>(&panel, "btnPause")->isVisibleTo(&panel));
    // isVisibleTo tells whether the button would appear if the panel were shown. isVisible would
    // be false for every control of this unshown panel and prove nothing.
    QVERIFY(!child<QWidget>(&panel, "btnSpeakerOff")->isVisibleTo(&panel));
    QVERIFY(!child<QWidget>(&panel, "btnStop")->isEnabled());
    QVERIFY(!child<QWidget>(&panel, "btnStepFrame")->isEnabled());
    QVERIFY(!child<QWidget>(&panel, "btnTrimStart")->isEnabled());
    QVERIFY(child<QWidget>(&panel, "btnPlayTrim")->isEnabled());
    QCOMPARE(child<QSlider>(&panel, "previewVolume")->value(), 50);
    QCOMPARE(child<QSpinBox>(&panel, "spxOutputVolume")->suffix(), QStringLiteral("%"));
    QCOMPARE(child<QLineEdit>(&panel, "edtWatermarkText")->maxLength(), 128);
    auto* tabs = child<QTabWidget>(&panel, "tabVideoEdit");
    QStringList titles;
    for (int n = 0; n < tabs->count(); ++n)
        titles << tabs->tabText(n);
    // The order counts as well as the titles: audioItemThenVideoItem expects the crop page back at
    // index 2.
    QCOMPARE(titles, QStringList({ "Effect", "Trim", "Crop", "Watermark" }));
    auto* zoom = child<QComboBox>(&panel, "cmbZoomMode");
    QList<int> data;
    for (int n = 0; n < zoom->count(); ++n)
        data << zoom->itemData(n).toInt();
    // These numbers are what runStep looks up and what ends up in the record's zoomMode. The first
    // of them, 1, is also what resetAll goes back to.
    QCOMPARE(data, QList<int>({ 1, 5, 4, 0 }));
    QCOMPARE(child<QTimeEdit>(&panel, "tmTrimStart")->displayFormat(), QStringLiteral("hh:mm:ss.zzz"));
}

// The steps of a row run in the given order on a freshly loaded 320 by 240 clip of 2 seconds, then
// one named field is compared after the apply.
void TstOldEditorPanel::settingReachesItsRecordOnlyOnApply_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("expected");
    QTest::newRow("brightness slider") << QStringList{ "sliderBrightness=40" } << "brightness" << 40.0;
    QTest::newRow("contrast spin") << QStringList{ "spxContrast=-30" } << "contrast" << -30.0;
    QTest::newRow("saturation spin") << QStringList{ "spxSaturation=55" } << "saturation" << 55.0;
    QTest::newRow("hue slider") << QStringList{ "sliderHue=-20" } << "hue" << -20.0;
    QTest::newRow("deinterlace") << QStringList{ "chkDeinterlacing=1" } << "deinterlace" << 1.0;
    // 256 counts as 100 %.
    QTest::newRow("volume spin") << QStringList{ "spxOutputVolume=150" } << "volume" << 384.0;
    // 37 * 256 / 100 is 94.72, so the expected 95 also pins that the result is rounded and not cut
    // off.
    QTest::newRow("volume slider") << QStringList{ "outputVolume=37" } << "volume" << 95.0;
    // The viewer holds the source's proportions while they are kept.
    QTest::newRow("crop width kept") << QStringList{ "spinCropWidth=160" } << "cropHeight" << 120.0;
    // With the proportions released first, a width of 200 leaves the height at the full 240. In
    // the row above they are kept, and 160 of 320 halves the height to 120.
    QTest::newRow("crop width free") << QStringList{ "chkKeepAspectRatio=0", "spinCropWidth=200" }
                                     << "cropHeight" << 240.0;
    // The width has to shrink first, since at the full 320 no left above 0 fits. With 200, a left
    // of 100 ends at 300 and stays; the 150 of the next row would end at 350 and becomes 320 - 200
    // = 120.
    QTest::newRow("crop left") << QStringList{ "chkKeepAspectRatio=0", "spinCropWidth=200",
                                               "spinCropLeft=100" }
                               << "cropLeft" << 100.0;
    // Past the right edge the left is pulled back to what still fits.
    QTest::newRow("crop left pulled back")
        << QStringList{ "chkKeepAspectRatio=0", "spinCropWidth=200", "spinCropLeft=150" }
        << "cropLeft" << 120.0;
    QTest::newRow("zoom mode") << QStringList{ "cmbZoomMode=4" } << "zoomMode" << 4.0;
    QTest::newRow("keep aspect off") << QStringList{ "chkKeepAspectRatio=0" } << "keepAspectRatio"
                                     << 0.0;
    QTest::newRow("aspect mode") << QStringList{ "cmbAspectRatioMode=2" } << "aspectRatioMode" << 2.0;
    QTest::newRow("transparency") << QStringList{ "chkWatermarkEnable=1",
                                                  "spinWatermarkTransparent=20" }
                                  << "transparency" << 20.0;
    // The area spin boxes are disabled while the watermark is off, so the enabling step has to
    // come first.
    QTest::newRow("watermark left") << QStringList{ "chkWatermarkEnable=1", "spinWatermarkLeft=30" }
                                    << "waterMarkLeft" << 30.0;
    QTest::newRow("trim start") << QStringList{ "tmTrimStart=1" } << "trimStart" << 1.0;
    // The same single step as the row above, seen through the other field: the end stays at 2
    // seconds, so a start of 1 leaves a length of 1.
    QTest::newRow("trim length") << QStringList{ "tmTrimStart=1" } << "trimLength" << 1.0;
}

void TstOldEditorPanel::settingReachesItsRecordOnlyOnApply()
{
    QFETCH(QStringList, steps);
    // Inside this function the local hides the field() helper, so record values are read through
    // itemField.
    QFETCH(QString, field);
    QFETCH(double, expected);
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(flatClip());
    QVERIFY(item);
    // Loading alone must not count as a change; otherwise the later check that the steps caused
    // one would mean nothing.
    QVERIFY(!shown.panel.isParamsChanged());
    const QByteArray before = recordBytes(item);
    // A copy, not a reference, since apply writes to the item's helper. It is kept beside the byte
    // snapshot because the helper is not part of CIInput.
    const MvCropHelper cropBefore = *item->mvCropHelper();
    for (const QString& step : steps)
        QVERIFY2(runStep(shown, step), qPrintable(step));
    // Nothing of it in the item yet.
    QCOMPARE(recordBytes(item), before);
    QVERIFY(*item->mvCropHelper() == cropBefore);
    QVERIFY(shown.panel.isParamsChanged());

    QVERIFY(shown.apply(item));
    QCOMPARE(itemField(item, field), expected);
    // After the apply the panel and the item agree again, so the same edit is not reported a
    // second time.
    QVERIFY(!shown.panel.isParamsChanged());
}

// Detect puts the crop around the picture inside the black borders, as a working change.
void TstOldEditorPanel::detectedCropReachesItsRecordOnlyOnApply()
{
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(borderedClip(), kMp4, MvVideoEditor::Tab_Crop);
    QVERIFY2(item, qPrintable(TestMedia::lastError()));
    const QByteArray before = recordBytes(item);
    QVERIFY(clickButton(&shown.panel, "btnCropDetect"));
    QCOMPARE(child<QSpinBox>(&shown.panel, "spinCropLeft")->value(), 40);
    QCOMPARE(child<QSpinBox>(&shown.panel, "spinCropTop")->value(), 30);
    QCOMPARE(child<QSpinBox>(&shown.panel, "spinCropWidth")->value(), 240);
    QCOMPARE(child<QSpinBox>(&shown.panel, "spinCropHeight")->value(), 180);
    // The viewer's rectangle is in frame pixels, not widget pixels, so it can be compared directly
    // with the spin boxes: the picture spans 40 to 280 across and 30 to 210 down.
    QCOMPARE(child<JoVideoOperationViewer>(&shown.panel, "wdgOrgVideo")->focusRect(),
             QRect(40, 30, 240, 180));
    QCOMPARE(recordBytes(item), before);
    QVERIFY(shown.panel.isParamsChanged());

    QVERIFY(shown.apply(item));
    const CICrop crop = item->input()->crop;
    QCOMPARE(QRect(crop.left, crop.top, crop.width, crop.height), QRect(40, 30, 240, 180));
    // Detect also releases the proportions. The rectangle could not reveal that, as 240 by 180 is
    // 4:3 like many whole frames, and the flag sits in the helper where the record comparison does
    // not see it.
    QVERIFY(!item->mvCropHelper()->keepAspectRatio);
    QVERIFY(!shown.panel.isParamsChanged());
}

// Two picture files are involved. Typing renders into the panel's own file, and apply brings the
// same picture into a file of the item, so unapplied typing leaves the item's picture alone.
void TstOldEditorPanel::textPictureOfItemUntouchedUntilApply()
{
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(flatClip(), kMp4, MvVideoEditor::Tab_Watermark);
    QVERIFY(item);
    const QString nameBefore = item->mvWatermarkHelper()->textImageFile;
    QVERIFY(setChecked(&shown.panel, "chkWatermarkEnable", true));
    auto* edit = child<QLineEdit>(&shown.panel, "edtWatermarkText");
    edit->setFocus();
    // Typed key by key because QLineEdit emits textEdited for typing but not for setText.
    QTest::keyClicks(edit, QStringLiteral("First"));
    const QString ownFile = shown.panel.workingWatermarkHelper().textImageFile;
    QVERIFY(!ownFile.isEmpty() && QFile::exists(ownFile));
    // Rendered into the panel's own file; the item has not even got one yet.
    QCOMPARE(item->mvWatermarkHelper()->textImageFile, nameBefore);
    QVERIFY(nameBefore.isEmpty() || fileBytes(nameBefore).isEmpty());
    QVERIFY(!fileBytes(ownFile).isEmpty());
    QVERIFY(shown.apply(item));

    const QString itemFile = item->mvWatermarkHelper()->textImageFile;
    // The paths must differ: with a shared file the next keystroke would change the picture of an
    // item that was not applied.
    QVERIFY(!itemFile.isEmpty() && itemFile != ownFile);
    // The record refers to the picture by its path in UTF-8, and that path has to be the item's
    // file, not the panel's.
    QCOMPARE(QString::fromUtf8(field(item->input()->waterMark.file)), itemFile);
    const QByteArray first = fileBytes(itemFile);
    QCOMPARE(first, fileBytes(ownFile));

    // A second edit of the text: the item's picture stays the first text until applied.
    QVERIFY(shown.init(item, MvVideoEditor::Tab_Watermark));
    edit->setFocus();
    // Selecting everything makes the typing replace "First"; without it the new text would be
    // added to the old one.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Second text"));
    QCOMPARE(item->mvWatermarkHelper()->text, QStringLiteral("First"));
    QCOMPARE(fileBytes(itemFile), first);
    QCOMPARE(QString::fromUtf8(field(item->input()->waterMark.file)), itemFile);
    // The path read before the second init is still the panel's file, now holding the new text.
    QVERIFY(fileBytes(ownFile) != first);
    QVERIFY(shown.panel.isParamsChanged());
    QVERIFY(shown.apply(item));
    QCOMPARE(item->mvWatermarkHelper()->text, QStringLiteral("Second text"));
    // The second apply keeps the item's path and replaces the contents, so comparing paths alone
    // would miss this edit.
    QCOMPARE(item->mvWatermarkHelper()->textImageFile, itemFile);
    QCOMPARE(fileBytes(itemFile), fileBytes(ownFile));
    QVERIFY(!shown.panel.isParamsChanged());
}

// One panel is taken from audio to video twice, because whatever an audio item disables or removes
// has to come back with the next video item.
void TstOldEditorPanel::audioItemThenVideoItem()
{
    OldEditorPanel shown;
    MvVideoItem* audio = shown.model.addFile(toneAudio(), kWav);
    MvVideoItem* video = shown.model.addFile(flatClip(), kMp4);
    QVERIFY(audio && video);
    MvVideoEditor& panel = shown.panel;
    auto* tabs = child<QTabWidget>(&panel, "tabVideoEdit");
    auto* source = child<JoVideoOperationViewer>(&panel, "wdgOrgVideo");
    auto* output = child<JoVideoOperationViewer>(&panel, "wdgOutVideo");
    const auto tabEnabled = [tabs, &panel](const char* page) {
        // A page that was taken out of the tabs has index -1, for which isTabEnabled gives false,
        // so removed and disabled pages read the same here.
        return tabs->isTabEnabled(tabs->indexOf(child<QWidget>(&panel, page)));
    };

    QVERIFY(shown.init(audio, MvVideoEditor::Tab_Crop));
    QVERIFY(!tabEnabled("pageCrop") && !tabEnabled("pageWatermark"));
    // A disabled page is not where the panel opens.
    QCOMPARE(tabs->currentWidget(), child<QWidget>(&panel, "pageEffect"));
    QVERIFY(!child<QWidget>(&panel, "sliderBrightness")->isEnabled());
    QVERIFY(!child<QWidget>(&panel, "spxHue")->isEnabled());
    QVERIFY(!child<QWidget>(&panel, "chkDeinterlacing")->isEnabled());
    // The volume is the effect that still applies to a source without a picture.
    QVERIFY(child<QWidget>(&panel, "outputVolume")->isEnabled());
    QVERIFY(source->isShowStaticPicture() && output->isShowStaticPicture());
    QVERIFY(!source->isShowFocusZone() && !output->isShowFocusZone());
    // Without a frame there is nothing to crop or mark: resetting everything changes nothing.
    panel.resetAll();
    QVERIFY(!panel.isParamsChanged());

    QVERIFY(shown.init(video, MvVideoEditor::Tab_Crop));
    QVERIFY(tabEnabled("pageCrop") && tabEnabled("pageWatermark"));
    QCOMPARE(tabs->currentWidget(), child<QWidget>(&panel, "pageCrop"));
    QVERIFY(child<QWidget>(&panel, "sliderBrightness")->isEnabled());
    QVERIFY(child<QWidget>(&panel, "chkDeinterlacing")->isEnabled());
    QVERIFY(!source->isShowStaticPicture() && !output->isShowStaticPicture());
    QVERIFY(source->isShowFocusZone());
    // An untouched item has the whole 320 by 240 frame as its crop area.
    QCOMPARE(source->focusRect(), QRect(0, 0, 320, 240));

    // Removed for an audio source, the pages come back with the next video item.
    QVERIFY(shown.init(audio));
    // Loading an audio item merely disables the two pages, while this call takes them out of the
    // tab widget and leaves Effect and Trim.
    panel.setAudioMode();
    QCOMPARE(tabs->count(), 2);
    QVERIFY(shown.init(video, MvVideoEditor::Tab_Watermark));
    QCOMPARE(tabs->count(), 4);
    // The crop page has to return to its old place, not just anywhere at the end, and the page
    // asked for must be in front although it was absent a moment ago.
    QCOMPARE(tabs->widget(2), child<QWidget>(&panel, "pageCrop"));
    QCOMPARE(tabs->currentWidget(), child<QWidget>(&panel, "pageWatermark"));
    QVERIFY(child<QWidget>(&panel, "sliderHue")->isEnabled());
}

// The silent clip comes first on purpose: the volume controls it disables must be enabled again by
// the next item that has sound.
void TstOldEditorPanel::noAudioStreamThenAudio()
{
    OldEditorPanel shown;
    MvVideoItem* silent = shown.model.addFile(combClip(), kMp4);
    MvVideoItem* sounding = shown.model.addFile(flatClip(), kMp4);
    QVERIFY(silent && sounding);
    QVERIFY(shown.init(silent));
    QVERIFY(!child<QWidget>(&shown.panel, "outputVolume")->isEnabled());
    QVERIFY(!child<QWidget>(&shown.panel, "spxOutputVolume")->isEnabled());
    QVERIFY(shown.init(sounding));
    QVERIFY(child<QWidget>(&shown.panel, "outputVolume")->isEnabled());
    QVERIFY(child<QWidget>(&shown.panel, "spxOutputVolume")->isEnabled());
}

void TstOldEditorPanel::timeEditorsPullBack_data()
{
    // On a 40 s source trimmed from 10 s for 20 s.
    QTest::addColumn<QString>("editor");
    // All four numbers are whole seconds: what is typed into the editor, then the start, end and
    // length expected afterwards.
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("length");
    // At least one second always remains. An end of 5 lies before the start of 10, so the end
    // becomes 11 and the start does not move.
    QTest::newRow("end before start") << "tmTrimEnd" << 5 << 10 << 11 << 1;
    QTest::newRow("end at start") << "tmTrimEnd" << 10 << 10 << 11 << 1;
    QTest::newRow("end later") << "tmTrimEnd" << 36 << 10 << 36 << 26;
    // The start gives way here and the end stays: typed at 30, it is pulled back to 29 to keep the
    // one second.
    QTest::newRow("start at end") << "tmTrimStart" << 30 << 29 << 30 << 1;
    QTest::newRow("start past end") << "tmTrimStart" << 35 << 29 << 30 << 1;
    QTest::newRow("start earlier keeps end") << "tmTrimStart" << 4 << 4 << 30 << 26;
    // The length moves the end, not the start. From 10, a length of 35 would end at 45 in a 40
    // second source, so the end stops at 40 and 30 seconds remain.
    QTest::newRow("length past source") << "tmTrimLength" << 35 << 10 << 40 << 30;
    QTest::newRow("length zero") << "tmTrimLength" << 0 << 10 << 11 << 1;
}

void TstOldEditorPanel::timeEditorsPullBack()
{
    QFETCH(QString, editor);
    QFETCH(int, typed);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, length);
    OldEditorPanel shown;
    MvVideoItem* item = shown.model.addFile(flatClip(40), kMp4);
    QVERIFY(item);
    // The trim is written into the item before init, since the panel takes over the record's
    // values when it loads the item.
    item->input()->trimStart = 10;
    item->input()->trimLength = 20;
    QVERIFY(shown.init(item, MvVideoEditor::Tab_Trim));
    // The cast drops any fraction of a second that the media file's duration may carry.
    QCOMPARE(field(int(shown.panel.workingRecord()->mediaInfo.duration)), 40);
    QVERIFY(shown.setTime(editor.toLatin1().constData(), typed));

    QCOMPARE(shown.seconds("tmTrimStart"), start);
    QCOMPARE(shown.seconds("tmTrimEnd"), end);
    QCOMPARE(shown.seconds("tmTrimLength"), length);
    // The record keeps start and length but no end, so an edit of the end has to arrive here as a
    // changed length.
    QCOMPARE(field(shown.panel.workingRecord()->trimStart), double(start));
    QCOMPARE(field(shown.panel.workingRecord()->trimLength), double(length));
    const QTime midnight(0, 0);
    QCOMPARE(shown.text("labelTrimStart"), midnight.addSecs(start).toString("hh:mm:ss"));
    QCOMPARE(shown.text("labelTrimEnd"), midnight.addSecs(end).toString("hh:mm:ss"));
    auto* bar = child<JoTrimSeekingBar>(&shown.panel, "trimSeekingBar");
    // The bar, the labels and the editors show the same section, and an edit in one of them must
    // reach the others.
    QCOMPARE(bar->trimStart(), start);
    QCOMPARE(bar->trimEnd(), end);
    // Still the item's own until applied.
    QCOMPARE(field(item->input()->trimStart), 10.0);
    // Created right before the apply, so signals from adding or loading the item are not counted.
    QSignalSpy rowChanged(shown.model.model(), &QAbstractItemModel::dataChanged);
    QVERIFY(shown.apply(item));
    QCOMPARE(field(item->input()->trimLength), double(length));
    // The row shows the new length.
    QVERIFY(!rowChanged.isEmpty());
}

void TstOldEditorPanel::draggedEndHandleReachesLength()
{
    OldEditorPanel shown;
    MvVideoItem* item = shown.model.addFile(flatClip(40), kMp4);
    QVERIFY(item);
    item->input()->trimStart = 10;
    item->input()->trimLength = 20;
    QVERIFY(shown.init(item, MvVideoEditor::Tab_Trim));
    auto* bar = child<JoTrimSeekingBar>(&shown.panel, "trimSeekingBar");
    // The handle's position depends on the bar's laid-out width, so the event loop runs until the
    // layout has given it one.
    QTRY_VERIFY(bar->width() > 100);
    const QPoint from = bar->trimEndHandleRect().center();
    const QPoint to(bar->positionOfValue(25), from.y());
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
    // A stop halfway makes this a drag through several positions instead of one jump.
    QTest::mouseMove(bar, QPoint((from.x() + to.x()) / 2, from.y()));
    QTest::mouseMove(bar, to);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
    const int end = shown.seconds("tmTrimEnd");
    // Pixels do not fall exactly on seconds, so one second either way is accepted. The checks
    // below then use the end that was really reached: an end of 24 must give a length of 14.
    QVERIFY2(qAbs(end - 25) <= 1, qPrintable(QString::number(end)));
    QCOMPARE(shown.seconds("tmTrimLength"), end - 10);
    QCOMPARE(field(shown.panel.workingRecord()->trimLength), double(end - 10));
    QCOMPARE(shown.text("labelTrimEnd"), QTime(0, 0).addSecs(end).toString("hh:mm:ss"));
}

void TstOldEditorPanel::paramsChangedEvenOnDisabledControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    // With the watermark off its area spin boxes are disabled; the area is still compared.
    QTest::newRow("watermark left") << "spinWatermarkLeft" << 12;
    QTest::newRow("watermark top") << "spinWatermarkTop" << 8;
    QTest::newRow("trim start") << "tmTrimStart" << 1;
}

void TstOldEditorPanel::paramsChangedEvenOnDisabledControls()
{
    QFETCH(QString, control);
    QFETCH(int, value);
    OldEditorPanel shown;
    MvVideoItem* item = shown.model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    // A record without a trim length is edited as the whole source: that alone is no change.
    item->input()->trimLength = 0;
    QVERIFY(shown.init(item));
    // The 0 in the item has become the clip's full 2 seconds in the panel, so the comparison must
    // treat the two as equal.
    QCOMPARE(field(shown.panel.workingRecord()->trimLength), 2.0);
    QVERIFY(!shown.panel.isParamsChanged());
    QWidget* widget = shown.panel.findChild<QWidget*>(control);
    QVERIFY(widget);
    // Disabling stops user input but not setValue or setTime, which still emit their signals. The
    // change therefore counts even though the control is greyed out.
    widget->setEnabled(false);
    // Whatever is not a spin box is taken for a time editor, so a new row has to name one of these
    // two kinds.
    if (auto* spin = qobject_cast<QSpinBox*>(widget))
        spin->setValue(value);
    else
        qobject_cast<QTimeEdit*>(widget)->setTime(QTime(0, 0).addSecs(value));
    QVERIFY(shown.panel.isParamsChanged());
    QVERIFY(shown.apply(item));
    QVERIFY(!shown.panel.isParamsChanged());
}

// The output viewer reports a drag that moves the left edge right while the right edge stays
// near the frame's edge: the area follows the rectangle, none of it refused.
void TstOldEditorPanel::draggedWatermarkKeepsItsRectangle()
{
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(flatClip(), kMp4, MvVideoEditor::Tab_Watermark);
    QVERIFY(item);
    QVERIFY(setChecked(&shown.panel, "chkWatermarkEnable", true));
    auto* viewer = child<JoVideoOperationViewer>(&shown.panel, "wdgOutVideo");
    // The signal is emitted directly, without mouse events, which gives exact rectangles. Both end
    // at 310 in a 320 wide frame.
    emit viewer->focusRectChanged(QRect(200, 10, 110, 40));
    // Applying the new left while the width is still 110 would end at 360 and pull the left back
    // to 320 - 110 = 210. The expected 250 shows that the rectangle is taken as a whole.
    emit viewer->focusRectChanged(QRect(250, 10, 60, 40));
    // workingRecord returns a record owned by the caller, and this one is gone after the
    // statement. The copied numbers stay valid, but the mark's file pointer should not be
    // followed.
    const AVWaterMark mark = shown.panel.workingRecord()->waterMark;
    QCOMPARE(QRect(mark.left, mark.top, mark.width, mark.height), QRect(250, 10, 60, 40));
    QCOMPARE(child<QSpinBox>(&shown.panel, "spinWatermarkLeft")->value(), 250);
    QCOMPARE(child<QSpinBox>(&shown.panel, "spinWatermarkWidth")->value(), 60);
}

void TstOldEditorPanel::resetAllGoesBackToDefaults()
{
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(flatClip(40));
    QVERIFY(item);
    // At least one setting of every page is moved off its default first, so that each group has
    // something to go back from. Proportions are released before the width, and the watermark is
    // enabled before its left is set.
    for (const char* step : { "sliderBrightness=30", "spxOutputVolume=150", "tmTrimStart=5",
                              "chkKeepAspectRatio=0", "spinCropWidth=200", "cmbZoomMode=0",
                              "chkWatermarkEnable=1", "spinWatermarkLeft=40" })
        QVERIFY2(runStep(shown, QString::fromLatin1(step)), step);
    shown.panel.resetAll();
    // Holding the pointer keeps this one record alive for all the checks below; it is taken after
    // resetAll and shows the working state, not the item's.
    const std::unique_ptr<CIInput> work = shown.panel.workingRecord();
    QCOMPARE(field(work->effect.brightness), 0.0);
    QCOMPARE(field(work->effect.volume), 256);
    QCOMPARE(field(work->trimStart), 0.0);
    // The default trim is the whole source, 0 to 40 seconds, not a length of 0.
    QCOMPARE(field(work->trimLength), 40.0);
    QCOMPARE(QRect(work->crop.left, work->crop.top, work->crop.width, work->crop.height),
             QRect(0, 0, 320, 240));
    QCOMPARE(field(work->zoomMode), 1);
    QVERIFY(shown.panel.workingCropHelper().keepAspectRatio);
    QVERIFY(!shown.panel.workingWatermarkHelper().enabled);
    QCOMPARE(field(work->waterMark.left), 0);
    QCOMPARE(field(work->waterMark.transparency), 50);
    QVERIFY(work->waterMark.file == nullptr);
}

// Merged and trim items are refused both for loading and for writing, while a single segment of a
// trim item is accepted. An unapplied change made beforehand shows that refusals do not disturb
// the loaded item.
void TstOldEditorPanel::refusesItemsWithoutOwnRecords()
{
    OldEditorPanel shown;
    MvVideoModel* model = shown.model.model();
    MvVideoItem* first = shown.model.addFile(flatClip(), kMp4);
    MvVideoItem* second = shown.model.addFile(flatClip(), kMp4);
    MvVideoItem* third = shown.model.addFile(flatClip(), kMp4);
    QVERIFY(first && second && third);
    QVERIFY(model->appendMergedItem({ shown.indexOf(first), shown.indexOf(second) }));
    MvVideoModelItem* merged = nullptr;
    // The merged item is looked up by its type because the append call is used just for its
    // success. Rows without an item are skipped.
    for (int row = 0; row < model->rowCount(); ++row) {
        MvVideoModelItem* item = model->itemByModelIndex(model->index(row, 0));
        if (item && item->itemType() == MvVideoModelItem::Type_MergedItem)
            merged = item;
    }
    QVERIFY(merged);
    MvTrimItem* trim = TrimFixtures::makeTrim(*model, third, true, shown.model.profile(kMp4),
                                { { 0.0, 1.0 }, { 1.0, 2.0 } });
    QVERIFY(trim);
    QVERIFY(model->appendTrimItem(trim));

    // Loaded on a media item first: a refused Init leaves it loaded.
    QVERIFY(shown.init(third));
    // This change stays unapplied through all the refusals below, and the later apply to the same
    // item must still deliver the 25.
    QVERIFY(runStep(shown, QStringLiteral("sliderBrightness=25")));
    QVERIFY(!shown.init(merged));
    QVERIFY(!shown.init(trim));
    QVERIFY(!shown.panel.Init(QModelIndex(), 0));
    QCOMPARE(shown.panel.editItem(), static_cast<MvVideoModelItem*>(third));
    bool applyToAll = true;
    // Writing is refused as well as loading, so a caller cannot get round a refused Init by asking
    // for the parameters.
    QVERIFY(!shown.panel.GetEditParams(shown.indexOf(merged), applyToAll));
    QVERIFY(!shown.panel.GetEditParams(shown.indexOf(trim), applyToAll));
    QVERIFY(shown.apply(third));
    QCOMPARE(field(third->input()->effect.brightness), 25.0);

    // A segment has records of its own; its output is the trim item's.
    MvVideoModelItem* segment = trim->item(1);
    QVERIFY(segment && segment->input());
    QVERIFY(shown.init(segment, MvVideoEditor::Tab_Effect));
    QVERIFY(runStep(shown, QStringLiteral("sliderContrast=-40")));
    QVERIFY(shown.apply(segment));
    QCOMPARE(field(segment->input()->effect.contrast), -40.0);
    // The neighbouring segment comes from the same source and the same trim item, yet its record
    // must stay as it was.
    QCOMPARE(field(trim->item(0)->input()->effect.contrast), 0.0);
}

// Both items are made from the same clip, so the panel has to tell them apart by item and not by
// file.
void TstOldEditorPanel::writesOnlyIntoTheLoadedItem()
{
    OldEditorPanel shown;
    MvVideoItem* first = shown.model.addFile(flatClip(), kMp4);
    MvVideoItem* second = shown.model.addFile(flatClip(), kMp4);
    QVERIFY(first && second);
    QVERIFY(shown.init(first));
    QVERIFY(runStep(shown, QStringLiteral("sliderBrightness=50")));
    const QByteArray untouched = recordBytes(second);
    // The item is of a kind the panel accepts, but it is not the one loaded, so the call fails and
    // its record stays byte for byte the same.
    QVERIFY(!shown.apply(second));
    QCOMPARE(recordBytes(second), untouched);
    bool applyToAll = false;
    QVERIFY(!shown.panel.GetEditParams(QModelIndex(), applyToAll));
    // The two refused calls must not have used up the pending change, which still reaches the item
    // it was made for.
    QVERIFY(shown.apply(first));
    QCOMPARE(field(first->input()->effect.brightness), 50.0);
    QCOMPARE(recordBytes(second), untouched);
}

// Provides main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstOldEditorPanel)
#include "tst_oldeditor_panel.moc"
