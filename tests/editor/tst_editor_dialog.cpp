// The edit dialog over a real task model: the list, the save question when switching items
// and when closing, Apply, Restore All and the automatic preview.
#include "editorfixtures.h"

#include "editing/mveditdialogvideoview.h"
#include "editing/mvvideoeditdialog.h"
#include "editing/mvvideoedititemdelegate.h"
#include "editing/mvvideoeditorex.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"

#include "engine/mediarecords.h"
#include "framework/joproductinfo.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QStringListModel>
#include <QTimer>

using namespace EditorFixtures;

namespace {

// Copies a record member into a plain value. QCOMPARE takes its arguments by reference, so it
// binds to this copy and not to the member inside the record.
template <typename T>
T field(T value)
{
    return value;
}

// Looks up a widget at any depth below root by object name and type. The result is null when no
// descendant matches both, so the tests depend on the object names the dialog gives its widgets.
template <typename T>
T* child(QWidget* root, const char* name)
{
    return root->findChild<T*>(QLatin1String(name));
}

// Two items of a model in a dialog opened on the first, shown and loaded.
struct DialogOnTwoItems
{
    // An empty path stands for the flat clip, so by default both items come from the same file and
    // differ only as model items. The path of the second item comes first in the parameter list,
    // as more tests need to vary that one.
    explicit DialogOnTwoItems(const QString& second = QString(), const QString& firstPath = QString())
    {
        first = model.addFile(firstPath.isEmpty() ? flatClip() : firstPath, kMp4);
        // The parameter hides the member of the same name, hence this->.
        this->second = model.addFile(second.isEmpty() ? flatClip() : second, kMp4);
        dialog.resize(900, 700);
    }

    // Returns false when either item could not be added, when init refuses the model or when the
    // window doesn't appear. Tests check the result before they touch the editor, because the
    // checks that follow need the first item to be loaded.
    bool open(int page = MvVideoEditorEx::EditPage_Effect)
    {
        if (!first || !second || !dialog.init(model.model(), model.indexOf(first), page))
            return false;
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return false;
        // Runs the event loop for up to two seconds until the editor holds the first item, so a
        // load that isn't finished when init returns is also covered.
        return QTest::qWaitFor([this] { return dialog.editor()->editItem() == first; }, 2000);
    }

    MvEditDialogVideoView* list() { return child<MvEditDialogVideoView>(&dialog, "videoItemView"); }

    // Clicks the row of item in the list, as a person picks another item.
    void pick(MvVideoModelItem* item)
    {
        // The name column is the one the list leaves visible, so its cell is used to find a point
        // to click; a hidden column has no area on screen. The click goes to the viewport, which
        // is the widget that receives mouse events in an item view. It is handled before this
        // method returns, so an answerer for the save question must exist before the call.
        MvVideoModel* videoModel = model.model();
        const QModelIndex first = model.indexOf(item);
        const QModelIndex index = first.sibling(
            first.row(), videoModel->keyColumn(MvVideoModelItem::mvvideo_column_name));
        const QRect rect = list()->visualRect(index);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    // Declared before the dialog and therefore destroyed after it: the dialog's list and editor
    // refer to this model and its items until the end.
    EditorModel model;
    MvVideoItem* first = nullptr;
    MvVideoItem* second = nullptr;
    MvVideoEditDialog dialog;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls init and cleanup
// around each one, and around each row of those with a _data slot. Every test builds its own model
// and dialog; what they share is process-wide state such as the settings folder, the zoom and the
// product parameters.
class TstEditorDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void initWithoutModelFails();
    void listShowsNamesOnly();
    void delegateSizes_data();
    void delegateSizes();
    void saveQuestionOnSwitch_data();
    void saveQuestionOnSwitch();
    void unmodifiedNeverAsks();
    void closeWithoutApplyWritesNothing_data();
    void closeWithoutApplyWritesNothing();
    void closeAnsweredYesApplies();
    void windowCloseAnsweredCancelStays();
    void applyFollowsModification();
    void detectedCropIsKeptOnlyWhenApplied_data();
    void detectedCropIsKeptOnlyWhenApplied();
    void restoreAllGivesNeutralValues();
    void autoPreview_data();
    void autoPreview();
    void disabledInitialPageKeepsPanelChoice();
    void lastEditItemFollowsSelection();
    void vanishedSourceOpensDisabled();
    void logWrittenOnlyWithTestOutputFolder();

private:
    // One settings folder for the whole run. It isn't emptied between tests and is removed
    // together with the test object.
    QTemporaryDir m_storage;
};

// Test mode moves the standard paths away from the user's real folders. A failed check here makes
// Qt Test skip all the test functions, so missing clips are reported once and not as a series of
// failures.
void TstEditorDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_storage.isValid());
    QVERIFY2(!flatClip().isEmpty() && !toneAudio().isEmpty(), "fixtures");
}

// Puts the process-wide state back to a known start before every test and data row. Automatic
// preview is turned off so that no timer starts a preview in the middle of an unrelated test;
// autoPreview sets its own value afterwards.
void TstEditorDialog::init()
{
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
    JoProductInfo::instance()->setExtendParam(QStringLiteral("isEditDialogAutoPreview"),
                                              QStringLiteral("0"));
}

// Also runs after a failed check, so a zoom set by delegateSizes doesn't outlast its row.
void TstEditorDialog::cleanup()
{
    JoResourceMgr::setZoomDPIOverride(1.0);
}

// The dialog gets no model and isn't shown, so this covers the state the constructor alone leaves
// behind: Apply is already the default button but stays disabled while nothing is being edited.
void TstEditorDialog::form()
{
    MvVideoEditDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit"));
    QVERIFY(child<QFrame>(&dialog, "joDialogExClient"));
    QVERIFY(child<MvVideoEditorEx>(&dialog, "frmEditor"));
    QCOMPARE(child<QPushButton>(&dialog, "btnRestoreAll")->text(), QStringLiteral("Restore All"));
    QCOMPARE(child<QPushButton>(&dialog, "btnClose")->text(), QStringLiteral("Close"));
    auto* apply = child<QPushButton>(&dialog, "btnApply");
    QCOMPARE(apply->text(), QStringLiteral("Apply"));
    QVERIFY(apply->isDefault());
    QVERIFY(!apply->isEnabled());
    auto* list = child<MvEditDialogVideoView>(&dialog, "videoItemView");
    QCOMPARE(list->frameShape(), QFrame::NoFrame);
}

// A null model must be refused before anything is attached, so the list still has no model
// afterwards.
void TstEditorDialog::initWithoutModelFails()
{
    MvVideoEditDialog dialog;
    QVERIFY(!dialog.init(nullptr, QModelIndex(), 3));
    QVERIFY(!child<MvEditDialogVideoView>(&dialog, "videoItemView")->model());
}

void TstEditorDialog::listShowsNamesOnly()
{
    DialogOnTwoItems fixture;
    QVERIFY(fixture.open());
    MvVideoModel* model = fixture.model.model();
    MvEditDialogVideoView* list = fixture.list();
    QCOMPARE(list->videoModel(), model);
    QVERIFY(list->isHeaderHidden());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    const int nameColumn = model->keyColumn(MvVideoModelItem::mvvideo_column_name);
    // Checks both directions: the name column must be visible and each other column hidden.
    for (int column = 0; column < model->columnCount(); ++column)
        QCOMPARE(list->isColumnHidden(column), column != nameColumn);
    QVERIFY(qobject_cast<MvVideoEditItemDelegate*>(list->itemDelegateForColumn(nameColumn)));
    // A model other than a task model is refused; the same one again changes nothing.
    QStringListModel other({ QStringLiteral("a") });
    // The string list is a valid Qt model but not a task model, so the list has to keep the one it
    // had.
    list->setModel(&other);
    QCOMPARE(list->model(), model);
    list->setModel(model);
    // A new selection model would start empty. The first item still being selected shows that
    // setting the same model again left the list's state alone.
    QCOMPARE(list->selectionModel()->selectedRows(0).value(0), fixture.model.indexOf(fixture.first));
}

void TstEditorDialog::delegateSizes_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("thumbnail");
    // Sizes grow with the zoom and fractions are dropped: at 1.5 the height is 24 * 1.5 = 36, and
    // the thumbnail is 28 * 1.5 = 42 by 21 * 1.5 = 31.5, which becomes 31.
    QTest::newRow("1.0") << 1.0 << 24 << QSize(28, 21);
    QTest::newRow("1.5") << 1.5 << 36 << QSize(42, 31);
    QTest::newRow("2.0") << 2.0 << 48 << QSize(56, 42);
}

void TstEditorDialog::delegateSizes()
{
    QFETCH(double, zoom);
    QFETCH(int, height);
    QFETCH(QSize, thumbnail);
    // Set before the delegate is created and measured, so the sizes are taken at the zoom of this
    // row.
    JoResourceMgr::setZoomDPIOverride(zoom);
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(), kMp4);
    QVERIFY(item);
    MvVideoEditItemDelegate delegate;
    QStyleOptionViewItem option;
    const QModelIndex index =
        model.model()->index(0, model.model()->keyColumn(MvVideoModelItem::mvvideo_column_name));
    QCOMPARE(delegate.sizeHint(option, index).height(), height);
    QCOMPARE(MvVideoEditItemDelegate::thumbnailSize(), thumbnail);
    // The press goes straight to the delegate, without a view. It must be reported as not handled,
    // and the item must keep its check state, since this list is for picking an item and not for
    // ticking it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    const Qt::CheckState before = item->checkState();
    QVERIFY(!delegate.editorEvent(&press, model.model(), option, index));
    QCOMPARE(item->checkState(), before);
    // Painting draws the name with the thumbnail and no check box.
    QImage canvas(200, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    option.rect = canvas.rect();
    // Enabled but not selected, so a selection highlight can't be counted among the drawn pixels
    // below.
    option.state = QStyle::State_Enabled;
    delegate.paint(&painter, option, index);
    // Painting has to be finished before the pixels of the image are read.
    painter.end();
    // Counts the pixels that are no longer white. An RGB32 image reads back with full alpha, as
    // qRgb produces, so untouched pixels compare equal. The count tells that something was
    // painted, not what it was.
    int drawn = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            drawn += canvas.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY(drawn > 0);
}

// Yes writes the change and moves on, No drops it and moves on, Cancel writes nothing and stays on
// the first item. The buttons are stored as int to match the column type.
void TstEditorDialog::saveQuestionOnSwitch_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("switched");
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << true << true;
    QTest::newRow("No") << int(QDialogButtonBox::No) << false << true;
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << false << false;
}

// Changes the first item, picks the second and answers the question with the button of the row.
// Then it compares four places that have to agree: the stored record, the item in the editor, the
// selected row and lastEditItem.
void TstEditorDialog::saveQuestionOnSwitch()
{
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, switched);
    DialogOnTwoItems fixture;
    QVERIFY(fixture.open());
    MvVideoEditorEx* editor = fixture.dialog.editor();
    QCOMPARE(editor->currentEditPage(), int(MvVideoEditorEx::EditPage_Effect));
    QVERIFY(setSlider(editor, "sliderBrightness", 45));

    // Must be in place before the pick, because the question is asked and answered within that
    // click.
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::StandardButton(answer) };
    fixture.pick(fixture.second);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, QStringLiteral("You have changed some settings, do you want to save?"));
    QCOMPARE(answers.last().title, QStringLiteral("Edit"));
    QCOMPARE(answers.last().buttons,
             QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    QCOMPARE(answers.last().defaultButton, QDialogButtonBox::Yes);
    QCOMPARE(answers.last().escapeButton, QDialogButtonBox::Cancel);

    // With Yes the slider's 45 arrives in the first item as 45.0; with No and Cancel the record
    // keeps its 0.0.
    QCOMPARE(field(fixture.first->input()->effect.brightness), saved ? 45.0 : 0.0);
    // The casts give both branches the base pointer type that editItem is compared as.
    QCOMPARE(editor->editItem(), switched ? static_cast<MvVideoModelItem*>(fixture.second)
                                          : static_cast<MvVideoModelItem*>(fixture.first));
    // By the time the question appears the click has already aimed at the second row. After Cancel
    // the selection must be back on the first one, or the list would show a different item from
    // the one in the editor.
    const QModelIndex selected = fixture.list()->selectionModel()->selectedRows(0).value(0);
    QCOMPARE(selected, fixture.model.indexOf(switched ? fixture.second : fixture.first));
    QCOMPARE(fixture.dialog.lastEditItem(), selected);
    if (!switched) {
        // The unsaved change is still there, and the re-selection asked nothing more.
        QCOMPARE(child<QSlider>(editor, "sliderBrightness")->value(), 45);
        QVERIFY(editor->isSettingModified());
        QVERIFY(child<QPushButton>(&fixture.dialog, "btnApply")->isEnabled());
    } else {
        // The second item was never changed, so the slider must show its own 0 and not the 45 left
        // from the first.
        QCOMPARE(child<QSlider>(editor, "sliderBrightness")->value(), 0);
        QVERIFY(!child<QPushButton>(&fixture.dialog, "btnApply")->isEnabled());
    }
    // Still one question: moving the selection back after Cancel is itself a selection change and
    // must not ask again.
    QCOMPARE(answers.count(), 1);
    // The save belongs to the item being left, so nothing may reach the newly picked one.
    QCOMPARE(field(fixture.second->input()->effect.brightness), 0.0);
}

void TstEditorDialog::unmodifiedNeverAsks()
{
    DialogOnTwoItems fixture;
    QVERIFY(fixture.open());
    // Holds no answers, as none should be needed; the count at the end proves that neither the
    // picks nor Esc asked.
    JoScriptedMessageAnswerer answers;
    fixture.pick(fixture.second);
    QCOMPARE(fixture.dialog.editor()->editItem(), static_cast<MvVideoModelItem*>(fixture.second));
    // Picking the item being edited changes nothing.
    fixture.pick(fixture.second);
    // With nothing to save, Esc closes at once and the dialog ends as rejected.
    QTest::keyClick(&fixture.dialog, Qt::Key_Escape);
    QCOMPARE(answers.count(), 0);
    QVERIFY(!fixture.dialog.isVisible());
    QCOMPARE(fixture.dialog.result(), int(QDialog::Rejected));
}

void TstEditorDialog::closeWithoutApplyWritesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close") << "Close";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("window") << "window";
}

// Closes the dialog by button, key or window and expects the same from each: one question, and
// after No a closed dialog with an untouched item.
void TstEditorDialog::closeWithoutApplyWritesNothing()
{
    QFETCH(QString, how);
    DialogOnTwoItems fixture;
    QVERIFY(fixture.open());
    MvVideoEditorEx* editor = fixture.dialog.editor();
    QVERIFY(setSlider(editor, "sliderContrast", -30));
    // The contrast change must survive the move to another page. Both pages then hold unsaved
    // changes, yet a single question covers them.
    editor->showEditPage(MvVideoEditorEx::EditPage_Audio);
    QVERIFY(setSpin(editor, "spinOutputVolume", 40));
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::No };
    if (how == QLatin1String("Close"))
        QVERIFY(clickButton(&fixture.dialog, "btnClose"));
    else if (how == QLatin1String("Esc"))
        QTest::keyClick(&fixture.dialog, Qt::Key_Escape);
    else
        fixture.dialog.close();
    QCOMPARE(answers.count(), 1);
    QVERIFY(!fixture.dialog.isVisible());
    QCOMPARE(field(fixture.first->input()->effect.contrast), 0.0);
    // The record still has its initial 256, although the spin box was set to 40.
    QCOMPARE(field(fixture.first->input()->effect.volume), 256);
}

void TstEditorDialog::closeAnsweredYesApplies()
{
    DialogOnTwoItems fixture;
    QVERIFY(fixture.open());
    QVERIFY(setSlider(fixture.dialog.editor(), "sliderHue", 25));
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::Yes };
    QVERIFY(clickButton(&fixture.dialog, "btnClose"));
    // Closing with Yes counts as accepted, unlike closing an unmodified dialog, which ends as
    // rejected.
    QCOMPARE(fixture.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(field(fixture.first->input()->effect.hue), 25.0);
}

void TstEditorDialog::windowCloseAnsweredCancelStays()
{
    DialogOnTwoItems fixture;
    QVERIFY(fixture.open());
    QVERIFY(setSlider(fixture.dialog.editor(), "sliderHue", -25));
    // Two answers, one for each attempt to close. The window close arrives as a close event and
    // Esc as a key press, so both routes have to ask and both have to respect Cancel.
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::Cancel, QDialogButtonBox::Cancel };
    fixture.dialog.close();
    QVERIFY(fixture.dialog.isVisible());
    QTest::keyClick(&fixture.dialog, Qt::Key_Escape);
    QVERIFY(fixture.dialog.isVisible());
    QCOMPARE(answers.count(), 2);
    QCOMPARE(field(fixture.first->input()->effect.hue), 0.0);
    // Cancel keeps the edit as well as the dialog: the slider still shows -25 while the record has
    // 0.0.
    QCOMPARE(child<QSlider>(fixture.dialog.editor(), "sliderHue")->value(), -25);
}

// Apply depends on whether the current values differ from the stored ones, not on whether a
// control was ever touched. Saturation 20 enables it, going back to 0 disables it. Applying -60
// makes that the new stored value, so the button is disabled again and the following pick has
// nothing to ask about.
void TstEditorDialog::applyFollowsModification()
{
    DialogOnTwoItems fixture;
    QVERIFY(fixture.open());
    auto* apply = child<QPushButton>(&fixture.dialog, "btnApply");
    QVERIFY(!apply->isEnabled());
    MvVideoEditorEx* editor = fixture.dialog.editor();
    QVERIFY(setSpin(editor, "spinSaturation", 20));
    QVERIFY(apply->isEnabled());
    QVERIFY(setSpin(editor, "spinSaturation", 0));
    QVERIFY(!apply->isEnabled());
    QVERIFY(setSpin(editor, "spinSaturation", -60));
    QVERIFY(clickButton(&fixture.dialog, "btnApply"));
    QVERIFY(!apply->isEnabled());
    QCOMPARE(field(fixture.first->input()->effect.saturation), -60.0);
    JoScriptedMessageAnswerer answers;
    fixture.pick(fixture.second);
    QCOMPARE(answers.count(), 0);
}

void TstEditorDialog::detectedCropIsKeptOnlyWhenApplied_data()
{
    QTest::addColumn<bool>("apply");
    QTest::newRow("Apply") << true;
    QTest::newRow("Close without saving") << false;
}

void TstEditorDialog::detectedCropIsKeptOnlyWhenApplied()
{
    QFETCH(bool, apply);
    // The bordered clip is passed as the second argument and so becomes the first item, the one
    // being edited.
    DialogOnTwoItems fixture(QString(), borderedClip());
    QVERIFY(fixture.open(MvVideoEditorEx::EditPage_Crop));
    QVERIFY(clickButton(fixture.dialog.editor(), "btnCropDetect"));
    // A detected crop counts as a change like one typed by hand, even though no value was entered.
    QVERIFY(child<QPushButton>(&fixture.dialog, "btnApply")->isEnabled());
    if (apply) {
        QVERIFY(clickButton(&fixture.dialog, "btnApply"));
    } else {
        JoScriptedMessageAnswerer answers{ QDialogButtonBox::No };
        QVERIFY(clickButton(&fixture.dialog, "btnClose"));
        QCOMPARE(answers.count(), 1);
    }
    const CICrop crop = fixture.first->input()->crop;
    // The clip is 320 by 240. Detection leaves out 40 pixels on the left and right and 30 at the
    // top and bottom, which gives 240 by 180 at (40, 30). Without saving, the item keeps the full
    // frame.
    QCOMPARE(QRect(crop.left, crop.top, crop.width, crop.height),
             apply ? QRect(40, 30, 240, 180) : QRect(0, 0, 320, 240));
}

void TstEditorDialog::restoreAllGivesNeutralValues()
{
    DialogOnTwoItems fixture;
    QVERIFY(fixture.open());
    MvVideoEditorEx* editor = fixture.dialog.editor();
    // Unlike Apply, this button is available before anything has been changed.
    QVERIFY(child<QPushButton>(&fixture.dialog, "btnRestoreAll")->isEnabled());
    QVERIFY(setSlider(editor, "sliderBrightness", 12));
    QVERIFY(setSlider(editor, "sliderContrast", 34));
    editor->showEditPage(MvVideoEditorEx::EditPage_Audio);
    QVERIFY(setSpin(editor, "spinOutputVolume", 150));
    editor->showEditPage(MvVideoEditorEx::EditPage_Crop);
    // The ratio is released first so that the width can be set on its own. It also gives Restore
    // All something to undo, as the ratio must be kept again afterwards.
    QVERIFY(setChecked(editor, "chkKeepAspectRatio", false));
    QVERIFY(setSpin(editor, "spinCropWidth", 200));
    // Set after the width: 10 + 200 fits in the 320 pixels of the frame, while an offset of 10 at
    // full width would reach past its edge.
    QVERIFY(setSpin(editor, "spinCropLeft", 10));
    QCOMPARE(field(editor->workingRecord()->crop.left), 10);
    QVERIFY(clickButton(&fixture.dialog, "btnRestoreAll"));
    // Taken after the click, so it holds the restored values. The caller owns the returned record,
    // and keeping it in one variable lets all the checks below look at the same one.
    const std::unique_ptr<CIInput> work = editor->workingRecord();
    QCOMPARE(field(work->effect.brightness), 0.0);
    QCOMPARE(field(work->effect.contrast), 0.0);
    QCOMPARE(field(work->effect.volume), 256);
    QCOMPARE(field(work->crop.left), 0);
    QCOMPARE(field(work->crop.width), 320);
    QCOMPARE(field(work->crop.height), 240);
    QCOMPARE(field(work->zoomMode), 1);
    QCOMPARE(field(work->video3D.output3DType), 0);
    QVERIFY(editor->workingCropHelper().keepAspectRatio);
    QVERIFY(!editor->workingWatermarkHelper().enabled);
    QCOMPARE(field(work->waterMark.transparency), 50);
    // Restore All only changes the working copies.
    QCOMPARE(field(fixture.first->input()->effect.volume), 256);
}

// Only the exact text "1" turns the preview on. An empty value or a word such as "yes" counts as
// off.
void TstEditorDialog::autoPreview_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("starts");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("yes") << "yes" << false;
}

void TstEditorDialog::autoPreview()
{
    QFETCH(QString, value);
    QFETCH(bool, starts);
    // Set before the dialog exists, so it applies however early the dialog reads it. The init slot
    // puts the value back to "0" before the next row or test.
    JoProductInfo::instance()->setExtendParam(QStringLiteral("isEditDialogAutoPreview"), value);
    DialogOnTwoItems fixture;
    QVERIFY(fixture.open());
    auto* timer = fixture.dialog.findChild<QTimer*>(QStringLiteral("autoPreviewTimer"));
    QVERIFY(timer);
    QCOMPARE(timer->isActive(), starts);
    if (starts) {
        QCOMPARE(timer->interval(), 1000);
        // Opening the item only starts the countdown; no preview may exist before the second is
        // over.
        QVERIFY(!fixture.dialog.editor()->previewer());
        // Three seconds leave room for the one second interval and for the preview to start.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.dialog.editor()->previewer() != nullptr, 3000);
        // Once per start.
        QVERIFY(!timer->isActive());
        // Picking another item drops the running preview and starts the countdown again for the
        // new item.
        fixture.pick(fixture.second);
        QVERIFY(!fixture.dialog.editor()->previewer());
        QVERIFY(timer->isActive());
    }
    // Ends a preview that may be running before the dialog is destroyed. Rows that started none
    // come through here as well.
    fixture.dialog.editor()->releasePreview();
}

void TstEditorDialog::disabledInitialPageKeepsPanelChoice()
{
    DialogOnTwoItems fixture(toneAudio());
    EditorModel& model = fixture.model;
    MvVideoItem* audio = model.addFile(toneAudio(), kWav);
    QVERIFY(audio);
    // Asks for the 3D page on an item that has sound only. That page is disabled for it, so the
    // panel ends up on the Audio page and the dialog must report that one, not the page that was
    // asked for.
    QVERIFY(fixture.dialog.init(model.model(), model.indexOf(audio), MvVideoEditorEx::EditPage_3D));
    QTRY_COMPARE(fixture.dialog.editor()->editItem(), static_cast<MvVideoModelItem*>(audio));
    QCOMPARE(fixture.dialog.showPage(), int(MvVideoEditorEx::EditPage_Audio));

    // The counterpart: for a video item the Crop page is enabled, so the requested page is kept.
    MvVideoEditDialog other;
    QVERIFY(other.init(model.model(), model.indexOf(fixture.first), MvVideoEditorEx::EditPage_Crop));
    QTRY_COMPARE(other.editor()->editItem(), static_cast<MvVideoModelItem*>(fixture.first));
    QCOMPARE(other.showPage(), int(MvVideoEditorEx::EditPage_Crop));
}

void TstEditorDialog::lastEditItemFollowsSelection()
{
    DialogOnTwoItems fixture;
    // Before init there is no item, which is reported as an invalid index.
    QCOMPARE(fixture.dialog.lastEditItem(), QModelIndex());
    QVERIFY(fixture.open());
    QCOMPARE(fixture.dialog.lastEditItem(), fixture.model.indexOf(fixture.first));
    fixture.pick(fixture.second);
    QCOMPARE(fixture.dialog.lastEditItem(), fixture.model.indexOf(fixture.second));
    // With no row selected the answer goes back to the first item, although the second was picked
    // last.
    fixture.list()->selectionModel()->clearSelection();
    QCOMPARE(fixture.dialog.lastEditItem(), fixture.model.indexOf(fixture.first));
    fixture.dialog.setPreviewVolume(false, 30);
    // Starts at 0, so the 30 below can only come from the dialog. The flag is the return value and
    // the volume comes back through the reference.
    int volume = 0;
    QVERIFY(!fixture.dialog.previewVolume(volume));
    QCOMPARE(volume, 30);
}

// The file has to exist while the item is added and be gone before the dialog loads it. The item
// then opens with an error message and every page disabled, instead of init failing.
void TstEditorDialog::vanishedSourceOpensDisabled()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("moved away.mp4"));
    // A copy is used because the test deletes it, and the fixture clip is shared with the other
    // tests.
    QVERIFY(QFile::copy(flatClip(), path));
    EditorModel model;
    MvVideoItem* item = model.addFile(path, kMp4);
    MvVideoItem* other = model.addFile(flatClip(), kMp4);
    QVERIFY(item && other);
    QVERIFY(QFile::remove(path));
    MvVideoEditDialog dialog;
    QVERIFY(dialog.init(model.model(), model.indexOf(item), MvVideoEditorEx::EditPage_Effect));
    dialog.show();
    QTRY_COMPARE(dialog.editor()->editItem(), static_cast<MvVideoModelItem*>(item));
    auto* message = child<QLabel>(&dialog, "labelLoadError");
    // Asks whether the label would show once the dialog does, so the result doesn't depend on the
    // window already being on screen.
    QVERIFY(message->isVisibleTo(&dialog));
    QVERIFY(message->text().contains(QStringLiteral("moved away.mp4")));
    for (int page = 1; page <= 5; ++page)
        QVERIFY(!dialog.editor()->isEditPageEnabled(page));
    QVERIFY(!child<QPushButton>(&dialog, "btnApply")->isEnabled());
    // Closing asks nothing and writes nothing.
    JoScriptedMessageAnswerer answers;
    QVERIFY(clickButton(&dialog, "btnClose"));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Sends log text by emitting the editor's signal directly, so no preview or conversion has to run.
void TstEditorDialog::logWrittenOnlyWithTestOutputFolder()
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("absent"));
    // The folder is named but never created. The dialog must not create it for the sake of the
    // log.
    JoResourceMgr::instance()->setTestOutputDir(missing);
    {
        MvVideoEditDialog dialog;
        emit dialog.editor()->gotOutputLog(QStringLiteral("nothing"));
    }
    QVERIFY(!QFile::exists(missing + QStringLiteral("/edit_log.txt")));

    JoResourceMgr::instance()->setTestOutputDir(folder.path());
    {
        // The inner block destroys the dialog before the file is read, so the log is finished by
        // then. The two pieces must be joined in order with nothing added between them.
        MvVideoEditDialog dialog;
        emit dialog.editor()->gotOutputLog(QStringLiteral("first "));
        emit dialog.editor()->gotOutputLog(QStringLiteral("second"));
    }
    QFile log(folder.filePath(QStringLiteral("edit_log.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("first second"));
    // Resets the process-wide folder here, since init and cleanup leave it alone and later dialogs
    // would go on writing to it.
    JoResourceMgr::instance()->setTestOutputDir(QString());
}

// The test class is declared in this source file, so the moc output for it has to be included
// after the class, as the next line does.
QTEST_MAIN(TstEditorDialog)
#include "tst_editor_dialog.moc"
