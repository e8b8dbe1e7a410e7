// The trim dialog on real media with the real previewer: positions are reached by clicking the
// position bar, segments are made with the dialog's own buttons, and what they convert to is
// read back from the files the engine writes.

#include "trimeditorfixtures.h"

#include "editing/mvtrimeditdialog.h"
#include "editing/mvtrimitem.h"
#include "editing/mvtrimmediaitem.h"
#include "editing/mvtrimpiecelistview.h"
#include "editing/mvtrimpiecewidget.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "controls/jotrimseekingbar.h"
#include "controls/jovideoviewer.h"
#include "engine/mediaconverter.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "engine/mediasourcesummarizer.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"
#include "support/mediafacts.h"
#include "support/solidthumbnailprovider.h"
#include "support/testmedia.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <memory>
#include <vector>

using Item = MvVideoModelItem;

namespace {

// The list is handed to the model without a count, so the closing null entry has to stay last.
const char* const kColumns[] = { Item::mvvideo_column_name, Item::mvvideo_column_duration,
                                 Item::mvvideo_column_trimmed_length,
                                 Item::mvvideo_column_profile, Item::mvvideo_column_output,
                                 nullptr };
// Looked up by this exact text in the profile model. initTestCase checks that it is found, so a
// renamed profile fails there and not in the middle of a conversion.
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");
// Upper bound in milliseconds for the waits on the dialog and its preview. The loops leave as soon
// as their condition holds.
constexpr int kWaitMs = 20000;

// Gives null for an unknown name, and the callers use the result unchecked, so the names have to
// match the object names in the form.
QToolButton* button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QToolButton*>(QLatin1String(name));
}

QString text(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLabel*>(QLatin1String(name))->text();
}

MvTrimPieceListView* pieceList(QWidget* dialog)
{
    return dialog->findChild<MvTrimPieceListView*>(QStringLiteral("frmTrimPieceList"));
}

JoTrimSeekingBar* seekingBar(QWidget* dialog)
{
    return dialog->findChild<JoTrimSeekingBar*>(QStringLiteral("trimSeekingBar"));
}

// Start and end of every row, in list order, in the whole seconds the buttons set (the rows
// hold milliseconds).
QList<QPair<int, int>> rows(QWidget* dialog)
{
    // The integer division drops milliseconds: a row starting at 3120 is reported as 3. Tests that
    // care about the exact time read trimStart() and trimEnd() from the row itself.
    QList<QPair<int, int>> out;
    MvTrimPieceListView* list = pieceList(dialog);
    for (int i = 0; i < list->pieceCount(); ++i)
        out << qMakePair(list->pieceAt(i)->trimStart() / 1000, list->pieceAt(i)->trimEnd() / 1000);
    return out;
}

// Which of the buttons that act on the list and the position can be used.
QString usableButtons(QWidget* dialog)
{
    // The result is a single string in the order of the array below, with the leading "btn" cut
    // off, for example "PieceNew PieceSplit TrimStart TrimEnd". Expected texts have to keep that
    // order. A button counts as unusable also when a parent widget is disabled.
    QStringList out;
    for (const char* name : { "btnPieceNew", "btnPieceRemove", "btnPieceMoveUp",
                              "btnPieceMoveDown", "btnPieceSplit", "btnTrimStart", "btnTrimEnd" }) {
        if (button(dialog, name)->isEnabled())
            out << QString::fromLatin1(name).mid(3);
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

// A test usually builds a fresh model, adds a clip, opens the dialog on an index and works its
// buttons. The dialog is a local of the test, so it is gone before cleanup() destroys the model it
// was opened on.
class TstTrimEditDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Opening
    void newTrimShowsTheSource();
    void formCarriesItsTexts();
    void soundOnlySourceHasNoStep();
    void initRefusesWhatCannotBeCut();
    void openingOnASegmentSelectsItsRow();

    // Segments through the buttons
    void segmentsAtPlayPositions();
    void buttonStatesFollowThePosition_data();
    void buttonStatesFollowThePosition();
    void deleteKeyRemovesOnlyWhenAllowed();
    void removingARowWaitingForItsPicture();
    void playSectionStopsAtTheSegmentEnd();
    void thumbnailIsTheFrameAtTheStart();
    void languageChangeKeepsWhatIsShown();

    // Closing and the result
    void closingAsks_data();
    void closingAsks();
    void createNewTrimItemRefuses();
    void convertedSegments_data();
    void convertedSegments();
    void startTypedToTheMillisecondConvertsFromThatFrame();
    void editingReplacesTheTrimInPlace();
    void editedTrimOutputs_data();
    void editedTrimOutputs();
    void cancelLeavesTheTrimItemAsItWas();
    void okBuildsTheTrimItemFromTheSegments();
    void okBuildsAfterTheOldSegmentsHaveGone();
    void okBuildsNothingOnceTheTrimItemHasGone();

    // Frame times, key frames, the strip and the waveform
    void setStartAtAPausedFrameKeepsItsMillisecond();
    void keyFrameMarksSitAtTheSourcesKeyFrames_data();
    void keyFrameMarksSitAtTheSourcesKeyFrames();
    void snapToKeyFrame_data();
    void snapToKeyFrame();
    void snapChoiceIsKept();
    void filmstripPicturesAreTheSourcesAtTheirTimes();
    void waveformIsSilentWhereTheSourceIsSilent();
    void cancelledSummarySaysNothingMore();

private:
    // Replaces the model held in m_model, which destroys the previous one with its items. Call it
    // before appendFile, which works on m_model.
    MvVideoModel* newModel();
    MvVideoItem* appendFile(const QString& path);
    std::unique_ptr<MvTrimEditDialog> openDialog(const QModelIndex& index);
    // openDialog, then waits until the key frames, the strip and the waveform are on the bar.
    std::unique_ptr<MvTrimEditDialog> openSummarizedDialog(const QModelIndex& index);
    bool seekTo(MvTrimEditDialog* dialog, int seconds);
    // Returns null when a step fails. The item returned is not in the model yet: the caller either
    // appends it or deletes it.
    MvTrimItem* trimThroughDialog(MvVideoItem* source, bool merge,
                                  const QList<QPair<int, int>>& pieces);
    QModelIndex profile() const;
    // Appends the paths of the written files to outputs in the order of conversion, and stops at
    // the first failure.
    bool convertAll(const QString& outputDir, QStringList* outputs);

    QTemporaryDir m_storage;
    QTemporaryDir m_work;
    QString m_clip;
    QString m_tone;
    QString m_keyed;
    // Declared before m_model, like the thumbnail provider. Members are destroyed in reverse
    // order, so the model goes before the two objects it was given pointers to.
    std::unique_ptr<MvProfileModel> m_profiles;
    SolidThumbnailProvider m_thumbnails;
    std::unique_ptr<MvVideoModel> m_model;
};

void TstTrimEditDialog::initTestCase()
{
    // Makes the pointer type known to Qt's meta-type system, so that it can travel as an argument
    // of queued signals and in a QVariant.
    qRegisterMetaType<MvTrimPieceWidget*>();
    QVERIFY(m_storage.isValid());
    QVERIFY(m_work.isValid());
    QStandardPaths::setTestModeEnabled(true);
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
    m_clip = TrimEditorFixtures::movingClip();
    QVERIFY2(!m_clip.isEmpty(), qPrintable(TestMedia::lastError()));
    m_tone = TrimEditorFixtures::toneClip();
    QVERIFY2(!m_tone.isEmpty(), qPrintable(TestMedia::lastError()));
    m_keyed = TrimEditorFixtures::keyedClip(false);
    QVERIFY2(!m_keyed.isEmpty(), qPrintable(TestMedia::lastError()));
    m_profiles = std::make_unique<MvProfileModel>();
    // Without this profile the files could not be loaded with outputs as the tests expect, so the
    // run ends here.
    QVERIFY(profile().isValid());
}

void TstTrimEditDialog::init()
{
    JoSettings::setStorageDir(m_storage.path());
}

void TstTrimEditDialog::cleanup()
{
    // Runs after a failed test too, so the next one does not meet leftover items.
    m_model.reset();
}

MvVideoModel* TstTrimEditDialog::newModel()
{
    m_model = std::make_unique<MvVideoModel>();
    // The profiles and the thumbnail provider are set before any file is added. The model receives
    // plain pointers, and both objects stay owned by the test class.
    m_model->setProfileModel(m_profiles.get());
    m_model->setThumbnailProvider(&m_thumbnails);
    m_model->setShownColumns(kColumns);
    return m_model.get();
}

QModelIndex TstTrimEditDialog::profile() const
{
    return m_profiles->indexOfProfile(kMp4);
}

// Loads the file and puts it under the root item. After a successful insert the item is left to
// the model; on failure it is deleted here and null is returned.
MvVideoItem* TstTrimEditDialog::appendFile(const QString& path)
{
    auto* item = new MvVideoItem(m_model.get());
    QString message;
    // The insert is tried only if the load succeeded, so in either failing case the item is still
    // owned here and the delete below is right.
    if (!item->loadFromFile(path, message, false, profile())
        || !m_model->rootItem()->insertChildItem(item, -1)) {
        qWarning("cannot load %s: %s", qPrintable(path), qPrintable(message));
        delete item;
        return nullptr;
    }
    return item;
}

// Shown, with its previewer up and the first row current.
std::unique_ptr<MvTrimEditDialog> TstTrimEditDialog::openDialog(const QModelIndex& index)
{
    auto dialog = std::make_unique<MvTrimEditDialog>();
    // init comes before show: it is what connects the dialog to the model's item, and a refused
    // index gives null without a window appearing.
    if (!dialog->init(index))
        return nullptr;
    dialog->resize(760, 560);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    QElapsedTimer clock;
    clock.start();
    // The row becomes current some time after the window is shown, so the loop waits with qWait,
    // which keeps events going. The clock is not restarted for the picture below, so both waits
    // share one limit.
    while (clock.elapsed() < kWaitMs && dialog->currentSelItemIndex() < 0)
        QTest::qWait(10);
    if (dialog->currentSelItemIndex() < 0)
        return nullptr;
    // A person sees the first picture before touching anything.
    auto* viewer = dialog->findChild<JoVideoViewer*>(QStringLiteral("wdgOrgVideo"));
    const CIInput* record = m_model->itemByModelIndex(index)->input();
    // A source known to have no video gives no picture, and waiting for one would run into the
    // limit. An item without an input record of its own is taken to have video.
    const bool video = !record || record->mediaInfo.hasVideo;
    while (video && clock.elapsed() < kWaitMs && viewer->currentFrame().isNull())
        QTest::qWait(10);
    if (video && viewer->currentFrame().isNull())
        return nullptr;
    return dialog;
}

std::unique_ptr<MvTrimEditDialog> TstTrimEditDialog::openSummarizedDialog(const QModelIndex& index)
{
    // Repeats the steps of openDialog instead of calling it, because the spy has to be connected
    // before init runs.
    auto dialog = std::make_unique<MvTrimEditDialog>();
    QSignalSpy summarized(dialog.get(), &MvTrimEditDialog::sourceSummaryFinished);
    if (!dialog->init(index))
        return nullptr;
    dialog->resize(760, 560);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()) || !summarized.wait(kWaitMs))
        return nullptr;
    QElapsedTimer clock;
    clock.start();
    auto* viewer = dialog->findChild<JoVideoViewer*>(QStringLiteral("wdgOrgVideo"));
    // Waits for a picture whatever the source is, so this suits sources with video. A sound-only
    // file would use up the limit and give null.
    while (clock.elapsed() < kWaitMs
           && (dialog->currentSelItemIndex() < 0 || viewer->currentFrame().isNull()))
        QTest::qWait(10);
    if (dialog->currentSelItemIndex() < 0 || viewer->currentFrame().isNull())
        return nullptr;
    return dialog;
}

// Moves the position bar to the time, as a click or a drag there does (the bar's values are
// milliseconds: a click lands on the time its pixel stands for, which is seldom a whole
// second), and waits for the preview to show the picture there.
bool TstTrimEditDialog::seekTo(MvTrimEditDialog* dialog, int seconds)
{
    JoTrimSeekingBar* bar = seekingBar(dialog);
    bar->setSliderPosition(seconds * 1000);
    // Uses the same formatter as the dialog's rows, so 3 becomes 00:00:03.000. The match is exact:
    // a preview that settles on the picture before makes seekTo return false.
    const QString wanted = MvTrimPieceWidget::timeText(seconds * 1000);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kWaitMs && text(dialog, "labelCurrentTime") != wanted)
        QTest::qWait(10);
    // The picture there arrives with the position.
    QTest::qWait(100);
    return text(dialog, "labelCurrentTime") == wanted;
}

// A trim item made the way a person makes one: each piece set with the buttons.
MvTrimItem* TstTrimEditDialog::trimThroughDialog(MvVideoItem* source, bool merge,
                                                 const QList<QPair<int, int>>& pieces)
{
    // Works one piece at a time: New at its start, then End, then Start. For { 1, 3 }, { 4, 7 }
    // the opening row 0 to 12 becomes 0 to 3 and then 1 to 3; New at 4 adds 4 to 12, which End at
    // 7 turns into 4 to 7.
    auto dialog = openDialog(m_model->itemIndex(source, 0));
    if (!dialog)
        return nullptr;
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            if (!seekTo(dialog.get(), pieces.at(i).first))
                return nullptr;
            // The new row goes in after the current one and becomes current itself, so the clicks
            // below act on it and the rows come out in the order of pieces.
            button(dialog.get(), "btnPieceNew")->click();
        }
        if (!seekTo(dialog.get(), pieces.at(i).second))
            return nullptr;
        // The end is set while the position lies inside the row, where both ends can be set. Going
        // to the start afterwards leaves the position there.
        button(dialog.get(), "btnTrimEnd")->click();
        if (!seekTo(dialog.get(), pieces.at(i).first))
            return nullptr;
        // For a row made with New the start is already right and the button is disabled at that
        // position. Clicking a disabled button does nothing, so no special case is needed.
        button(dialog.get(), "btnTrimStart")->click();
    }
    // Guards the tests that build on this helper: a piece that came out differently gives null
    // here instead of a puzzling failure later.
    if (rows(dialog.get()) != pieces)
        return nullptr;
    dialog->findChild<QCheckBox*>(QStringLiteral("chkMerge"))->setChecked(merge);
    dialog->accept();
    MvVideoModelItem* created = nullptr;
    // Starts as true so that the check below proves createNewTrimItem has set it to false, which
    // is its answer for a trim made from a source file.
    bool editing = true;
    if (!dialog->createNewTrimItem(&created, editing, profile()) || editing)
        return nullptr;
    return qobject_cast<MvTrimItem*>(created);
}

// Converts every checked output the model lists, as the runner does, into outputDir.
bool TstTrimEditDialog::convertAll(const QString& outputDir, QStringList* outputs)
{
    // createConvertItemList fills the list with the indexes to convert and prepares their outputs
    // for outputDir. Rows a test has unchecked are left out, which is how the source file itself
    // is kept from being converted.
    QList<QModelIndex> list;
    double total = 0.0;
    if (!m_model->createConvertItemList(list, total, nullptr, outputDir))
        return false;
    for (const QModelIndex& index : std::as_const(list)) {
        MvVideoModelItem* item = m_model->itemByModelIndex(index);
        for (int n = 0; n < item->outputCount(true); ++n) {
            const COOutput* output = item->output(n, true);
            // A new converter for each output, run to its end before the next, so that the spy
            // below sees the stop of this one task alone.
            MediaConverter converter;
            if (!converter.Init(QString(), false, QSize(), 0))
                return false;
            // Called with no buffer, inputList just gives the number of parts. Above zero the item
            // is merged: a buffer of that size is filled by a second call and added as one merge
            // task. Otherwise the item's single input is used.
            const int parts = item->inputList(nullptr, 0);
            bool added = false;
            if (parts > 0) {
                std::vector<CIInput> inputs(static_cast<size_t>(parts));
                item->inputList(inputs.data(), parts);
                added = converter.AddMergeTask(output, parts, inputs.data());
            } else {
                added = converter.AddTask(output, item->input());
            }
            // Connected before Start, so that the stop signal of even a very short conversion is
            // recorded.
            QSignalSpy stopped(&converter, &MediaConverter::convertStopped);
            if (!added || !converter.Start() || !stopped.wait(240000))
                return false;
            // A true value in either of the first two arguments of the signal counts as a failed
            // conversion.
            if (stopped.at(0).at(0).toBool() || stopped.at(0).at(1).toBool())
                return false;
            // The engine's path carries a "ufile:" prefix, which is cut off to get a plain path:
            // "ufile:/tmp/a.mp4" becomes "/tmp/a.mp4".
            outputs->append(recordString(output->filePath).mid(int(qstrlen("ufile:"))));
        }
    }
    return true;
}

// ---- Opening ------------------------------------------------------------------------------

void TstTrimEditDialog::newTrimShowsTheSource()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    auto dialog = openDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);

    // Opened on a source file, the dialog has a source item and no trim item.
    // openingOnASegmentSelectsItsRow checks the opposite pair for an existing trim.
    QCOMPARE(dialog->editSrcItem(), source);
    QCOMPARE(dialog->editTrimItem(), nullptr);
    QCOMPARE(rows(dialog.get()), (QList<QPair<int, int>>{ { 0, 12 } }));
    QCOMPARE(dialog->currentSelItemIndex(), 0);
    QCOMPARE(text(dialog.get(), "labelPiecesInfo"),
             QStringLiteral("1 Segment(s) / Total Duration 00:00:12.000"));
    QCOMPARE(text(dialog.get(), "labelTotalTime"), QStringLiteral("00:00:12.000"));
    QCOMPARE(text(dialog.get(), "labelTrimStart"), QStringLiteral("00:00:00.000"));
    QCOMPARE(text(dialog.get(), "labelTrimEnd"), QStringLiteral("00:00:12.000"));
    // The bar counts milliseconds, so the 12 s clip gives a maximum of 12000, and the one row
    // covers all of it.
    QCOMPARE(seekingBar(dialog.get())->maximum(), 12000);
    QCOMPARE(seekingBar(dialog.get())->trimStart(), 0);
    QCOMPARE(seekingBar(dialog.get())->trimEnd(), 12000);
    // At the segment's start neither end may be set there.
    QCOMPARE(usableButtons(dialog.get()), QStringLiteral("PieceNew"));
    QVERIFY(button(dialog.get(), "btnPieceNew2")->isEnabled());
    QVERIFY(button(dialog.get(), "btnStepFrame")->isEnabled());
    QVERIFY(!button(dialog.get(), "btnStop")->isEnabled());
    // Play and Pause take turns in being visible, as do the two speaker buttons, so the checks are
    // on visibility and not on the enabled state.
    QVERIFY(button(dialog.get(), "btnPlay")->isVisible());
    QVERIFY(!button(dialog.get(), "btnPause")->isVisible());
    QVERIFY(button(dialog.get(), "btnSpeakerOn")->isVisible());
    QVERIFY(!button(dialog.get(), "btnSpeakerOff")->isVisible());
    int volume = 0;
    QVERIFY(dialog->previewVolume(volume));
    QCOMPARE(volume, 50);
    // The source's first picture is on screen, and the row's placeholder gives way to it.
    auto* viewer = dialog->findChild<JoVideoViewer*>(QStringLiteral("wdgOrgVideo"));
    QTRY_VERIFY_WITH_TIMEOUT(!viewer->currentFrame().isNull(), kWaitMs);
    QCOMPARE(viewer->focusPolicy(), Qt::WheelFocus);
    MvTrimPieceWidget* row = pieceList(dialog.get())->pieceAt(0);
    // The row starts with a placeholder, which isRealThumbnail() tells from the picture that comes
    // later. Comparing before that would compare the placeholder.
    QTRY_VERIFY_WITH_TIMEOUT(row->isRealThumbnail(), kWaitMs);
    // Compared by a difference below 12.0 and not by equal pixels, because the two pictures are
    // not made by the same route.
    QVERIFY(TrimEditorFixtures::difference(
                row->thumbnail(), TrimEditorFixtures::frameAt(m_clip, 0, m_work.path()))
            < 12.0);
}

void TstTrimEditDialog::formCarriesItsTexts()
{
    // init is not called here, so the checks below see the form as it is before any segment is
    // loaded.
    MvTrimEditDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Clip"));
    const QList<QPair<const char*, const char*>> tips = {
        { "btnPlay", "Play" }, { "btnPause", "Pause" }, { "btnStepFrame", "Step frame" },
        { "btnPlayTrim", "Play section" }, { "btnStop", "Stop" },
        { "btnTrimStart", "Set start point" }, { "btnTrimEnd", "Set end point" },
        { "btnPieceNew2", "New clip" }, { "btnPieceSplit", "Split" }, { "btnSpeakerOn", "Mute" },
        { "btnSpeakerOff", "Enable sound" }, { "btnPieceNew", "New clip" },
        { "btnPieceRemove", "Remove" }, { "btnPieceMoveUp", "Move up" },
        { "btnPieceMoveDown", "Move down" }
    };
    for (const auto& tip : tips)
        QCOMPARE(button(&dialog, tip.first)->toolTip(), QString::fromLatin1(tip.second));
    QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("chkMerge"))->text(),
             QStringLiteral("Merge into one file"));
    // Without a source the label shows the form's own text, with a duration in whole seconds. Once
    // segments are loaded the duration has milliseconds, as in 00:00:12.000.
    QCOMPARE(text(&dialog, "labelPiecesInfo"),
             QStringLiteral("0 Segment(s) / Total Duration 00:00:00"));
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    for (const char* frame : { "joDialogExClient", "frmPreview", "frmPlayControls",
                               "frmTrimListContainer", "frmTrimEditBottomBackGround" })
        QVERIFY2(dialog.findChild<QFrame*>(QLatin1String(frame)), frame);
    // Requires an object name on the form's widgets, since these tests find them by name. Left out
    // are scroll bars, the button box's own children, names beginning with qt_ and plain QWidget
    // containers. The class name is compared exactly, so subclasses of QWidget do need a name.
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->parent() != nullptr && !child->inherits("QScrollBar")
            && !qobject_cast<QDialogButtonBox*>(child->parent())
            && !child->objectName().startsWith(QLatin1String("qt_"))
            && child->metaObject()->className() != QByteArray("QWidget"))
            QVERIFY2(!child->objectName().isEmpty(), child->metaObject()->className());
    }
}

void TstTrimEditDialog::soundOnlySourceHasNoStep()
{
    newModel();
    MvVideoItem* source = appendFile(m_tone);
    QVERIFY(source);
    auto dialog = openDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    // Stepping goes from picture to picture, and a source with sound alone has none.
    QVERIFY(!button(dialog.get(), "btnStepFrame")->isEnabled());
    auto* viewer = dialog->findChild<JoVideoViewer*>(QStringLiteral("wdgOrgVideo"));
    QVERIFY(viewer->isShowStaticPicture());
    QVERIFY(!viewer->staticPicture().isNull());
    QCOMPARE(pieceList(dialog.get())->pieceAt(0)->thumbnail().width(), 102);

    QVERIFY(seekTo(dialog.get(), 2));
    button(dialog.get(), "btnPieceSplit")->click();
    QCOMPARE(rows(dialog.get()), (QList<QPair<int, int>>{ { 0, 2 }, { 2, 6 } }));
    QCOMPARE(pieceList(dialog.get())->pieceAt(1)->thumbnail().width(), 102);
    QVERIFY(!pieceList(dialog.get())->pieceAt(1)->isRealThumbnail());
}

// An index without the task model behind it, or with nothing to cut, opens nothing, and such a
// dialog makes no item.
void TstTrimEditDialog::initRefusesWhatCannotBeCut()
{
    MvTrimEditDialog dialog;
    QVERIFY(!dialog.init(QModelIndex()));
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("row")));
    // A valid index of some other model must be refused too, so checking the index for validity
    // alone would not be enough.
    QVERIFY(!dialog.init(other.index(0, 0)));

    newModel();
    // The model is of the right kind here but empty, so there is no item behind the index.
    QVERIFY(!dialog.init(m_model->index(0, 0)));
    MvVideoModelItem* created = nullptr;
    // After the refused init calls the dialog has no source, so creating an item fails and leaves
    // the caller's pointer null.
    bool editing = true;
    QVERIFY(!dialog.createNewTrimItem(&created, editing, profile()));
    QCOMPARE(created, nullptr);
    QCOMPARE(pieceList(&dialog)->pieceCount(), 0);
}

void TstTrimEditDialog::openingOnASegmentSelectsItsRow()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    // The gaps between the pieces give each row a start and an end of its own, so a wrongly
    // selected row would show in the labels below.
    MvTrimItem* trim = trimThroughDialog(source, true, { { 1, 3 }, { 4, 7 }, { 8, 11 } });
    QVERIFY(trim);
    QVERIFY(m_model->appendTrimItem(trim));

    auto dialog = openDialog(m_model->itemIndex(trim->item(1), 0));
    QVERIFY(dialog);
    QCOMPARE(dialog->editTrimItem(), trim);
    QCOMPARE(dialog->editSrcItem(), nullptr);
    QCOMPARE(dialog->currentSelItemIndex(), 1);
    QCOMPARE(rows(dialog.get()), (QList<QPair<int, int>>{ { 1, 3 }, { 4, 7 }, { 8, 11 } }));
    QVERIFY(dialog->findChild<QCheckBox*>(QStringLiteral("chkMerge"))->isChecked());
    QCOMPARE(text(dialog.get(), "labelTrimStart"), QStringLiteral("00:00:04.000"));
    QCOMPARE(text(dialog.get(), "labelTrimEnd"), QStringLiteral("00:00:07.000"));
    // The lengths are 2, 3 and 3 s, which makes 8 s; the gaps between the segments do not count.
    QCOMPARE(text(dialog.get(), "labelPiecesInfo"),
             QStringLiteral("3 Segment(s) / Total Duration 00:00:08.000"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pieceList(dialog.get())->pieceAt(i)->origin(), trim->item(i)->name());
    // An existing trim that has not been touched is unmodified for both arguments. A new trim
    // differs: there isModified(false) is already true, as closingAsks checks.
    QVERIFY(!dialog->isModified(true));
    QVERIFY(!dialog->isModified(false));
}

// ---- Segments through the buttons ---------------------------------------------------------

void TstTrimEditDialog::segmentsAtPlayPositions()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    auto dialog = openDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    MvTrimEditDialog* d = dialog.get();
    MvTrimPieceListView* list = pieceList(d);
    const auto pieces = [d] { return rows(d); };
    using Rows = QList<QPair<int, int>>;

    QVERIFY(seekTo(d, 3));
    // The position 3 lies inside 0 to 12, so both ends and the split can be used. With a single
    // row there is nothing to remove or move, so those buttons are missing.
    QCOMPARE(usableButtons(d), QStringLiteral("PieceNew PieceSplit TrimStart TrimEnd"));
    button(d, "btnTrimStart")->click();
    QCOMPARE(pieces(), (Rows{ { 3, 12 } }));
    QCOMPARE(text(d, "labelTrimStart"), QStringLiteral("00:00:03.000"));
    QCOMPARE(seekingBar(d)->trimStart(), 3000);
    // The row now runs from 3 to 12, which is 9 s.
    QCOMPARE(text(d, "labelPiecesInfo"), QStringLiteral("1 Segment(s) / Total Duration 00:00:09.000"));
    // At the start now: neither end nor split is of use there.
    QCOMPARE(usableButtons(d), QStringLiteral("PieceNew"));

    QVERIFY(seekTo(d, 9));
    button(d, "btnTrimEnd")->click();
    QCOMPARE(pieces(), (Rows{ { 3, 9 } }));
    QCOMPARE(seekingBar(d)->trimEnd(), 9000);
    QCOMPARE(text(d, "labelTrimEnd"), QStringLiteral("00:00:09.000"));
    QCOMPARE(text(d, "labelPiecesInfo"), QStringLiteral("1 Segment(s) / Total Duration 00:00:06.000"));
    // At the end the same holds as at the start: setting an end there would change nothing or
    // leave the row empty, and a split would make an empty part.
    QCOMPARE(usableButtons(d), QStringLiteral("PieceNew"));

    QVERIFY(seekTo(d, 5));
    button(d, "btnPieceSplit")->click();
    // The new segment runs to the end of the source and becomes current.
    QCOMPARE(pieces(), (Rows{ { 3, 5 }, { 5, 12 } }));
    QCOMPARE(dialog->currentSelItemIndex(), 1);
    QCOMPARE(seekingBar(d)->trimStart(), 5000);
    QCOMPARE(seekingBar(d)->trimEnd(), 12000);
    // 3 to 5 is 2 s and 5 to 12 is 7 s, 9 s together.
    QCOMPARE(text(d, "labelPiecesInfo"), QStringLiteral("2 Segment(s) / Total Duration 00:00:09.000"));
    // The current row is the second of two, so it can be removed and moved up but not down. The
    // position is its start, which rules out the split and both ends.
    QCOMPARE(usableButtons(d), QStringLiteral("PieceNew PieceRemove PieceMoveUp"));

    QVERIFY(seekTo(d, 10));
    button(d, "btnPieceNew2")->click();
    // New leaves the other rows as they are, so segments may overlap: 10 to 12 also lies within 5
    // to 12. The total counts it twice, 2 + 7 + 2 = 11 s.
    QCOMPARE(pieces(), (Rows{ { 3, 5 }, { 5, 12 }, { 10, 12 } }));
    QCOMPARE(dialog->currentSelItemIndex(), 2);
    QCOMPARE(list->pieceAt(2)->pieceName(), QStringLiteral("Segment 3"));
    QCOMPARE(text(d, "labelPiecesInfo"), QStringLiteral("3 Segment(s) / Total Duration 00:00:11.000"));

    button(d, "btnPieceMoveUp")->click();
    QCOMPARE(pieces(), (Rows{ { 3, 5 }, { 10, 12 }, { 5, 12 } }));
    QCOMPARE(dialog->currentSelItemIndex(), 1);
    // The name follows the place in the list: the row that was Segment 3 is called Segment 2 after
    // moving up.
    QCOMPARE(list->pieceAt(1)->pieceName(), QStringLiteral("Segment 2"));
    QCOMPARE(usableButtons(d),
             QStringLiteral("PieceNew PieceRemove PieceMoveUp PieceMoveDown"));
    button(d, "btnPieceMoveUp")->click();
    QCOMPARE(pieces(), (Rows{ { 10, 12 }, { 3, 5 }, { 5, 12 } }));
    // In first place there is nowhere further up to go, so the button is disabled.
    QVERIFY(!button(d, "btnPieceMoveUp")->isEnabled());
    button(d, "btnPieceMoveDown")->click();
    QCOMPARE(pieces(), (Rows{ { 3, 5 }, { 10, 12 }, { 5, 12 } }));

    // Removing the current middle row makes the next one current.
    button(d, "btnPieceRemove")->click();
    QCOMPARE(pieces(), (Rows{ { 3, 5 }, { 5, 12 } }));
    QCOMPARE(dialog->currentSelItemIndex(), 1);
    QCOMPARE(seekingBar(d)->trimStart(), 5000);
    QCOMPARE(text(d, "labelPiecesInfo"), QStringLiteral("2 Segment(s) / Total Duration 00:00:09.000"));
    // The current row is the last one now, so its removal makes the row before it current.
    button(d, "btnPieceRemove")->click();
    QCOMPARE(pieces(), (Rows{ { 3, 5 } }));
    QCOMPARE(dialog->currentSelItemIndex(), 0);
    // The position is still 10 while the remaining row is 3 to 5. Beyond the end only the end can
    // be moved there, and the last remaining row cannot be removed.
    QCOMPARE(usableButtons(d), QStringLiteral("PieceNew TrimEnd"));
    QCOMPARE(text(d, "labelPiecesInfo"), QStringLiteral("1 Segment(s) / Total Duration 00:00:02.000"));
    QVERIFY(dialog->isModified(true));
}

void TstTrimEditDialog::buttonStatesFollowThePosition_data()
{
    // The usable column is written the way usableButtons() gives it. With one row, the remove and
    // move buttons are missing in all five cases.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("usable");

    // The segment is 3 .. 9.
    QTest::newRow("before the start") << 1 << "PieceNew TrimStart";
    QTest::newRow("at the start") << 3 << "PieceNew";
    QTest::newRow("inside") << 6 << "PieceNew PieceSplit TrimStart TrimEnd";
    QTest::newRow("at the end") << 9 << "PieceNew";
    QTest::newRow("after the end") << 11 << "PieceNew TrimEnd";
}

void TstTrimEditDialog::buttonStatesFollowThePosition()
{
    QFETCH(int, position);
    QFETCH(QString, usable);

    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    auto dialog = openDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    // Setting the end first gives 0 to 9, then the start gives 3 to 9. In this order both
    // positions lie inside the row when their button is clicked.
    QVERIFY(seekTo(dialog.get(), 9));
    button(dialog.get(), "btnTrimEnd")->click();
    QVERIFY(seekTo(dialog.get(), 3));
    button(dialog.get(), "btnTrimStart")->click();
    QCOMPARE(rows(dialog.get()), (QList<QPair<int, int>>{ { 3, 9 } }));

    // The setup has left the position at 3, so that case needs no further move.
    if (position != 3)
        QVERIFY(seekTo(dialog.get(), position));
    QCOMPARE(usableButtons(dialog.get()), usable);
}

void TstTrimEditDialog::deleteKeyRemovesOnlyWhenAllowed()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    auto dialog = openDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    // With a single row the key must do nothing: the row stays, and the dialog does not close
    // either.
    QTest::keyClick(dialog.get(), Qt::Key_Delete);
    QCOMPARE(pieceList(dialog.get())->pieceCount(), 1);
    QVERIFY(dialog->isVisible());

    QVERIFY(seekTo(dialog.get(), 4));
    button(dialog.get(), "btnPieceSplit")->click();
    QCOMPARE(pieceList(dialog.get())->pieceCount(), 2);
    // The split has made the second row, 4 to 12, the current one, so that is the row the key
    // removes.
    QTest::keyClick(dialog.get(), Qt::Key_Delete);
    QCOMPARE(rows(dialog.get()), (QList<QPair<int, int>>{ { 0, 4 } }));
    QCOMPARE(dialog->currentSelItemIndex(), 0);
}

// The picture asked for a row may arrive after the row has gone; it must find no trace of it.
void TstTrimEditDialog::removingARowWaitingForItsPicture()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    auto dialog = openDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    MvTrimPieceListView* list = pieceList(dialog.get());
    QVERIFY(seekTo(dialog.get(), 4));
    button(dialog.get(), "btnPieceSplit")->click();
    MvTrimPieceWidget* first = list->pieceAt(0);
    // Waits for the first row's picture, so that it cannot arrive later and be mistaken for the
    // removed row's picture.
    QTRY_VERIFY_WITH_TIMEOUT(first->isRealThumbnail(), kWaitMs);
    const QImage firstPicture = first->thumbnail();

    MvTrimPieceWidget* second = list->pieceAt(1);
    // The new start makes the row need the picture at 8 s. The row is removed right after, with no
    // wait in between, so the answer is still outstanding when the row goes.
    second->findChild<QTimeEdit*>(QStringLiteral("tmTrimStart"))->setTime(QTime(0, 0, 8));
    button(dialog.get(), "btnPieceRemove")->click();
    QCOMPARE(list->pieceCount(), 1);
    QCOMPARE(dialog->currentSelItemIndex(), 0);
    // Gives a late picture time to arrive. It must not end up on the row that is left, which the
    // exact image comparison below would show.
    QTest::qWait(500);
    QCOMPARE(list->pieceAt(0)->thumbnail(), firstPicture);

    // A row made afterwards gets its own picture.
    QVERIFY(seekTo(dialog.get(), 2));
    button(dialog.get(), "btnPieceSplit")->click();
    // The split at 2 cuts the row 0 to 4. The new part runs to the end of the source and not to
    // the old end of 4.
    QCOMPARE(rows(dialog.get()), (QList<QPair<int, int>>{ { 0, 2 }, { 2, 12 } }));
    QTRY_VERIFY_WITH_TIMEOUT(list->pieceAt(1)->isRealThumbnail(), kWaitMs);
    QVERIFY(TrimEditorFixtures::difference(list->pieceAt(1)->thumbnail(),
                                           TrimEditorFixtures::frameAt(m_clip, 2, m_work.path()))
            < 12.0);
}

void TstTrimEditDialog::playSectionStopsAtTheSegmentEnd()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    auto dialog = openDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    MvTrimEditDialog* d = dialog.get();
    // The end set at 5 is undone by the split at 2: the first row becomes 0 to 2 and the new one 2
    // to 12. A second row must exist so that changes to the list are possible before playing
    // starts.
    QVERIFY(seekTo(d, 5));
    button(d, "btnTrimEnd")->click();
    QVERIFY(seekTo(d, 2));
    button(d, "btnPieceSplit")->click();
    QCOMPARE(rows(d), (QList<QPair<int, int>>{ { 0, 2 }, { 2, 12 } }));
    // The first segment, 0 .. 2, goes back to 3 .. 5 through its own editors.
    MvTrimPieceWidget* first = pieceList(d)->pieceAt(0);
    pieceList(d)->setCurrentPiece(first);
    // The end goes first. The row is 0 to 2 at this point, and a start of 3 would lie behind its
    // end.
    first->findChild<QTimeEdit*>(QStringLiteral("tmTrimEnd"))->setTime(QTime(0, 0, 5));
    first->findChild<QTimeEdit*>(QStringLiteral("tmTrimStart"))->setTime(QTime(0, 0, 3));
    QCOMPARE(rows(d), (QList<QPair<int, int>>{ { 3, 5 }, { 2, 12 } }));
    QCOMPARE(seekingBar(d)->trimStart(), 3000);
    QCOMPARE(seekingBar(d)->trimEnd(), 5000);

    auto* previewer = d->findChild<MediaPreviewer*>();
    QVERIFY(previewer);
    // All spies are connected before the click, so that the start and the reports of the short
    // section cannot be missed.
    QSignalSpy progress(previewer, &MediaPreviewer::progressChanged);
    QSignalSpy stopped(previewer, &MediaPreviewer::previewStopped);
    QSignalSpy started(previewer, &MediaPreviewer::previewStarted);
    QSignalSpy played(d, &MvTrimEditDialog::sectionPlayed);
    button(d, "btnPlayTrim")->click();
    QTRY_VERIFY_WITH_TIMEOUT(started.count() == 1, kWaitMs);
    // While the section plays the list cannot change.
    QCOMPARE(usableButtons(d).split(QLatin1Char(' ')).filter(QStringLiteral("Piece")),
             QStringList());
    QVERIFY(button(d, "btnPause")->isVisible());
    QVERIFY(button(d, "btnStop")->isEnabled());
    QVERIFY(!button(d, "btnPlayTrim")->isEnabled());

    QVERIFY(stopped.wait(kWaitMs));
    // It stopped at the end's picture (25 pictures a second), not at a whole second's report.
    QCOMPARE(played.count(), 1);
    const int endPicture = played.at(0).at(0).toInt();
    // At 25 pictures a second a picture lasts 40 ms, so the one shown at 5 s has a time from 5000
    // up to 5039.
    QVERIFY2(endPicture >= 5000 && endPicture < 5040, qPrintable(QString::number(endPicture)));
    // Progress is reported in seconds. No report may lie beyond 5, or the preview would have
    // played on into the material after the segment.
    int last = -1;
    for (const QList<QVariant>& report : std::as_const(progress))
        last = qMax(last, report.at(0).toInt());
    QVERIFY(last <= 5);
    QVERIFY(!stopped.at(0).at(0).toBool());
    // Polled, because the buttons may come back a little after the previewer has reported its
    // stop.
    QTRY_VERIFY(button(d, "btnPieceNew")->isEnabled());
    QVERIFY(button(d, "btnPlay")->isVisible());
    QVERIFY(!button(d, "btnStop")->isEnabled());
    QVERIFY(button(d, "btnPlayTrim")->isEnabled());
    QTRY_COMPARE(text(d, "labelCurrentTime"), QStringLiteral("00:00:00.000"));
}

// Each row's picture is the source's frame at the row's start, whichever button made it.
void TstTrimEditDialog::thumbnailIsTheFrameAtTheStart()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    auto dialog = openDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    MvTrimEditDialog* d = dialog.get();
    MvTrimPieceListView* list = pieceList(d);

    // The steps give 3 to 12, then 3 to 6 and 6 to 12 by the split, then a row 9 to 12 by New. The
    // editor below changes the first to 1 to 6, so its picture has to be fetched a second time.
    QVERIFY(seekTo(d, 3));
    button(d, "btnTrimStart")->click();
    QVERIFY(seekTo(d, 6));
    button(d, "btnPieceSplit")->click();
    QVERIFY(seekTo(d, 9));
    button(d, "btnPieceNew")->click();
    // A start moved with the row's own editor.
    list->setCurrentPiece(list->pieceAt(0));
    list->pieceAt(0)->findChild<QTimeEdit*>(QStringLiteral("tmTrimStart"))->setTime(QTime(0, 0, 1));
    QCOMPARE(rows(d), (QList<QPair<int, int>>{ { 1, 6 }, { 6, 12 }, { 9, 12 } }));

    for (int i = 0; i < list->pieceCount(); ++i) {
        MvTrimPieceWidget* row = list->pieceAt(i);
        const double start = row->trimStart() / 1000.0;
        const QImage expected = TrimEditorFixtures::frameAt(m_clip, start, m_work.path());
        // A row that changed its start gets the new picture once the preview has been there.
        QTRY_VERIFY_WITH_TIMEOUT(row->isRealThumbnail()
                                     && TrimEditorFixtures::difference(row->thumbnail(), expected)
                                         < 12.0,
                                 kWaitMs);
        const double atStart = TrimEditorFixtures::difference(row->thumbnail(), expected);
        // A threshold alone could accept a neighbouring picture. The clip moves, so the thumbnail
        // must also be nearer to the picture at the start than to those 0.4 s away, which is 10
        // pictures at 25 a second. For the row starting at 1 these are 0.6 s and 1.4 s.
        const double before = TrimEditorFixtures::difference(
            row->thumbnail(), TrimEditorFixtures::frameAt(m_clip, start - 0.4, m_work.path()));
        const double after = TrimEditorFixtures::difference(
            row->thumbnail(), TrimEditorFixtures::frameAt(m_clip, start + 0.4, m_work.path()));
        QVERIFY2(atStart < 12.0 && atStart < before && atStart < after,
                 qPrintable(QStringLiteral("row %1: %2 at the start, %3 before, %4 after")
                                .arg(i).arg(atStart).arg(before).arg(after)));
        QCOMPARE(row->thumbnail().size(), QSize(160, 120));
    }
}

// Translating the forms again must not bring back their placeholder texts over the segments.
void TstTrimEditDialog::languageChangeKeepsWhatIsShown()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    auto dialog = openDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    QVERIFY(seekTo(dialog.get(), 4));
    button(dialog.get(), "btnPieceSplit")->click();
    MvTrimPieceListView* list = pieceList(dialog.get());

    QList<QWidget*> widgets = dialog->findChildren<QWidget*>();
    // findChildren does not include the dialog itself, which has texts of its own to translate,
    // such as the window title.
    widgets.prepend(dialog.get());
    for (QWidget* widget : std::as_const(widgets)) {
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once, so the texts can be checked straight after the loop without
        // waiting.
        QCoreApplication::sendEvent(widget, &change);
    }

    QCOMPARE(text(dialog.get(), "labelPiecesInfo"),
             QStringLiteral("2 Segment(s) / Total Duration 00:00:12.000"));
    QCOMPARE(text(dialog.get(), "labelCurrentTime"), QStringLiteral("00:00:04.000"));
    QCOMPARE(text(dialog.get(), "labelTotalTime"), QStringLiteral("00:00:12.000"));
    // The current row after the split is 4 to 12, and the labels must go on showing its times and
    // not the texts set in the form.
    QCOMPARE(text(dialog.get(), "labelTrimStart"), QStringLiteral("00:00:04.000"));
    QCOMPARE(text(dialog.get(), "labelTrimEnd"), QStringLiteral("00:00:12.000"));
    QCOMPARE(list->pieceAt(0)->pieceName(), QStringLiteral("Segment 1"));
    QCOMPARE(list->pieceAt(1)->pieceName(), QStringLiteral("Segment 2"));
    QCOMPARE(list->pieceAt(0)->findChild<QLabel*>(QStringLiteral("labelPieceTrimEnd"))->text(),
             QStringLiteral("00:00:04.000"));
    // The second row lasts 8 s, from 4 to 12. The rows' own labels are checked as well, since each
    // row is a translated form too.
    QCOMPARE(list->pieceAt(1)->findChild<QLabel*>(QStringLiteral("labelPieceTrimDuration"))->text(),
             QStringLiteral("00:00:08.000"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Clip"));
}

// ---- Closing and the result ---------------------------------------------------------------

void TstTrimEditDialog::closingAsks_data()
{
    // The columns are: whether a setting is changed, the answer given, the number of questions
    // expected, whether the dialog stays open, and its result code.
    QTest::addColumn<bool>("change");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<int>("result");

    // The answer given here is not used, since no question may come up: an untouched dialog closes
    // as rejected.
    QTest::newRow("unchanged: nothing asked")
        << false << int(QDialogButtonBox::Yes) << 0 << false << int(QDialog::Rejected);
    QTest::newRow("changed, Yes keeps the segments")
        << true << int(QDialogButtonBox::Yes) << 1 << false << int(QDialog::Accepted);
    QTest::newRow("changed, No drops them")
        << true << int(QDialogButtonBox::No) << 1 << false << int(QDialog::Rejected);
    // The dialog stays open and its result has not been set. QDialog::Rejected is 0, the value a
    // result has before the dialog is finished.
    QTest::newRow("changed, Cancel stays")
        << true << int(QDialogButtonBox::Cancel) << 1 << true << int(QDialog::Rejected);
}

void TstTrimEditDialog::closingAsks()
{
    QFETCH(bool, change);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(bool, stillOpen);
    QFETCH(int, result);

    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    auto dialog = openDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    // For a new trim the two arguments differ: isModified(false) is true although nothing was
    // touched, while isModified(true) is false until something changes.
    QVERIFY(dialog->isModified(false));
    QVERIFY(!dialog->isModified(true));
    if (change)
        dialog->findChild<QCheckBox*>(QStringLiteral("chkMerge"))->setChecked(true);

    // Tries both ways of closing on the same dialog: Escape first, then close(). The change made
    // above is still in place for the second pass, so the same question is due again.
    for (const bool throughEscape : { true, false }) {
        if (!dialog->isVisible()) {
            // Clears the result of the first pass before the dialog is shown again, so that no old
            // code is left over.
            dialog->setResult(0);
            dialog->show();
        }
        // Made anew in each pass, so its count starts at zero and covers the questions of one
        // closing only.
        JoScriptedMessageAnswerer answerer{ QDialogButtonBox::StandardButton(answer) };
        if (throughEscape)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        QCOMPARE(answerer.count(), questions);
        if (questions) {
            QCOMPARE(answerer.last().text,
                     QStringLiteral("You have changed some settings, do you want to save?"));
            QCOMPARE(answerer.last().title, QStringLiteral("Clip"));
        }
        QCOMPARE(dialog->isVisible(), stillOpen);
        if (throughEscape)
            QCOMPARE(dialog->result(), result);
    }
}

void TstTrimEditDialog::createNewTrimItemRefuses()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    MvTrimEditDialog dialog;
    // The dialog is not shown here. Creating the item needs the segments that init loads, not a
    // visible window or a preview.
    QVERIFY(dialog.init(m_model->itemIndex(source, 0)));
    bool editing = true;
    QVERIFY(!dialog.createNewTrimItem(nullptr, editing, profile()));
    // A target that already points to an item is refused and left as it is, so callers have to
    // pass a pointer set to null.
    MvVideoModelItem* occupied = source;
    QVERIFY(!dialog.createNewTrimItem(&occupied, editing, profile()));
    QCOMPARE(occupied, source);

    MvVideoModelItem* created = nullptr;
    QVERIFY(dialog.createNewTrimItem(&created, editing, profile()));
    QVERIFY(!editing);
    auto* trim = qobject_cast<MvTrimItem*>(created);
    QVERIFY(trim);
    QCOMPARE(trim->itemCount(), 1);
    QCOMPARE(trim->name(), QStringLiteral("Clip-") + QFileInfo(m_clip).completeBaseName());
    // The item was not appended to a model, so the test still owns it.
    delete trim;
}

void TstTrimEditDialog::convertedSegments_data()
{
    QTest::addColumn<bool>("merge");
    QTest::newRow("one file per segment") << false;
    QTest::newRow("merged into one file") << true;
}

void TstTrimEditDialog::convertedSegments()
{
    QFETCH(bool, merge);
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    // The gaps between the pieces show in the result: a file that ignored a start or an end would
    // have the wrong length or the wrong first picture.
    const QList<QPair<int, int>> pieces{ { 1, 3 }, { 5, 8 }, { 9, 11 } };
    MvTrimItem* trim = trimThroughDialog(source, merge, pieces);
    QVERIFY(trim);
    QVERIFY(m_model->appendTrimItem(trim));
    // Leaves just the trim's outputs to convert. Otherwise the source's own output would be in the
    // list too, and the counts below would be off by one.
    source->setCheckState(Qt::Unchecked);

    // The trailing XXXXXX is replaced by unique characters, so each data row writes into a folder
    // of its own within m_work, and the files are removed with it.
    QTemporaryDir out(m_work.filePath(QStringLiteral("out-XXXXXX")));
    QStringList outputs;
    QVERIFY(convertAll(out.path(), &outputs));
    if (!merge) {
        QCOMPARE(outputs.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const MediaFacts facts = MediaFacts::read(outputs.at(i));
            QVERIFY2(facts.isValid(), qPrintable(facts.error()));
            // The lengths wanted are 2, 3 and 2 s. The encoded file may differ by up to 0.2 s.
            const double wanted = pieces.at(i).second - pieces.at(i).first;
            QVERIFY2(qAbs(facts.duration() - wanted) < 0.2,
                     qPrintable(QStringLiteral("%1: %2 s").arg(outputs.at(i)).arg(facts.duration())));
            // Its first picture is the source's at the segment's start.
            const QImage first = TrimEditorFixtures::frameAt(outputs.at(i), 0, m_work.path());
            const int start = pieces.at(i).first;
            // The first picture is also compared with those 0.2 s before and after, which is 5
            // pictures at 25 a second. A cut that is off by that much would be nearer to one of
            // them.
            const double atStart = TrimEditorFixtures::difference(
                first, TrimEditorFixtures::frameAt(m_clip, start, m_work.path()));
            const double later = TrimEditorFixtures::difference(
                first, TrimEditorFixtures::frameAt(m_clip, start + 0.2, m_work.path()));
            const double earlier = TrimEditorFixtures::difference(
                first, TrimEditorFixtures::frameAt(m_clip, start - 0.2, m_work.path()));
            QVERIFY2(atStart < 12.0 && atStart < later && atStart < earlier,
                     qPrintable(QStringLiteral("segment %1: %2 at the start, %3 before, %4 after")
                                    .arg(i).arg(atStart).arg(earlier).arg(later)));
        }
    } else {
        QCOMPARE(outputs.size(), 1);
        const MediaFacts facts = MediaFacts::read(outputs.first());
        QVERIFY2(facts.isValid(), qPrintable(facts.error()));
        // 2 + 3 + 2 s make 7 s in one file; a merged file that included the gaps would be 10 s
        // long, from 1 to 11.
        QVERIFY2(qAbs(facts.duration() - 7.0) < 0.25, qPrintable(QString::number(facts.duration())));
        const QImage first = TrimEditorFixtures::frameAt(outputs.first(), 0, m_work.path());
        QVERIFY(TrimEditorFixtures::difference(
                    first, TrimEditorFixtures::frameAt(m_clip, 1, m_work.path()))
                < 12.0);
    }
}

// A start typed into the row to the millisecond is kept as typed, and the converted segment
// starts with the source's picture at that time, not at the whole second before it.
void TstTrimEditDialog::startTypedToTheMillisecondConvertsFromThatFrame()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    auto dialog = openDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    MvTrimPieceWidget* row = pieceList(dialog.get())->pieceAt(0);
    auto* start = row->findChild<QTimeEdit*>(QStringLiteral("tmTrimStart"));
    auto* end = row->findChild<QTimeEdit*>(QStringLiteral("tmTrimEnd"));
    // Frames 31 and 75 at 25 frames a second.
    end->setTime(QTime(0, 0, 3, 0));
    // 31 pictures of 40 ms each make 1240 ms, so the start falls exactly on a picture.
    start->setTime(QTime(0, 0, 1, 240));
    QCOMPARE(start->text(), QStringLiteral("00:00:01.240"));
    QCOMPARE(row->trimStart(), 1240);
    QCOMPARE(row->trimEnd(), 3000);
    QCOMPARE(text(dialog.get(), "labelTrimStart"), QStringLiteral("00:00:01.240"));
    dialog->accept();
    MvVideoModelItem* created = nullptr;
    bool editing = true;
    QVERIFY(dialog->createNewTrimItem(&created, editing, profile()));
    auto* trim = qobject_cast<MvTrimItem*>(created);
    QVERIFY(trim);
    QCOMPARE(trim->itemCount(), 1);
    QCOMPARE(double(trim->item(0)->input()->trimStart), 1.24);
    // 3.000 less 1.240 is 1.76. The subtraction can leave a tiny rounding error, hence the
    // tolerance.
    QVERIFY(qAbs(double(trim->item(0)->input()->trimLength) - 1.76) < 1e-9);
    QVERIFY(m_model->appendTrimItem(trim));
    // Only the trim's output remains, so outputs holds one file.
    source->setCheckState(Qt::Unchecked);

    QTemporaryDir out(m_work.filePath(QStringLiteral("out-XXXXXX")));
    QStringList outputs;
    QVERIFY(convertAll(out.path(), &outputs));
    QCOMPARE(outputs.size(), 1);
    const QImage first = TrimEditorFixtures::frameAt(outputs.first(), 0, m_work.path());
    const auto differenceTo = [&](double seconds) {
        return TrimEditorFixtures::difference(first, TrimEditorFixtures::frameAt(m_clip, seconds, m_work.path()));
    };
    const double wanted = differenceTo(1.24);
    QVERIFY2(wanted < 8.0, qPrintable(QString::number(wanted)));
    // 1.0 is where a start cut to whole seconds would land; 1.2 and 1.28 are the pictures directly
    // before and after. The right picture has to win by a clear margin of 2.0 against all three.
    for (double other : { 1.0, 1.2, 1.28 })
        QVERIFY2(differenceTo(other) > wanted + 2.0,
                 qPrintable(QStringLiteral("%1 s: %2 against %3").arg(other).arg(differenceTo(other)).arg(wanted)));
}

void TstTrimEditDialog::editingReplacesTheTrimInPlace()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    MvTrimItem* old = trimThroughDialog(source, false, { { 1, 3 }, { 4, 7 } });
    QVERIFY(old);
    QVERIFY(m_model->appendTrimItem(old));
    // A file behind the trim item shows whether the replacement really takes its place. Appended
    // at the end instead, it would be row 2 and not row 1.
    QVERIFY(appendFile(m_tone));
    QCOMPARE(m_model->rowCount(), 3);
    const QString oldName = old->name();

    auto dialog = openDialog(m_model->itemIndex(old->item(0), 0));
    QVERIFY(dialog);
    QCOMPARE(dialog->currentSelItemIndex(), 0);
    QVERIFY(seekTo(dialog.get(), 10));
    button(dialog.get(), "btnPieceNew")->click();
    // New puts the row after the current first one, not at the end and not sorted by time.
    QCOMPARE(rows(dialog.get()), (QList<QPair<int, int>>{ { 1, 3 }, { 10, 12 }, { 4, 7 } }));
    QVERIFY(dialog->isModified(true));
    dialog->accept();

    MvVideoModelItem* created = nullptr;
    // Starts as false, so the check below proves that it is set for an edited trim.
    bool editing = false;
    QVERIFY(dialog->createNewTrimItem(&created, editing, profile()));
    QVERIFY(editing);
    QCOMPARE(dialog->editTrimItem(), old);
    auto* replacement = qobject_cast<MvTrimItem*>(created);
    QVERIFY(replacement);
    dialog.reset();
    // The model puts the replacement where old was and hands old back to the caller, who deletes
    // it on the next line. The dialog has been destroyed before the swap.
    QVERIFY(m_model->editTrimItem(old, replacement));
    delete old;

    QCOMPARE(m_model->rowCount(), 3);
    QCOMPARE(m_model->itemByModelIndex(m_model->index(1, 0)), replacement);
    QCOMPARE(replacement->name(), oldName);
    QCOMPARE(replacement->itemCount(), 3);
    // Pairs of start and length, not start and end: the row 10 to 12 is { 10, 2 }.
    const QList<QPair<double, double>> expected{ { 1, 2 }, { 10, 2 }, { 4, 3 } };
    for (int i = 0; i < 3; ++i) {
        const CIInput* record = replacement->item(i)->input();
        QCOMPARE(double(record->trimStart), expected.at(i).first);
        QCOMPARE(double(record->trimLength), expected.at(i).second);
    }
    // The segment's name is made from the trim's base name and its place in the new list, so the
    // inserted row is Segment 2.
    QCOMPARE(replacement->item(1)->name(), replacement->baseName() + QStringLiteral("-Segment 2"));
}

// Outputs are carried over only where both the old and the new trim item have them in the
// same place; anything else is set up afresh from the profile given.
void TstTrimEditDialog::editedTrimOutputs_data()
{
    QTest::addColumn<bool>("wasMerged");
    QTest::addColumn<bool>("merge");
    QTest::addColumn<bool>("keepsOldProfile");

    // The last column says whether segments taken over keep the old profile. That is so in the two
    // cases where merge equals wasMerged.
    QTest::newRow("separate files stay separate") << false << false << true;
    QTest::newRow("merged no more") << true << false << false;
    QTest::newRow("merged from now on") << false << true << false;
    QTest::newRow("merged both times") << true << true << true;
}

void TstTrimEditDialog::editedTrimOutputs()
{
    QFETCH(bool, wasMerged);
    QFETCH(bool, merge);
    QFETCH(bool, keepsOldProfile);

    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    MvTrimItem* old = trimThroughDialog(source, wasMerged, { { 1, 3 }, { 4, 7 } });
    QVERIFY(old);
    QVERIFY(m_model->appendTrimItem(old));
    const QModelIndex oldProfile = profile();
    const QModelIndex newProfile = m_profiles->indexOfProfile(QStringLiteral("MKV Video (H.264 + AAC)"));
    // If both names gave the same profile, the checks below could not tell a kept profile from a
    // new one.
    QVERIFY(newProfile.isValid() && newProfile != oldProfile);

    auto dialog = openDialog(m_model->itemIndex(old, 0));
    QVERIFY(dialog);
    dialog->findChild<QCheckBox*>(QStringLiteral("chkMerge"))->setChecked(merge);
    // Setting the box to the state it already has is no change, so the dialog is modified exactly
    // when the two values differ.
    QCOMPARE(dialog->isModified(true), merge != wasMerged);
    // A row of its own, made in the dialog, always starts from the profile.
    QVERIFY(seekTo(dialog.get(), 9));
    button(dialog.get(), "btnPieceNew")->click();
    dialog->accept();
    MvVideoModelItem* created = nullptr;
    bool editing = false;
    QVERIFY(dialog->createNewTrimItem(&created, editing, newProfile));
    QVERIFY(editing);
    // The item is not put into a model here, so the pointer deletes it even when a check below
    // fails.
    std::unique_ptr<MvTrimItem> replacement(qobject_cast<MvTrimItem*>(created));
    QVERIFY(replacement);
    QCOMPARE(replacement->isMerged(), merge);
    QCOMPARE(replacement->itemCount(), 3);

    const QModelIndex expected = keepsOldProfile ? oldProfile : newProfile;
    if (merge) {
        // A merged trim has its output on the trim item itself and none on its segments. Without
        // merging it is the other way round, as the other branch checks.
        QCOMPARE(replacement->profileIndex(), expected);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(replacement->item(i)->outputCount(false), 0);
    } else {
        // The new row went in after the current, first one.
        QCOMPARE(replacement->item(0)->profileIndex(), expected);
        QCOMPARE(replacement->item(1)->profileIndex(), newProfile);
        QCOMPARE(replacement->item(2)->profileIndex(), expected);
        QCOMPARE(replacement->outputCount(false), 0);
    }
}

// ---- The plain list of segments ----------------------------------------------------------

// Cancel after a change: the trim item keeps its segments, times and rows, and no item is made.
void TstTrimEditDialog::cancelLeavesTheTrimItemAsItWas()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    MvTrimItem* trim = trimThroughDialog(source, false, { { 1, 3 }, { 4, 7 } });
    QVERIFY(trim);
    QVERIFY(m_model->appendTrimItem(trim));
    // Kept to compare identity later: segments rebuilt with equal times would not count as left
    // alone.
    MvVideoModelItem* firstSegment = trim->item(0);
    MvVideoModelItem* secondSegment = trim->item(1);

    auto dialog = openDialog(m_model->itemIndex(trim->item(1), 0));
    QVERIFY(dialog);
    QVERIFY(seekTo(dialog.get(), 5));
    // The dialog was opened on the second segment, so the start moves from 4 to 5 in that row. The
    // change exists in the dialog's rows only.
    button(dialog.get(), "btnTrimStart")->click();
    QCOMPARE(rows(dialog.get()), (QList<QPair<int, int>>{ { 1, 3 }, { 5, 7 } }));
    // Asked whether to keep the change: No.
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::No };
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Cancel)
        ->click();
    QCOMPARE(answers.count(), 1);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    dialog.reset();

    QCOMPARE(trim->itemCount(), 2);
    QCOMPARE(trim->item(0), firstSegment);
    QCOMPARE(trim->item(1), secondSegment);
    QCOMPARE(double(trim->item(0)->input()->trimStart), 1.0);
    QCOMPARE(double(trim->item(0)->input()->trimLength), 2.0);
    // The second segment still starts at 4 for 3 s, not at the 5 chosen in the dialog.
    QCOMPARE(double(trim->item(1)->input()->trimStart), 4.0);
    QCOMPARE(double(trim->item(1)->input()->trimLength), 3.0);
}

// OK: the new item holds exactly the dialog's list of segments, in its order; the edited item
// is not changed by building it.
void TstTrimEditDialog::okBuildsTheTrimItemFromTheSegments()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    MvTrimItem* trim = trimThroughDialog(source, false, { { 1, 3 }, { 4, 7 } });
    QVERIFY(trim);
    QVERIFY(m_model->appendTrimItem(trim));

    auto dialog = openDialog(m_model->itemIndex(trim->item(0), 0));
    QVERIFY(dialog);
    auto* end = pieceList(dialog.get())->pieceAt(0)->findChild<QTimeEdit*>(QStringLiteral("tmTrimEnd"));
    QVERIFY(end);
    // Changes the row through its own editor. 2.520 s is the 63rd step of 40 ms, so it is a
    // picture's time and not a whole second.
    end->setTime(QTime(0, 0, 2, 520));
    // The plain list holds milliseconds, start and end, whereas the input records checked further
    // down hold seconds, start and length.
    const QList<MvTrimSegment> segments = dialog->segments();
    QCOMPARE(segments.size(), 2);
    QCOMPARE(segments.at(0).start, 1000);
    QCOMPARE(segments.at(0).end, 2520);
    QCOMPARE(segments.at(1).start, 4000);
    QCOMPARE(segments.at(1).end, 7000);
    dialog->accept();
    MvVideoModelItem* created = nullptr;
    bool editing = false;
    QVERIFY(dialog->createNewTrimItem(&created, editing, profile()));
    QVERIFY(editing);
    auto* replacement = qobject_cast<MvTrimItem*>(created);
    QVERIFY(replacement);
    QCOMPARE(replacement->itemCount(), 2);
    QCOMPARE(double(replacement->item(0)->input()->trimStart), 1.0);
    // 2.52 less 1.0 is 1.52, compared with a tolerance because of rounding in the subtraction.
    QVERIFY(qAbs(double(replacement->item(0)->input()->trimLength) - 1.52) < 1e-9);
    QCOMPARE(double(replacement->item(1)->input()->trimStart), 4.0);
    QCOMPARE(double(replacement->item(1)->input()->trimLength), 3.0);
    // The edited item still holds what it held until the model swaps the two.
    QCOMPARE(double(trim->item(0)->input()->trimLength), 2.0);
    // The replacement does not need the dialog any more. It has not gone into the model, so it is
    // deleted here, while trim stays with the model.
    dialog.reset();
    delete replacement;
}

// The rows are plain values: the segments they were opened on may go while the dialog is open
// (the host replaces the old item while the dialog still exists), and OK still builds the rows'
// segments, cut from the trim's source afresh.
void TstTrimEditDialog::okBuildsAfterTheOldSegmentsHaveGone()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    MvTrimItem* trim = trimThroughDialog(source, false, { { 1, 3 }, { 4, 7 } });
    QVERIFY(trim);
    QVERIFY(m_model->appendTrimItem(trim));

    auto dialog = openDialog(m_model->itemIndex(trim->item(1), 0));
    QVERIFY(dialog);
    QVERIFY(seekTo(dialog.get(), 5));
    button(dialog.get(), "btnTrimStart")->click();
    QCOMPARE(rows(dialog.get()), (QList<QPair<int, int>>{ { 1, 3 }, { 5, 7 } }));
    // Removes the segments but keeps the trim item itself in the model, so the dialog still has
    // something to replace.
    trim->removeAll(true);
    QCOMPARE(trim->itemCount(), 0);
    // Still compared with the segments it was opened on.
    QVERIFY(dialog->isModified(true));
    dialog->accept();

    MvVideoModelItem* created = nullptr;
    bool editing = false;
    QVERIFY(dialog->createNewTrimItem(&created, editing, profile()));
    QVERIFY(editing);
    std::unique_ptr<MvTrimItem> replacement(qobject_cast<MvTrimItem*>(created));
    QVERIFY(replacement);
    // Destroyed before the checks, which shows that the new item depends on nothing the dialog
    // owns.
    dialog.reset();
    QCOMPARE(replacement->itemCount(), 2);
    const QList<QPair<double, double>> expected{ { 1, 2 }, { 5, 2 } };
    for (int i = 0; i < 2; ++i) {
        const CIInput* record = replacement->item(i)->input();
        QVERIFY(record);
        // The new records must name the same file as the source, although the old segments that
        // pointed to it no longer exist.
        QCOMPARE(recordString(record->filePath), recordString(source->input()->filePath));
        QCOMPARE(double(record->trimStart), expected.at(i).first);
        QCOMPARE(double(record->trimLength), expected.at(i).second);
        QCOMPARE(replacement->item(i)->profileIndex(), profile());
    }
}

// The trim item itself gone, OK has nothing to replace: no item is built, nothing crashes.
void TstTrimEditDialog::okBuildsNothingOnceTheTrimItemHasGone()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    MvTrimItem* trim = trimThroughDialog(source, false, { { 1, 3 }, { 4, 7 } });
    QVERIFY(trim);
    QVERIFY(m_model->appendTrimItem(trim));

    // Opened on the trim item itself and not on one of its segments.
    auto dialog = openDialog(m_model->itemIndex(trim, 0));
    QVERIFY(dialog);
    MvVideoModelItem* nextFocus = nullptr;
    // Takes the whole trim out of the model while the dialog is open. nextFocus receives the
    // model's proposal for the next item and is not used further.
    QVERIFY(m_model->removeIndex(m_model->itemIndex(trim, 0), nextFocus));
    // The dialog has to notice the removal and give null, not an address of the deleted item.
    QCOMPARE(dialog->editTrimItem(), nullptr);
    QVERIFY(!dialog->isModified(true));
    dialog->accept();
    MvVideoModelItem* created = nullptr;
    bool editing = false;
    QVERIFY(!dialog->createNewTrimItem(&created, editing, profile()));
    QCOMPARE(created, nullptr);
    // The rows are values and outlive the item: both are still there even though nothing can be
    // built from them.
    QCOMPARE(dialog->segments().size(), 2);
}

// ---- Frame times, key frames, the strip and the waveform ----------------------------------

// A picture reached by stepping is between whole seconds; Set Start keeps its time exactly,
// and so does the trim item made from the row.
void TstTrimEditDialog::setStartAtAPausedFrameKeepsItsMillisecond()
{
    newModel();
    MvVideoItem* source = appendFile(m_clip);
    QVERIFY(source);
    auto dialog = openDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    QVERIFY(seekTo(dialog.get(), 3));
    // Three frames on at 25 frames a second: the picture of 3.120 s.
    for (int step = 1; step <= 3; ++step) {
        button(dialog.get(), "btnStepFrame")->click();
        // The times wanted are 3040, 3080 and 3120. Each step is awaited before the next click, so
        // that no click comes in while the preview is still moving.
        const QString wanted = MvTrimPieceWidget::timeText(3000 + 40 * step);
        QTRY_COMPARE_WITH_TIMEOUT(text(dialog.get(), "labelCurrentTime"), wanted, kWaitMs);
    }
    QCOMPARE(seekingBar(dialog.get())->value(), 3120);
    button(dialog.get(), "btnTrimStart")->click();
    MvTrimPieceWidget* row = pieceList(dialog.get())->pieceAt(0);
    // rows() would show 3 here and hide a start cut to the whole second, so the milliseconds are
    // read from the row.
    QCOMPARE(row->trimStart(), 3120);
    QCOMPARE(seekingBar(dialog.get())->trimStart(), 3120);
    QCOMPARE(text(dialog.get(), "labelTrimStart"), QStringLiteral("00:00:03.120"));

    dialog->accept();
    MvVideoModelItem* created = nullptr;
    bool editing = true;
    QVERIFY(dialog->createNewTrimItem(&created, editing, profile()));
    // Takes over the item, which goes into no model, so that it is deleted at the end of the test.
    std::unique_ptr<MvVideoModelItem> trim(created);
    QCOMPARE(qobject_cast<MvTrimItem*>(created)->item(0)->input()->trimStart, 3.12);
}

void TstTrimEditDialog::keyFrameMarksSitAtTheSourcesKeyFrames_data()
{
    QTest::addColumn<bool>("mkv");
    QTest::newRow("H.264 with B-frames in MP4") << false;
    QTest::newRow("H.264 with B-frames in Matroska") << true;
}

// The marks are the source's key frames and nothing else, drawn where the bar shows their
// times; between them the groove's edge is bare.
void TstTrimEditDialog::keyFrameMarksSitAtTheSourcesKeyFrames()
{
    QFETCH(bool, mkv);
    const QString clip = TrimEditorFixtures::keyedClip(mkv);
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    newModel();
    MvVideoItem* source = appendFile(clip);
    QVERIFY(source);
    // The marks come from the summary, so the dialog is opened with the helper that waits until it
    // has finished.
    auto dialog = openSummarizedDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    JoTrimSeekingBar* bar = seekingBar(dialog.get());
    // Where the ffmpeg tool finds them, on the clock the preview shows (Matroska starts the
    // pictures after the sound's priming).
    QVector<int> expected;
    for (double time : MediaFacts::keyFrameTimes(clip))
        expected.append(int(std::lround(time * 1000.0)));
    QCOMPARE(expected.size(), 4);
    for (int i = 1; i < expected.size(); ++i)
        QCOMPARE(expected.at(i) - expected.at(i - 1), 2000);
    QCOMPARE(bar->keyFrames(), expected);

    // The position knob sits at 0; the marks are read above the groove's top.
    const QImage drawn = bar->grab().toImage();
    // Two pixels above the groove, where the marks stand out from what the groove itself shows.
    const int y = bar->grooveRect().top() - 2;
    const QColor mark = bar->palette().color(QPalette::WindowText);
    // Leaves out the first key frame, because the position knob covers its mark.
    for (int value : expected.mid(1))
        QCOMPARE(QColor(drawn.pixel(bar->positionOfValue(value), y)), mark);
    for (int value : expected.mid(1))
        QVERIFY(QColor(drawn.pixel(bar->positionOfValue(value + 1000), y)) != mark);
}

void TstTrimEditDialog::snapToKeyFrame_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<int>("start");
    // Values are in milliseconds. With key frames every 2 s, a start at 3280 goes back to 2000 and
    // an end at 5280 goes on to 6000.
    QTest::addColumn<int>("end");
    // Unsnapped: the pictures shown at 3.3 s and 5.3 s (3.28 s and 5.28 s at 25 frames a second).
    QTest::newRow("off: the shown pictures") << false << 3280 << 5280;
    // A start goes back to the key frame at or before it, where a copy starts anyway; an end
    // goes on to the key frame at or after it, so that nothing chosen is lost.
    QTest::newRow("on: the key frames around") << true << 2000 << 6000;
}

void TstTrimEditDialog::snapToKeyFrame()
{
    QFETCH(bool, snap);
    QFETCH(int, start);
    QFETCH(int, end);
    newModel();
    MvVideoItem* source = appendFile(m_keyed);
    QVERIFY(source);
    auto dialog = openSummarizedDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("chkSnapKeyFrame"));
    QVERIFY(box);
    // Set explicitly in both cases, because the choice is a kept setting and could come from an
    // earlier test.
    box->setChecked(snap);
    JoTrimSeekingBar* bar = seekingBar(dialog.get());

    // 5300 lies between pictures: 132 steps of 40 ms make 5280, and the next picture is at 5320.
    // The preview shows the earlier one, so the label reads 5.280.
    bar->setSliderPosition(5300);
    QTRY_COMPARE_WITH_TIMEOUT(text(dialog.get(), "labelCurrentTime"),
                              MvTrimPieceWidget::timeText(5280), kWaitMs);
    button(dialog.get(), "btnTrimEnd")->click();
    bar->setSliderPosition(3300);
    QTRY_COMPARE_WITH_TIMEOUT(text(dialog.get(), "labelCurrentTime"),
                              MvTrimPieceWidget::timeText(3280), kWaitMs);
    button(dialog.get(), "btnTrimStart")->click();
    MvTrimPieceWidget* row = pieceList(dialog.get())->pieceAt(0);
    QCOMPARE(row->trimStart(), start);
    QCOMPARE(row->trimEnd(), end);
    QCOMPARE(bar->trimStart(), start);
    QCOMPARE(bar->trimEnd(), end);

    // A dragged start handle lands on the key frames alike.
    const QRect handle = bar->trimStartHandleRect();
    const QPoint grab = handle.center();
    // The pixel for 1 s lies between the key frames at 0 and 2000, so a snapped start must go back
    // to 0.
    const int to = bar->positionOfValue(1000);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grab);
    // Built by hand so that it carries the left button as held down, which is what makes the bar
    // see a drag. The coordinates are given both for the widget and for the screen.
    QMouseEvent move(QEvent::MouseMove, QPointF(to, grab.y()), bar->mapToGlobal(QPointF(to, grab.y())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(to, grab.y()));
    if (snap)
        QCOMPARE(row->trimStart(), 0);
    else
        QVERIFY(qAbs(row->trimStart() - 1000) < 40);
}

// The choice is a setting: a dialog opened later starts with it.
void TstTrimEditDialog::snapChoiceIsKept()
{
    newModel();
    MvVideoItem* source = appendFile(m_keyed);
    QVERIFY(source);
    // Both values are tried, so whichever is the default, one pass has to store a real change.
    for (bool snap : { true, false }) {
        {
            // This dialog is destroyed at the end of the inner block, so the second one can know
            // the choice only from the settings.
            auto dialog = openDialog(m_model->itemIndex(source, 0));
            QVERIFY(dialog);
            dialog->findChild<QCheckBox*>(QStringLiteral("chkSnapKeyFrame"))->setChecked(snap);
        }
        auto dialog = openDialog(m_model->itemIndex(source, 0));
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QCheckBox*>(QStringLiteral("chkSnapKeyFrame"))->isChecked(), snap);
        // The bar has to follow as well: a ticked box whose value did not reach the bar would
        // leave dragging unsnapped.
        QCOMPARE(seekingBar(dialog.get())->snapsToKeyFrames(), snap);
    }
}

// Each picture of the strip is the source's picture at the time it is drawn for, as the
// ffmpeg tool decodes it there, and not its neighbour's.
void TstTrimEditDialog::filmstripPicturesAreTheSourcesAtTheirTimes()
{
    newModel();
    MvVideoItem* source = appendFile(m_keyed);
    QVERIFY(source);
    auto dialog = openSummarizedDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    JoTrimSeekingBar* bar = seekingBar(dialog.get());
    const QVector<int> times = bar->filmstripValues();
    const QList<QImage> pictures = bar->filmstripPictures();
    QVERIFY(times.size() > 10);
    // The two lists belong together by index: times.at(i) is the time in milliseconds that
    // pictures.at(i) is drawn for.
    QCOMPARE(pictures.size(), times.size());
    QVERIFY(!bar->filmstripRect().isEmpty());
    for (int i = 1; i < times.size(); ++i)
        QVERIFY(times.at(i - 1) < times.at(i));
    // Pictures in the middle of a run between key frames are decoded from the key frame.
    // The tool's pictures are brought down to the strip's size first, so that only the
    // content is compared.
    const auto toolPicture = [&](int i, double seconds) {
        return TrimEditorFixtures::frameAt(m_keyed, seconds, m_work.path())
            .scaled(pictures.at(i).size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    // Samples the first picture, one near the start, one just past the middle and the last. More
    // than ten entries are required above, so the indexes are in range.
    for (int i : { 0, 3, int(times.size()) / 2 + 1, int(times.size()) - 1 }) {
        const double at = times.at(i) / 1000.0;
        const double same = TrimEditorFixtures::difference(pictures.at(i), toolPicture(i, at));
        const double other = TrimEditorFixtures::difference(
            pictures.at(i), toolPicture(i, at > 1.0 ? at - 0.5 : at + 0.5));
        QVERIFY2(same < 10.0 && other > same + 10.0,
                 qPrintable(QStringLiteral("%1 s: %2 against %3").arg(at).arg(same).arg(other)));
    }
    // A new size scales what there is; nothing is made again.
    dialog->resize(900, 600);
    QTest::qWait(50);
    // The cache key identifies the image data. An equal key means the picture is the very same
    // one, while a picture made again would have another key even with equal content.
    QCOMPARE(bar->filmstripPictures().first().cacheKey(), pictures.first().cacheKey());
}

// The fixture is silent for 4 s, then plays a tone at 0.8 of full scale.
void TstTrimEditDialog::waveformIsSilentWhereTheSourceIsSilent()
{
    newModel();
    MvVideoItem* source = appendFile(m_keyed);
    QVERIFY(source);
    auto dialog = openSummarizedDialog(m_model->itemIndex(source, 0));
    QVERIFY(dialog);
    JoTrimSeekingBar* bar = seekingBar(dialog.get());
    const QVector<float> peaks = bar->waveformPeaks();
    // The length of time one peak stands for, in milliseconds: peak i covers from i * bucket up to
    // (i + 1) * bucket.
    const double bucket = bar->waveformBucketLength();
    QVERIFY(bucket > 0.0);
    QVERIFY(!peaks.isEmpty());
    QVERIFY(!bar->waveformRect().isEmpty());
    // Count the peaks actually judged, so that a waveform with too few of them cannot pass by
    // skipping the checks.
    int silent = 0;
    int loud = 0;
    for (int i = 0; i < peaks.size(); ++i) {
        const double from = i * bucket;
        const double to = from + bucket;
        // Peaks within 100 ms of the change at 4000 are not judged, since one of them may cover
        // both silence and tone. A peak from 3850 to 3950, for instance, is passed over.
        if (to < 3900.0) {
            QVERIFY2(peaks.at(i) < 0.01, qPrintable(QStringLiteral("%1 ms: %2").arg(from).arg(peaks.at(i))));
            ++silent;
        } else if (from > 4100.0 && to < 7900.0) {
            QVERIFY2(peaks.at(i) > 0.5, qPrintable(QStringLiteral("%1 ms: %2").arg(from).arg(peaks.at(i))));
            ++loud;
        }
    }
    // With too few peaks on either side the checks in the loop would have proved little or
    // nothing.
    QVERIFY(silent > 10);
    QVERIFY(loud > 10);
}

// Whatever the thread had done by then, nothing it made is reported after cancel(); a run
// started afterwards reports all of its own, once.
void TstTrimEditDialog::cancelledSummarySaysNothingMore()
{
    newModel();
    MvVideoItem* source = appendFile(m_keyed);
    QVERIFY(source);
    MediaSourceSummarizer summarizer;
    // Connected before the first start and kept for both runs, so that a late report of the
    // cancelled run would still show in the counts at the end.
    QSignalSpy keys(&summarizer, &MediaSourceSummarizer::keyFramesReady);
    QSignalSpy strip(&summarizer, &MediaSourceSummarizer::filmstripReady);
    QSignalSpy wave(&summarizer, &MediaSourceSummarizer::waveformReady);
    QSignalSpy finished(&summarizer, &MediaSourceSummarizer::finished);
    // Asks for a strip of 4 pictures, 24 pixels high, which the last two checks read back.
    QVERIFY(summarizer.start(*source->input(), 4, 24));
    summarizer.cancel();
    QVERIFY(!summarizer.isRunning());
    // Signals from the thread reach this one through the event loop. Waiting here gives any that
    // were already queued at the time of cancel() the chance to arrive and be counted.
    QTest::qWait(300);
    QCOMPARE(keys.count() + strip.count() + wave.count() + finished.count(), 0);

    QVERIFY(summarizer.start(*source->input(), 4, 24));
    // Waits for the end of the second run, after which the three kinds of result must have been
    // reported once each.
    QVERIFY(finished.wait(kWaitMs));
    QCOMPARE(keys.count(), 1);
    QCOMPARE(strip.count(), 1);
    QCOMPARE(wave.count(), 1);
    // The second argument of the signal holds the pictures, here unpacked from the spy's QVariant.
    QCOMPARE(strip.at(0).at(1).value<QList<QImage>>().size(), 4);
    QCOMPARE(strip.at(0).at(1).value<QList<QImage>>().first().height(), 24);
}

// Supplies main with a QApplication, without which no widget can be made. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstTrimEditDialog)
#include "tst_trimeditdialog.moc"

