// The task view's skin: property parsing, defaults, image loading and the shipped pictures.

#include "view/mvskinimageloader.h"
#include "view/mvskinimageset.h"
#include "model/mvvideomodel.h"
#include "view/mvvideoview.h"
#include "view/mvvideoviewdefaultskin.h"
#include "view/mvvideoviewskin.h"
#include "testskin.h"

#include "framework/joresourcemgr.h"

#include <QMetaProperty>
#include <QtTest>

namespace {

// The expected properties in declaration order. propertiesAreDeclaredInOrder compares by position,
// so a property added to the view has to be added here at the same place.
const char* const kProperties[] = {
    "viewBgImage", "viewBgBrush", "itemBgImage", "openItemBgTopImage", "openItemBgBottomImage",
    "subItemBgImage", "firstSubItemBgImage", "itemBgImageBorder", "openItemBgTopImageBorder",
    "openItemBgBottomImageBorder", "subItemBgImageBorder", "firstSubItemBgImageBorder",
    "itemBranchOpenImage", "itemBranchCloseImage", "itemFontColor", "itemFontColorH",
    "itemFontColorS", "itemFontColorI", "itemSeperatorLine", "itemOffsetY", "subItemOffsetY",
    "itemSeperatorMargin", "subItemSeperatorMargin", "thumbVideoImage", "thumbAudioImage",
    "thumbMergeImage", "thumbTrimImage", "thumbTrimMergeImage", "thumbDVDImage", "thumbBDImage",
    "thumbCueImage", "thumbChapterImage", "thumbVideoImageSmall", "thumbAudioImageSmall",
    "thumbMergeImageSmall", "thumbTrimImageSmall", "thumbTrimMergeImageSmall",
    "thumbDVDImageSmall", "thumbBDImageSmall", "thumbCueImageSmall", "thumbChapterImageSmall",
    "thumbOutput2DImage", "thumbOutput2DImageSmall", "thumbOutput3DImage",
    "thumbOutput3DImageSmall", "thumbOutputAudioImage", "thumbOutputAudioImageSmall",
    "listItemPlayImage", "reportItemPlayImage", "listItemPauseImage", "reportItemPauseImage",
    "itemProfileSettingImage", "itemDeleteImage", "itemMoveUpImage", "itemMoveDownImage",
    "itemCheckboxImage", "reportItemFontColor", "reportItemFontColorH", "reportItemFontColorS",
    "reportItemFontColorI", "profileFontColor", "profileFontColorI"};

// Selects the getters that familyImages calls. The data rows carry it as a plain int.
enum Family { Separator, ListPlay, MoveUp, Checkbox };

// Returns the pictures in the order of the parts in the property text, so entry i must show part
// i.
QList<QPixmap> familyImages(const MvVideoView& view, int family)
{
    switch (family) {
    case Separator:
        return {view.imgItemSeperatorLine(), view.imgItemSeperatorLineH(),
                view.imgItemSeperatorLineS()};
    case ListPlay:
        return {view.imgListItemPlayImage(), view.imgListItemPlayImageH()};
    case MoveUp:
        return {view.imgMoveUpImage(), view.imgMoveUpImageH(), view.imgMoveUpImageD()};
    // Checkbox ends up here, and so would a value without a case of its own.
    default:
        return {view.imgCheckedImage(), view.imgCheckedImageU(), view.imgCheckedImageP()};
    }
}

// One pixel is enough to tell pictures apart, because the test pictures are filled with a single
// colour.
QRgb pixelOf(const QPixmap& pixmap)
{
    return pixmap.toImage().pixel(0, 0);
}

} // namespace

// The tests write small one-colour pictures through m_skin, join their paths with '*' into a
// property text, and recognise a loaded part by its colour. Views and skins are built inside each
// test, so a value set in one cannot reach another. The zoom override is shared by the whole
// process and is reset in cleanup.
class TstViewSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void propertiesAreDeclaredInOrder();
    void imageSetNeedsEnoughParts_data();
    void imageSetNeedsEnoughParts();
    void tooFewPartsKeepEarlierImages();
    void cardSetKeepsInactiveImage();
    void branchSetNeedsExactlyThreeParts();
    void borderText_data();
    void borderText();
    void borderBottomIsClosingStripHeight();
    void thumbnailFallsBackToDefaultFile_data();
    void thumbnailFallsBackToDefaultFile();
    void thumbnailWithoutDefaultStaysNull_data();
    void thumbnailWithoutDefaultStaysNull();
    void modelAsksTheViewForThumbnails();
    void svgRendersForZoom_data();
    void svgRendersForZoom();
    void defaultSkinLoadsEveryPicture();
    void everyPropertyReachesTheSkin_data();
    void everyPropertyReachesTheSkin();
    void textColourFollowsState_data();
    void textColourFollowsState();
    void rowPictureFollowsState_data();
    void rowPictureFollowsState();

private:
    TestSkin m_skin;
};

void TstViewSkin::initTestCase()
{
    // The default thumbnails and the shipped skin are looked up below this root, so it is set
    // before the first view exists.
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
}

void TstViewSkin::cleanup()
{
    // svgRendersForZoom changes the override. Resetting it after every test keeps the sizes in the
    // others independent of the run order.
    JoResourceMgr::setZoomDPIOverride(0);
}

void TstViewSkin::propertiesAreDeclaredInOrder()
{
    const QMetaObject* meta = &MvVideoView::staticMetaObject;
    // Skips the properties inherited from the base classes, so index 0 of the list matches the
    // first one declared by the view itself.
    const int first = meta->propertyOffset();
    // Checked before the loop: with equal counts, first + i stays inside the view's own
    // properties.
    QCOMPARE(meta->propertyCount() - first, int(std::size(kProperties)));
    for (int i = 0; i < int(std::size(kProperties)); ++i) {
        const QMetaProperty property = meta->property(first + i);
        // QCOMPARE compares C strings by content, not by address.
        QCOMPARE(property.name(), kProperties[i]);
        QVERIFY(property.isReadable());
        QVERIFY(property.isWritable());
        QVERIFY(property.isDesignable());
        QVERIFY(property.isScriptable());
        QVERIFY(property.isStored());
    }
}

void TstViewSkin::imageSetNeedsEnoughParts_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("loaded");

    // The rows sit on both sides of the limit: one part too few loads nothing, the exact number
    // loads the set.
    QTest::newRow("separator, 2 parts") << QByteArray("itemSeperatorLine") << int(Separator) << 2 << false;
    QTest::newRow("separator, 3 parts") << QByteArray("itemSeperatorLine") << int(Separator) << 3 << true;
    QTest::newRow("play, 1 part") << QByteArray("listItemPlayImage") << int(ListPlay) << 1 << false;
    QTest::newRow("play, 2 parts") << QByteArray("listItemPlayImage") << int(ListPlay) << 2 << true;
    // Surplus parts do no harm here: the first two are used and the other two ignored. The branch
    // pictures are stricter, see branchSetNeedsExactlyThreeParts.
    QTest::newRow("play, 4 parts") << QByteArray("listItemPlayImage") << int(ListPlay) << 4 << true;
    QTest::newRow("move up, 2 parts") << QByteArray("itemMoveUpImage") << int(MoveUp) << 2 << false;
    QTest::newRow("move up, 3 parts") << QByteArray("itemMoveUpImage") << int(MoveUp) << 3 << true;
    QTest::newRow("check box, 2 parts") << QByteArray("itemCheckboxImage") << int(Checkbox) << 2 << false;
    QTest::newRow("check box, 3 parts") << QByteArray("itemCheckboxImage") << int(Checkbox) << 3 << true;
}

void TstViewSkin::imageSetNeedsEnoughParts()
{
    QFETCH(QByteArray, property);
    QFETCH(int, family);
    QFETCH(int, parts);
    QFETCH(bool, loaded);

    QStringList paths;
    // Red is 5, 15, 25 and so on, a different value for each part, so parts loaded in the wrong
    // order are noticed. The added 5 keeps part 0 from being plain black.
    for (int i = 0; i < parts; ++i)
        paths << m_skin.solid(QStringLiteral("part%1").arg(i), QColor(10 * i + 5, 0, 0),
                              QSize(4, 4));
    const QString text = paths.join(QLatin1Char('*'));
    MvVideoView view;
    QVERIFY(view.setProperty(property, text));
    // The text is kept as written even when it has too few parts and no picture is loaded.
    QCOMPARE(view.property(property).toString(), text);
    const QList<QPixmap> images = familyImages(view, family);
    // Loading is all or nothing: with two parts for the separator all three pictures stay null,
    // not just the missing third.
    for (int i = 0; i < images.size(); ++i) {
        QCOMPARE(images.at(i).isNull(), !loaded);
        if (loaded)
            QCOMPARE(pixelOf(images.at(i)), QColor(10 * i + 5, 0, 0).rgb());
    }
}

void TstViewSkin::tooFewPartsKeepEarlierImages()
{
    const QString red = m_skin.solid(QStringLiteral("red"), Qt::red, QSize(2, 8));
    const QString blue = m_skin.solid(QStringLiteral("blue"), Qt::blue, QSize(2, 8));
    MvVideoView view;
    view.setItemSeperatorLine(QStringList({red, red, red}).join(QLatin1Char('*')));
    // Two parts are one too few. The new text replaces the old one, but the pictures stay red, so
    // after such a call text and pictures no longer belong together.
    view.setItemSeperatorLine(QStringList({blue, blue}).join(QLatin1Char('*')));
    QCOMPARE(view.itemSeperatorLine(), QStringList({blue, blue}).join(QLatin1Char('*')));
    QCOMPARE(pixelOf(view.imgItemSeperatorLine()), QColor(Qt::red).rgb());
}

void TstViewSkin::cardSetKeepsInactiveImage()
{
    const QString red = m_skin.solid(QStringLiteral("red"), Qt::red, QSize(4, 4));
    const QString blue = m_skin.solid(QStringLiteral("blue"), Qt::blue, QSize(4, 4));
    // Three parts are required and four are held. The fourth, the picture for an inactive window,
    // is optional.
    MvSkinImageSet card(3, 4);
    card.setText(QStringList({red, red, red, red}).join(QLatin1Char('*')));
    // Below the minimum nothing is replaced, not even the slots for which a part was given.
    card.setText(QStringList({blue, blue}).join(QLatin1Char('*')));
    QCOMPARE(pixelOf(card.image(0)), QColor(Qt::red).rgb());
    // Three parts are enough to be accepted. Slots 0 to 2 turn blue, and slot 3 keeps the red
    // picture of the first text because no part replaces it.
    card.setText(QStringList({blue, blue, blue}).join(QLatin1Char('*')));
    QCOMPARE(pixelOf(card.image(0)), QColor(Qt::blue).rgb());
    QCOMPARE(pixelOf(card.image(2)), QColor(Qt::blue).rgb());
    QCOMPARE(pixelOf(card.image(3)), QColor(Qt::red).rgb());
}

void TstViewSkin::branchSetNeedsExactlyThreeParts()
{
    const QString red = m_skin.solid(QStringLiteral("red"), Qt::red, QSize(4, 4));
    const QString blue = m_skin.solid(QStringLiteral("blue"), Qt::blue, QSize(4, 4));
    // With Exactly, a text with too many parts is refused as well, where a normal set would ignore
    // the surplus.
    MvSkinImageSet branch(3, 3, MvSkinImageSet::Exactly);
    branch.setText(QStringList({red, red, red}).join(QLatin1Char('*')));
    // Four parts for a set of three: the red pictures have to survive.
    branch.setText(QStringList({blue, blue, blue, blue}).join(QLatin1Char('*')));
    QCOMPARE(pixelOf(branch.image(0)), QColor(Qt::red).rgb());
    QCOMPARE(pixelOf(branch.image(2)), QColor(Qt::red).rgb());
    // Asking for a part beyond the set gives a null pixmap, so callers need no range check of
    // their own.
    QVERIFY(branch.image(3).isNull());
}

void TstViewSkin::borderText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");

    // Unset: left 0, top 0, right -1, bottom -1, read as top, right, bottom, left.
    QTest::newRow("four numbers") << "1,2,3,4" << "1,2,3,4";
    // A text that does not split into four parts is ignored as a whole. The fresh view therefore
    // still reads back its unset border, and no part of "1,2,3" is taken over.
    QTest::newRow("three numbers") << "1,2,3" << "0,-1,-1,0";
    QTest::newRow("five numbers") << "1,2,3,4,5" << "0,-1,-1,0";
    QTest::newRow("empty") << "" << "0,-1,-1,0";
    // The empty part between the commas counts, so this text has four parts and is accepted. "x"
    // and the empty part become 0, giving 0,7,0,9.
    QTest::newRow("not numbers count as 0") << "x,7,,9" << "0,7,0,9";
    // Negative numbers are kept as they are and not clamped to 0.
    QTest::newRow("negative") << "-2,3,4,5" << "-2,3,4,5";
}

void TstViewSkin::borderText()
{
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    MvVideoView view;
    // The value before anything is set, which is also what a refused text has to leave behind.
    QCOMPARE(view.itemBgImageBorder(), QStringLiteral("0,-1,-1,0"));
    // The same text goes to all five borders, as they must follow the same parsing rules.
    view.setItemBgImageBorder(text);
    view.setOpenItemBgTopImageBorder(text);
    view.setOpenItemBgBottomImageBorder(text);
    view.setSubItemBgImageBorder(text);
    view.setFirstSubItemBgImageBorder(text);
    QCOMPARE(view.itemBgImageBorder(), readBack);
    QCOMPARE(view.openItemBgTopImageBorder(), readBack);
    QCOMPARE(view.openItemBgBottomImageBorder(), readBack);
    QCOMPARE(view.subItemBgImageBorder(), readBack);
    QCOMPARE(view.firstSubItemBgImageBorder(), readBack);
}

void TstViewSkin::borderBottomIsClosingStripHeight()
{
    MvVideoView view;
    // The third number is the bottom border, and it doubles as the height of the strip that closes
    // an open group.
    view.setOpenItemBgBottomImageBorder(QStringLiteral("1,2,12,4"));
    QCOMPARE(view.openItemBottomHeight(), 12);
    // Two numbers are refused, so the height stays 12 and does not drop to the unset value.
    view.setOpenItemBgBottomImageBorder(QStringLiteral("1,2"));
    QCOMPARE(view.openItemBottomHeight(), 12);
}

void TstViewSkin::thumbnailFallsBackToDefaultFile_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("defaultFile");

    // The merged trim kind shares merge.png with the merge kind. A normal and a small property use
    // the same file, so these eight pairs give sixteen rows.
    const QList<QPair<const char*, const char*>> kinds = {
        {"thumbVideoImage", "video.png"}, {"thumbAudioImage", "audio.png"},
        {"thumbMergeImage", "merge.png"}, {"thumbTrimImage", "trim.png"},
        {"thumbTrimMergeImage", "merge.png"}, {"thumbDVDImage", "DVD.png"},
        {"thumbBDImage", "BD.png"}, {"thumbCueImage", "cue.png"}};
    for (const auto& kind : kinds) {
        QTest::newRow(kind.first) << QByteArray(kind.first) << QString::fromLatin1(kind.second);
        const QByteArray small = QByteArray(kind.first) + "Small";
        QTest::newRow(small.constData()) << small << QString::fromLatin1(kind.second);
    }
}

void TstViewSkin::thumbnailFallsBackToDefaultFile()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, defaultFile);
    // Read directly with QImage and not through the skin's loader, so the expected picture does
    // not depend on the code under test.
    const QImage expected(QStringLiteral(MV_RESOURCE_DIR "/MvVideoEditor/") + defaultFile);
    // Without this check a missing resource would make both sides null, and the comparison at the
    // end would pass for nothing.
    QVERIFY(!expected.isNull());

    MvVideoView view;
    // A path that cannot be loaded is still stored and read back. The fallback affects the picture
    // alone, not the text.
    QVERIFY(view.setProperty(property, QStringLiteral("/no/such/picture.png")));
    QCOMPARE(view.property(property).toString(), QStringLiteral("/no/such/picture.png"));
    // The pictures are read through the provider base class, so the overrides in the view are what
    // gets tested.
    MvThumbnailProvider* provider = &view;
    const QMap<QByteArray, QImage> images = {
        {"thumbVideoImage", provider->imgThumbVideoImage()},
        {"thumbAudioImage", provider->imgThumbAudioImage()},
        {"thumbMergeImage", provider->imgThumbMergeImage()},
        {"thumbTrimImage", provider->imgThumbTrimImage()},
        {"thumbTrimMergeImage", provider->imgThumbTrimMergeImage()},
        {"thumbDVDImage", provider->imgThumbDVDImage()},
        {"thumbBDImage", provider->imgThumbBDImage()},
        {"thumbCueImage", provider->imgThumbCueImage()},
        {"thumbVideoImageSmall", provider->imgThumbVideoImageSmall()},
        {"thumbAudioImageSmall", provider->imgThumbAudioImageSmall()},
        {"thumbMergeImageSmall", provider->imgThumbMergeImageSmall()},
        {"thumbTrimImageSmall", provider->imgThumbTrimImageSmall()},
        {"thumbTrimMergeImageSmall", provider->imgThumbTrimMergeImageSmall()},
        {"thumbDVDImageSmall", provider->imgThumbDVDImageSmall()},
        {"thumbBDImageSmall", provider->imgThumbBDImageSmall()},
        {"thumbCueImageSmall", provider->imgThumbCueImageSmall()}};
    // A property name missing from the map would yield a null image, which cannot equal the
    // expected one, so a forgotten entry fails instead of passing.
    QCOMPARE(images.value(property), expected);
}

void TstViewSkin::thumbnailWithoutDefaultStaysNull_data()
{
    QTest::addColumn<int>("kind");
    const char* const names[] = {"chapter", "chapter small", "2D output", "2D output small",
                                 "3D output", "3D output small", "audio output",
                                 "audio output small"};
    // The position in names is the number that the switch in the test uses, so both have to keep
    // the same order.
    for (int kind = 0; kind < 8; ++kind)
        QTest::newRow(names[kind]) << kind;
}

void TstViewSkin::thumbnailWithoutDefaultStaysNull()
{
    QFETCH(int, kind);
    MvVideoView view;
    QImage image;
    // These pictures have no default file behind them. With no path set, the getter has to return
    // a null image and not one borrowed from another kind.
    switch (kind) {
    case 0: image = view.imgThumbChapterImage(); break;
    case 1: image = view.imgThumbChapterImageSmall(); break;
    case 2: image = view.imgThumbOutput2DImage(); break;
    case 3: image = view.imgThumbOutput2DImageSmall(); break;
    case 4: image = view.imgThumbOutput3DImage(); break;
    case 5: image = view.imgThumbOutput3DImageSmall(); break;
    case 6: image = view.imgThumbOutputAudioImage(); break;
    default: image = view.imgThumbOutputAudioImageSmall(); break;
    }
    QVERIFY(image.isNull());
}

void TstViewSkin::modelAsksTheViewForThumbnails()
{
    MvVideoModel model;
    // A model without a view has nobody to ask and answers with null images.
    QVERIFY(model.imgThumbVideoImage().isNull());
    QVERIFY(model.imgThumbCueImageSmall().isNull());

    MvVideoView view;
    const QString chapter = m_skin.solid(QStringLiteral("chapter"), Qt::darkCyan, QSize(8, 6));
    // The chapter kind has no default file, so it needs a path of its own to have something to
    // compare.
    view.setThumbChapterImage(chapter);
    model.setMvVideoView(&view);
    QCOMPARE(model.view(), &view);
    // Neither of these two paths was set. An unset path leads to the default file just as an
    // unreadable one does.
    QCOMPARE(model.imgThumbVideoImage(), view.imgThumbVideoImage());
    QCOMPARE(model.imgThumbDVDImageSmall(), view.imgThumbDVDImageSmall());
    QCOMPARE(model.imgThumbChapterImage(), QImage(chapter));
    // The merge picture was not set either, so this confirms that a real default picture arrives
    // through the model and not a null image.
    QVERIFY(!model.imgThumbMergeImage().isNull());
}

void TstViewSkin::svgRendersForZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 1") << 1.0;
    QTest::newRow("zoom 1.5") << 1.5;
    QTest::newRow("zoom 2") << 2.0;
}

void TstViewSkin::svgRendersForZoom()
{
    QFETCH(double, zoom);
    // Set before loading, since the SVG is rendered to pixels at load time and is not scaled
    // afterwards.
    JoResourceMgr::setZoomDPIOverride(zoom);
    const QString button = QStringLiteral(MV_RESOURCE_DIR "/MvVideoEditor/delete.svg");
    // The pixel size grows with the zoom while the logical size stays 16 by 14. At zoom 1.5 the
    // pixmap has 24 by 21 pixels but still takes the same room in a layout.
    const QPixmap zoomed = MvSkinImageLoader::loadPixmap(button, MvSkinImageLoader::ZoomedSize);
    QCOMPARE(MvSkinImageLoader::logicalSize(zoomed), QSize(16, 14));
    QCOMPARE(zoomed.size(), QSize(qRound(16 * zoom), qRound(14 * zoom)));
    // The natural size ignores the zoom override altogether.
    const QPixmap natural = MvSkinImageLoader::loadPixmap(button, MvSkinImageLoader::NaturalSize);
    QCOMPARE(natural.size(), QSize(16, 14));
    // Thumbnails work differently from buttons: at zoom 1.5 the image has 240 by 180 pixels, and
    // its device pixel ratio stays 1. Its size is therefore in real pixels, with no smaller
    // logical size behind it.
    const QImage thumbnail =
        MvSkinImageLoader::loadImage(QStringLiteral(MV_RESOURCE_DIR "/MvVideoEditor/chapter.svg"));
    QCOMPARE(thumbnail.size(), QSize(qRound(160 * zoom), qRound(120 * zoom)));
    QCOMPARE(thumbnail.devicePixelRatio(), 1.0);
}

void TstViewSkin::defaultSkinLoadsEveryPicture()
{
    MvVideoView view;
    MvVideoViewDefaultSkin::apply(&view);
    const QList<QPixmap> pixmaps = {
        view.imgItemSeperatorLine(), view.imgItemSeperatorLineH(), view.imgItemSeperatorLineS(),
        view.imgListItemPlayImage(), view.imgListItemPlayImageH(), view.imgReportItemPlayImage(),
        view.imgReportItemPlayImageH(), view.imgListItemPauseImage(),
        view.imgListItemPauseImageH(), view.imgReportItemPauseImage(),
        view.imgReportItemPauseImageH(), view.imgProfileSettingImage(),
        view.imgProfileSettingImageH(), view.imgDeleteImage(), view.imgDeleteImageH(),
        view.imgMoveUpImage(), view.imgMoveUpImageH(), view.imgMoveUpImageD(),
        view.imgMoveDownImage(), view.imgMoveDownImageH(), view.imgMoveDownImageD(),
        view.imgCheckedImage(), view.imgCheckedImageU(), view.imgCheckedImageP()};
    // The message is the position in the list above, which tells which getter returned a null
    // picture.
    for (int i = 0; i < pixmaps.size(); ++i)
        QVERIFY2(!pixmaps.at(i).isNull(), qPrintable(QString::number(i)));
    // The chapter and output kinds have no default file, so for them a picture proves that the
    // skin itself supplied one. The other kinds would also be filled by their fallback.
    const QList<QImage> images = {
        view.imgThumbVideoImage(), view.imgThumbAudioImage(), view.imgThumbMergeImage(),
        view.imgThumbTrimImage(), view.imgThumbTrimMergeImage(), view.imgThumbDVDImage(),
        view.imgThumbBDImage(), view.imgThumbCueImage(), view.imgThumbChapterImage(),
        view.imgThumbChapterImageSmall(), view.imgThumbOutput2DImage(),
        view.imgThumbOutput2DImageSmall(), view.imgThumbOutput3DImage(),
        view.imgThumbOutput3DImageSmall(), view.imgThumbOutputAudioImage(),
        view.imgThumbOutputAudioImageSmall()};
    for (int i = 0; i < images.size(); ++i)
        QVERIFY2(!images.at(i).isNull(), qPrintable(QString::number(i)));
    // Every card text loaded its pictures: a closing strip needs its border as well.
    for (const char* name : {"itemBgImage", "openItemBgTopImage", "openItemBgBottomImage",
                             "subItemBgImage", "firstSubItemBgImage", "itemBranchOpenImage",
                             "itemBranchCloseImage"}) {
        // The view keeps a text even if its pictures fail to load, so the files are looked up on
        // disk. An empty property splits into one empty part, which does not exist as a file and
        // fails too.
        const QStringList parts = view.property(name).toString().split(QLatin1Char('*'));
        for (const QString& part : parts)
            QVERIFY2(QFileInfo::exists(part), qPrintable(part));
    }
    // This is the bottom number of the closing strip's border, so it also shows that the skin's
    // border text was accepted.
    QCOMPARE(view.openItemBottomHeight(), 10);
}

namespace {

// What a property holds, for reading it back from the skin.
enum ValueKind { ImageSetValue, BorderValue, BackgroundValue, ThumbnailValue, ColourValue,
                 // Metrics have no case label in everyPropertyReachesTheSkin. They are handled by
                 // its default branch.
                 MetricValue };

// Gives a colour that differs by id in red and by part in green, so a value that lands in the
// wrong place is recognised. Id 2 with part 1 gives 54, 70, 90. Red stays within 255 up to id 30;
// id 31 would give 257, which is not a valid colour.
QColor partColour(int id, int part)
{
    return QColor(40 + 7 * id, 20 + 50 * part, 90);
}

} // namespace

void TstViewSkin::everyPropertyReachesTheSkin_data()
{
    using Skin = MvVideoViewSkin;
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    // For an image set: the parts it loads.
    QTest::addColumn<int>("parts");

    // An id is a value of the skin enum chosen by the kind, so neither column means anything
    // without the other. The parts column stays 0 for kinds that are not image sets.
    const auto add = [](const char* property, ValueKind kind, int id, int parts = 0) {
        QTest::newRow(property) << QByteArray(property) << int(kind) << id << parts;
    };
    add("viewBgImage", BackgroundValue, Skin::ViewBgImage);
    add("viewBgBrush", BackgroundValue, Skin::ViewBgBrush);
    // The cards get all four parts, so the optional inactive picture is checked as well.
    add("itemBgImage", ImageSetValue, Skin::ItemBg, 4);
    add("openItemBgTopImage", ImageSetValue, Skin::OpenItemBgTop, 4);
    add("openItemBgBottomImage", ImageSetValue, Skin::OpenItemBgBottom, 4);
    add("subItemBgImage", ImageSetValue, Skin::SubItemBg, 4);
    add("firstSubItemBgImage", ImageSetValue, Skin::FirstSubItemBg, 4);
    add("itemBgImageBorder", BorderValue, Skin::ItemBgBorder);
    add("openItemBgTopImageBorder", BorderValue, Skin::OpenItemBgTopBorder);
    add("openItemBgBottomImageBorder", BorderValue, Skin::OpenItemBgBottomBorder);
    add("subItemBgImageBorder", BorderValue, Skin::SubItemBgBorder);
    add("firstSubItemBgImageBorder", BorderValue, Skin::FirstSubItemBgBorder);
    // The branch pictures have to be given exactly three parts, as a fourth would make the set
    // refuse the text.
    add("itemBranchOpenImage", ImageSetValue, Skin::ItemBranchOpen, 3);
    add("itemBranchCloseImage", ImageSetValue, Skin::ItemBranchClose, 3);
    add("itemFontColor", ColourValue, Skin::ItemFont);
    add("itemFontColorH", ColourValue, Skin::ItemFontH);
    add("itemFontColorS", ColourValue, Skin::ItemFontS);
    add("itemFontColorI", ColourValue, Skin::ItemFontI);
    add("itemSeperatorLine", ImageSetValue, Skin::ItemSeperatorLine, 3);
    add("itemOffsetY", MetricValue, Skin::ItemOffsetY);
    add("subItemOffsetY", MetricValue, Skin::SubItemOffsetY);
    add("itemSeperatorMargin", MetricValue, Skin::ItemSeperatorMargin);
    add("subItemSeperatorMargin", MetricValue, Skin::SubItemSeperatorMargin);
    // The order has to follow the skin's thumbnail enum, because the id is computed from the
    // position: thumbChapterImage at position 8 is tested as ThumbVideo + 8. Moving a name here
    // would pair it with the wrong value.
    const char* const thumbnails[] = {
        "thumbVideoImage", "thumbAudioImage", "thumbMergeImage", "thumbTrimImage",
        "thumbTrimMergeImage", "thumbDVDImage", "thumbBDImage", "thumbCueImage",
        "thumbChapterImage", "thumbVideoImageSmall", "thumbAudioImageSmall",
        "thumbMergeImageSmall", "thumbTrimImageSmall", "thumbTrimMergeImageSmall",
        "thumbDVDImageSmall", "thumbBDImageSmall", "thumbCueImageSmall",
        "thumbChapterImageSmall", "thumbOutput2DImage", "thumbOutput2DImageSmall",
        "thumbOutput3DImage", "thumbOutput3DImageSmall", "thumbOutputAudioImage",
        "thumbOutputAudioImageSmall"};
    for (int id = 0; id < int(std::size(thumbnails)); ++id)
        add(thumbnails[id], ThumbnailValue, Skin::ThumbVideo + id);
    add("listItemPlayImage", ImageSetValue, Skin::ListItemPlay, 2);
    add("reportItemPlayImage", ImageSetValue, Skin::ReportItemPlay, 2);
    add("listItemPauseImage", ImageSetValue, Skin::ListItemPause, 2);
    add("reportItemPauseImage", ImageSetValue, Skin::ReportItemPause, 2);
    add("itemProfileSettingImage", ImageSetValue, Skin::ItemProfileSetting, 2);
    add("itemDeleteImage", ImageSetValue, Skin::ItemDelete, 2);
    add("itemMoveUpImage", ImageSetValue, Skin::ItemMoveUp, 3);
    add("itemMoveDownImage", ImageSetValue, Skin::ItemMoveDown, 3);
    add("itemCheckboxImage", ImageSetValue, Skin::ItemCheckbox, 3);
    add("reportItemFontColor", ColourValue, Skin::ReportItemFont);
    add("reportItemFontColorH", ColourValue, Skin::ReportItemFontH);
    add("reportItemFontColorS", ColourValue, Skin::ReportItemFontS);
    add("reportItemFontColorI", ColourValue, Skin::ReportItemFontI);
    add("profileFontColor", ColourValue, Skin::ProfileFont);
    add("profileFontColorI", ColourValue, Skin::ProfileFontI);
}

// A property set by name through the property system lands on the skin value that painting
// reads, and on no other.
void TstViewSkin::everyPropertyReachesTheSkin()
{
    using Skin = MvVideoViewSkin;
    QFETCH(QByteArray, property);
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(int, parts);

    MvVideoView view;
    // A reference into the view, not a copy, so the values written through the properties below
    // are visible in it.
    const Skin& skin = view.skin();
    const QString picture = m_skin.solid(QStringLiteral("value%1").arg(id),
                                         partColour(id, 0), QSize(4, 4));
    // Each branch stores here what it wrote, for the common read-back check after the switch.
    QVariant written;
    switch (kind) {
    case ImageSetValue: {
        QStringList paths;
        for (int part = 0; part < parts; ++part)
            paths << m_skin.solid(QStringLiteral("set%1-%2").arg(id).arg(part),
                                  partColour(id, part), QSize(4, 4));
        const QString text = paths.join(QLatin1Char('*'));
        written = text;
        QVERIFY(view.setProperty(property, text));
        QCOMPARE(skin.text(Skin::ImageSet(id)), text);
        for (int part = 0; part < parts; ++part)
            QCOMPARE(pixelOf(skin.image(Skin::ImageSet(id), part)), partColour(id, part).rgb());
        // The view is new, so a picture in another set can only come from the property just
        // written.
        for (int other = 0; other < Skin::ImageSetCount; ++other) {
            if (other != id)
                QVERIFY(skin.image(Skin::ImageSet(other)).isNull());
        }
        break;
    }
    case BorderValue: {
        written = QStringLiteral("1,2,3,4");
        QVERIFY(view.setProperty(property, written));
        // The sides are read by name in the order of the text. The four different numbers reveal
        // two sides that were swapped.
        const MvSkinBorder& border = skin.border(Skin::Border(id));
        QCOMPARE(QList<int>({border.top(), border.right(), border.bottom(), border.left()}),
                 QList<int>({1, 2, 3, 4}));
        // A border has no empty state, so the untouched ones are recognised by the text of an
        // unset border.
        for (int other = 0; other < Skin::BorderCount; ++other) {
            if (other != id)
                QCOMPARE(skin.text(Skin::Border(other)), QStringLiteral("0,-1,-1,0"));
        }
        break;
    }
    case BackgroundValue:
        written = picture;
        QVERIFY(view.setProperty(property, picture));
        QCOMPARE(skin.text(Skin::Background(id)), picture);
        QCOMPARE(pixelOf(skin.image(Skin::Background(id))), partColour(id, 0).rgb());
        // The two backgrounds have the ids 0 and 1, so 1 - id is the other one.
        QVERIFY(skin.image(Skin::Background(1 - id)).isNull());
        break;
    case ThumbnailValue:
        written = picture;
        QVERIFY(view.setProperty(property, picture));
        QCOMPARE(skin.path(Skin::Thumbnail(id)), picture);
        QCOMPARE(skin.image(Skin::Thumbnail(id)).pixel(0, 0), partColour(id, 0).rgb());
        // The paths are checked here and not the images, because several kinds show their default
        // file even when nothing was set.
        for (int other = 0; other < Skin::ThumbnailCount; ++other) {
            if (other != id)
                QVERIFY(skin.path(Skin::Thumbnail(other)).isEmpty());
        }
        break;
    case ColourValue:
        // Part 3 gives a green of 170, so the colour cannot be mistaken for the opaque black that
        // unset colours hold.
        written = partColour(id, 3);
        QVERIFY(view.setProperty(property, written));
        QCOMPARE(skin.colour(Skin::Colour(id)), partColour(id, 3));
        for (int other = 0; other < Skin::ColourCount; ++other) {
            if (other != id)
                QCOMPARE(skin.colour(Skin::Colour(other)), QColor(0, 0, 0, 255));
        }
        break;
    default:
        // Starting at 17 keeps the value away from 0, which is what an unset metric returns.
        written = 17 + id;
        QVERIFY(view.setProperty(property, written));
        QCOMPARE(skin.metric(Skin::Metric(id)), 17 + id);
        for (int other = 0; other < Skin::MetricCount; ++other) {
            if (other != id)
                QCOMPARE(skin.metric(Skin::Metric(other)), 0);
        }
        break;
    }
    // The value also has to come back through the property system, which catches a getter wired to
    // a different skin value than its setter.
    QCOMPARE(view.property(property), written);
}

void TstViewSkin::textColourFollowsState_data()
{
    QTest::addColumn<int>("state");
    // Index into the four colours set in the test: 0 normal, 1 hovered, 2 selected, 3 selected in
    // an inactive window.
    QTest::addColumn<int>("step");

    using S = QStyle;
    QTest::newRow("normal") << int(S::State_Enabled) << 0;
    QTest::newRow("hovered") << int(S::State_MouseOver) << 1;
    QTest::newRow("selected, active window") << int(S::State_Selected | S::State_Active) << 2;
    QTest::newRow("selected, inactive window") << int(S::State_Selected) << 3;
    // Selection wins over hovering, so this row expects the selected colour and not the hover one.
    QTest::newRow("selected and hovered") << int(S::State_Selected | S::State_MouseOver
                                                 | S::State_Active)
                                          << 2;
    // Whether the window is active matters for selected rows alone: without State_Active a hovered
    // row still gets the hover colour.
    QTest::newRow("hovered, inactive window") << int(S::State_MouseOver) << 1;
}

void TstViewSkin::textColourFollowsState()
{
    QFETCH(int, state);
    QFETCH(int, step);
    MvVideoView view;
    // The eight colours all differ, so a list colour returned for a report row, or the reverse, is
    // noticed as well as a wrong state.
    const QList<QColor> list = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    const QList<QColor> report = {Qt::cyan, Qt::magenta, Qt::gray, Qt::darkRed};
    view.setItemFontColor(list.at(0));
    view.setItemFontColorH(list.at(1));
    view.setItemFontColorS(list.at(2));
    view.setItemFontColorI(list.at(3));
    view.setReportItemFontColor(report.at(0));
    view.setReportItemFontColorH(report.at(1));
    view.setReportItemFontColorS(report.at(2));
    view.setReportItemFontColorI(report.at(3));
    // The data column holds an int, which is turned back into style flags here.
    const QStyle::State styleState(state);
    QCOMPARE(view.skin().listTextColour(styleState), list.at(step));
    QCOMPARE(view.skin().reportTextColour(styleState), report.at(step));
}

void TstViewSkin::rowPictureFollowsState_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("expected");

    // The expected column is the part number, in the same order as the text colours: normal,
    // hovered, selected, inactive.
    QTest::newRow("normal") << 4 << false << false << true << 0;
    QTest::newRow("hovered") << 4 << false << true << true << 1;
    QTest::newRow("selected") << 4 << true << false << true << 2;
    QTest::newRow("selected and hovered") << 4 << true << true << true << 2;
    QTest::newRow("selected, inactive window") << 4 << true << false << false << 3;
    // With three parts there is no part 3 to show, so an inactive window falls back to the
    // selected picture, part 2, instead of drawing nothing.
    QTest::newRow("inactive window, no inactive picture") << 3 << true << false << false << 2;
    // The inactive picture belongs to selected rows. A hovered row keeps part 1 even though the
    // set has a fourth part.
    QTest::newRow("hovered, inactive window") << 4 << false << true << false << 1;
}

void TstViewSkin::rowPictureFollowsState()
{
    QFETCH(int, parts);
    QFETCH(bool, selected);
    QFETCH(bool, hovered);
    QFETCH(bool, active);
    QFETCH(int, expected);
    QStringList paths;
    // With id 0 the parts differ in green alone: 20, 70, 120 and 170. The pixel compared at the
    // end therefore names the chosen part.
    for (int part = 0; part < parts; ++part)
        paths << m_skin.solid(QStringLiteral("row%1").arg(part), partColour(0, part), QSize(4, 4));
    // The choice of picture needs no view, so the skin is used on its own and the state is passed
    // as plain flags.
    MvVideoViewSkin skin;
    skin.setText(MvVideoViewSkin::SubItemBg, paths.join(QLatin1Char('*')));
    QCOMPARE(pixelOf(skin.rowImage(MvVideoViewSkin::SubItemBg, selected, hovered, active)),
             partColour(0, expected).rgb());
}

// Supplies a main function with an application object, which pixmaps and widgets need. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TstViewSkin)
#include "tst_view_skin.moc"
