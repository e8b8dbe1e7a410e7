/*
 * Builds the small task tree that the view tests share, with a model, a view and seven rows
 * covering output, audio and nested disc items. The rows are filled and linked first, then the
 * view gets its fixed geometry and the model, and last the first row is expanded. Tests call
 * show() when they need real geometry or mouse input, and use index() to get from a row to its
 * cell.
 */
#include "testviewtree.h"

#include "model/mvvideomodelitemcontainer.h"

#include <QTest>

namespace {

QImage picture(const QColor& colour)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Gives the row fixed texts, with its own name as output name. Records, thumbnail and editable
// columns are left to the caller.
TestViewItem* makeItem(MvVideoModel* model, const QString& name,
                       MvVideoModelItem::ItemType kind = MvVideoModelItem::Type_MediaItem)
{
    auto* item = new TestViewItem(model, name);
    item->setKind(kind);
    item->setTexts(QStringLiteral("320*240"), QStringLiteral("00:00:02"), name,
                   QStringLiteral("00:00:02"));
    return item;
}

} // namespace

TestViewTree::TestViewTree()
    : view(std::make_unique<TestVideoView>())
{
    clip = makeItem(&model, QStringLiteral("clip"));
    clip->setSource(320, 240);
    clip->setOutput(320, 240);
    clip->setThumbnail(picture(Qt::darkGreen));
    clip->setProfileEditable(true);
    clip->setOutputEditable(true);
    out1 = makeItem(&model, QStringLiteral("out1"), MvVideoModelItem::Type_MediaOutput);
    out1->setOutput(640, 360);
    out1->setProfileEditable(true);
    out1->setOutputEditable(true);
    out2 = makeItem(&model, QStringLiteral("out2"), MvVideoModelItem::Type_MediaOutput);
    // An audio-only output has no picture, hence the size 0 x 0.
    out2->setOutput(0, 0, true);
    out2->setProfileEditable(true);
    clip->insertChildItem(out1, -1);
    clip->insertChildItem(out2, -1);

    solo = makeItem(&model, QStringLiteral("solo"));
    solo->setSource(640, 480);
    solo->setOutput(640, 480);
    solo->setThumbnail(picture(Qt::darkBlue));
    solo->setProfileEditable(true);

    group = makeItem(&model, QStringLiteral("group"), MvVideoModelItem::Type_DVDItem);
    sub = makeItem(&model, QStringLiteral("sub"), MvVideoModelItem::Type_DVDTitle);
    leaf = makeItem(&model, QStringLiteral("leaf"), MvVideoModelItem::Type_DVDChapter);
    sub->insertChildItem(leaf, -1);
    group->insertChildItem(sub, -1);

    model.rootItem()->insertChildItems({clip, solo, group}, -1);

    view->setFrameShape(QFrame::NoFrame);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setIndentation(20);
    // The third number is the height of the strip that closes an open group. It makes the group's
    // last visible row taller: 58 + 10 = 68 at zoom 1.
    view->setOpenItemBgBottomImageBorder(QStringLiteral("0,0,%1,0").arg(kBottomHeight));
    view->resize(kWidth, 600);
    view->setModel(&model);
    model.setMvVideoView(view.get());
    // Expanding needs an index of the model the view already shows, so it comes after setModel().
    view->expand(index(clip));
}

// Deletes the view while the model it refers to still exists.
TestViewTree::~TestViewTree()
{
    view.reset();
}

// A failed QVERIFY leaves only this function; the calling test goes on, with the failure recorded.
// The final call completes any pending layout, so row positions can be read at once.
void TestViewTree::show()
{
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    view->executeDelayedItemsLayout();
}

// Without a key the index is that of column 0, which stands for the whole row in the tests.
QModelIndex TestViewTree::index(TestViewItem* item, const char* key) const
{
    return model.itemIndex(item, key ? model.keyColumn(key) : 0);
}

int TestViewTree::column(const char* key) const
{
    return model.keyColumn(key);
}
