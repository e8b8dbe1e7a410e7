// The view with the shipped skin and real file items in both modes, at zoom 1 and 1.5. The
// pictures are kept in the build tree (screens/view) for a person to look at.

#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"
#include "view/mvvideoviewdefaultskin.h"
#include "support/testmedia.h"
#include "testvideoview.h"
#include "testviewitem.h"

#include "profiles/mvprofilemodel.h"

#include "framework/joresourcemgr.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"

#include <QDir>
#include <QtTest>

#include <cmath>
#include <cstring>

using Item = MvVideoModelItem;

namespace {

// Stands for the kinds that join or cut sources until they exist as items of their own.
TestViewItem* joinedItem(MvVideoModel* model, Item::ItemType kind, const QString& name,
                         Item::ItemType partKind, const QStringList& parts, const QImage& thumbnail)
{
    // The item stays outside the model's tree here. The caller has to insert it, as bothModes does
    // under the root item.
    auto* item = new TestViewItem(model, name);
    item->setKind(kind);
    item->setThumbnail(thumbnail);
    item->setSource(320, 240);
    item->setOutput(320, 240);
    item->setProfileEditable(true);
    item->setOutputEditable(true);
    item->setTexts(QStringLiteral("320*240"), QStringLiteral("00:00:04"), name,
                   QStringLiteral("00:00:04"));
    // The texts are fixed, not computed. Two parts of 00:00:02 agree with the 00:00:04 set on the
    // joined item, so a call with three names would show a total that does not add up.
    for (const QString& partName : parts) {
        auto* part = new TestViewItem(model, partName);
        part->setKind(partKind);
        part->setSource(320, 240);
        part->setThumbnail(thumbnail);
        part->setTexts(QStringLiteral("320*240"), QStringLiteral("00:00:02"), QString(),
                       QStringLiteral("00:00:01"));
        item->insertChildItem(part, -1);
    }
    return item;
}

// The smallest rectangle holding every pixel in which the two pictures differ.
QRect differingArea(const QImage& a, const QImage& b)
{
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The mean difference of the colour channels within area, out of 255.
double meanDifference(const QImage& a, const QImage& b, const QRect& area)
{
    if (area.isEmpty())
        return 0;
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * area.width() * area.height());
}

} // namespace

class TstViewScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void bothModes_data();
    void bothModes();
    void keptThumbnailsPaintAsProbed_data();
    void keptThumbnailsPaintAsProbed();

private:
    QString m_video;
    QString m_audio;
    MvProfileModel m_profiles;
};

void TstViewScreens::initTestCase()
{
    // The root has to be set before a test builds a view, because the skin's pictures are found
    // below it.
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
    m_video = TestMedia::videoWithAudio();
    m_audio = TestMedia::audioOnly();
    // A failure here makes Qt Test skip the test rows, so the real cause is reported instead of a
    // later load error.
    QVERIFY2(!m_video.isEmpty() && !m_audio.isEmpty(), qPrintable(TestMedia::lastError()));
    // mkpath also succeeds when the directory already exists, so repeated runs in one build tree
    // work.
    QVERIFY(QDir().mkpath(QStringLiteral(MV_SCREENSHOT_DIR)));
}

void TstViewScreens::cleanup()
{
    // Qt Test calls this after each row, even a failed one, so the 1.5 override does not leak into
    // what runs next.
    JoResourceMgr::setZoomDPIOverride(0);
}

void TstViewScreens::bothModes_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 1") << 1.0;
    QTest::newRow("zoom 1.5") << 1.5;
}

void TstViewScreens::bothModes()
{
    QFETCH(double, zoom);
    // The override comes before the skin is applied, because SVG pictures are rendered for the
    // zoom in force when they are loaded.
    JoResourceMgr::setZoomDPIOverride(zoom);
    // Declared before the view, so it is destroyed after it and the view never outlives the model
    // it shows.
    MvVideoModel model;
    model.setProfileModel(&m_profiles);
    TestVideoView view;
    MvVideoViewDefaultSkin::apply(&view);
    view.setModel(&model);
    // The link goes both ways: the view shows the model's rows, and the model asks the view for
    // thumbnails.
    model.setMvVideoView(&view);
    view.resize(int(900 * zoom), int(560 * zoom));

    // A file with two outputs, an audio file, a merged item and a trim item.
    auto* file = new MvVideoItem(&model);
    QString message;
    QVERIFY2(file->loadFromFile(m_video, message, false, m_profiles.defaultIndex()),
             qPrintable(message));
    MvMediaOutputItem* second = file->addOutputItem();
    QVERIFY(second);
    // The second output takes row 1 among the siblings of the default profile.
    QVERIFY(second->setProfileIndex(m_profiles.index(1, 0, m_profiles.defaultIndex().parent()),
                                    nullptr, true, true, message));
    auto* audio = new MvVideoItem(&model);
    QVERIFY2(audio->loadFromFile(m_audio, message, false, m_profiles.defaultIndex()),
             qPrintable(message));
    TestViewItem* merged = joinedItem(&model, Item::Type_MergedItem, QStringLiteral("Merge"),
                                      Item::Type_MediaInput, {QStringLiteral("clip-a.mp4"),
                                                              QStringLiteral("clip-b.mp4")},
                                      view.imgThumbMergeImage());
    TestViewItem* trim = joinedItem(&model, Item::Type_TrimItem, QStringLiteral("Clip-holiday"),
                                    Item::Type_TrimMediaItem,
                                    {QStringLiteral("holiday-Segment 1"),
                                     QStringLiteral("holiday-Segment 2")},
                                    view.imgThumbTrimImage());
    QVERIFY(model.rootItem()->insertChildItems({file, audio, merged, trim}, -1));
    view.expandAll();
    // One branch is closed again after expandAll, so the pictures show both open and closed rows.
    view.collapse(model.itemIndex(trim, 0));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.selectItem(model.itemIndex(file, 0));
    // Item views postpone their layout. Forcing it here makes the row heights and rectangles below
    // current.
    view.executeDelayedItemsLayout();

    const QString suffix = zoom == 1.0 ? QStringLiteral("z1") : QStringLiteral("z15");
    const QImage list = view.grab().toImage();
    QVERIFY(list.save(QStringLiteral(MV_SCREENSHOT_DIR "/list-%1.png").arg(suffix)));
    // The file row is first-level; its outputs form a group closed by the strip.
    const QModelIndex fileIndex = model.itemIndex(file, 0);
    // 76 pixels at zoom 1, 114 at zoom 1.5.
    QCOMPARE(view.rowHeight(fileIndex), int(76 * zoom));
    // The outputs are not direct children of the file: its child 0 is a container, and the second
    // output is row 1 of that.
    const QModelIndex container = model.index(0, 0, fileIndex);
    QVERIFY(container.isValid());
    const QModelIndex lastOutput = model.index(1, 0, container);
    QVERIFY(view.isItemVisibleGroupLastItem(lastOutput));
    // The last row of a group is taller by the closing strip. The card part scales, 58 or 87
    // pixels, and the strip is added just as the view reports it.
    QCOMPARE(view.rowHeight(lastOutput), int(58 * zoom + view.openItemBottomHeight()));
    // A selected card is drawn with the selected picture, an idle one with the normal one.
    const QRect selectedRow = view.visualRect(fileIndex);
    const QRect idleRow = view.visualRect(model.itemIndex(audio, 0));
    const QPoint inCard(view.viewport()->width() / 2, 0);
    // visualRect gives viewport coordinates, so the viewport is grabbed here and not the whole
    // view. Both samples lie 5 pixels below the top of their row.
    const QImage viewport = view.viewport()->grab().toImage();
    QVERIFY(viewport.pixelColor(inCard + QPoint(0, selectedRow.top() + 5))
            != viewport.pixelColor(inCard + QPoint(0, idleRow.top() + 5)));

    view.setViewMode(MvVideoView::ViewMode_Report);
    view.executeDelayedItemsLayout();
    const QImage report = view.grab().toImage();
    QVERIFY(report.save(QStringLiteral(MV_SCREENSHOT_DIR "/report-%1.png").arg(suffix)));
    // The same index is used after the mode switch, so switching must not reset the model. Report
    // rows are 40 pixels at zoom 1 and 60 at zoom 1.5.
    QCOMPARE(view.rowHeight(fileIndex), int(40 * zoom));
}

// A listed file keeps its thumbnail at the size the list mode paints it, not as the engine
// drew it; on screen it must look as the engine's picture did: the same in list mode, and
// the same to the eye in report mode.
void TstViewScreens::keptThumbnailsPaintAsProbed_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 1") << 1.0;
    QTest::newRow("zoom 1.5") << 1.5;
}

void TstViewScreens::keptThumbnailsPaintAsProbed()
{
    QFETCH(double, zoom);
    JoResourceMgr::setZoomDPIOverride(zoom);
    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof info);
    QImage probed;
    bool gotThumbnail = false;
    QVERIFY(MediaPreviewer::GetFileInfoAndThumbnail(m_video, &info, QSize(160, 120), probed,
                                                    gotThumbnail));
    QVERIFY(gotThumbnail && !probed.isNull());

    QImage pictures[2][2]; // [kept, as probed][list, report]
    for (int asProbed = 0; asProbed < 2; ++asProbed) {
        MvVideoModel model;
        model.setProfileModel(&m_profiles);
        TestVideoView view;
        MvVideoViewDefaultSkin::apply(&view);
        view.setModel(&model);
        model.setMvVideoView(&view);
        view.resize(int(700 * zoom), int(200 * zoom));
        auto* file = new MvVideoItem(&model);
        file->loadFromInfo(m_video, m_profiles.defaultIndex(), info, probed, true);
        if (asProbed) {
            file->setThumbnail(probed);
            file->setDecorationThumbnail(probed);
        } else {
            QCOMPARE(file->thumbnail().size(), Item::listThumbnailSize());
            QVERIFY(file->thumbnail().sizeInBytes() < probed.sizeInBytes() / 2);
        }
        QVERIFY(model.rootItem()->insertChildItem(file, -1));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.executeDelayedItemsLayout();
        pictures[asProbed][0] = view.viewport()->grab().toImage();
        view.setViewMode(MvVideoView::ViewMode_Report);
        view.executeDelayedItemsLayout();
        pictures[asProbed][1] = view.viewport()->grab().toImage();
    }
    QVERIFY(pictures[0][0] == pictures[1][0]);
    const QImage kept = pictures[0][1].convertToFormat(QImage::Format_RGB32);
    const QImage reference = pictures[1][1].convertToFormat(QImage::Format_RGB32);
    QCOMPARE(kept.size(), reference.size());
    const QRect differing = differingArea(kept, reference);
    // The report mode's small picture is made from the kept one, not from the engine's: its
    // pixels come from at most one source pixel away. Nothing else on screen differs.
    QVERIFY(differing.width() <= int(48 * zoom) && differing.height() <= int(36 * zoom));
    QVERIFY2(meanDifference(kept, reference, differing) < 8.0,
             qPrintable(QString::number(meanDifference(kept, reference, differing))));
}

QTEST_MAIN(TstViewScreens)
#include "tst_view_screens.moc"
