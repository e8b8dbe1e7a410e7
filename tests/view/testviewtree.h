#ifndef TESTVIEWTREE_H
#define TESTVIEWTREE_H

#include "model/mvvideomodel.h"
#include "testvideoview.h"
#include "testviewitem.h"

#include <QPersistentModelIndex>

#include <memory>

// A small task list shown in a view of 900 x 600 viewport pixels:
//   clip (source, thumbnail) > out1 (output), out2 (audio output)   expanded
//   solo (source, thumbnail)
//   group > sub > leaf                                               collapsed
class TestViewTree
{
public:
    TestViewTree();
    ~TestViewTree();

    void show();
    QModelIndex index(TestViewItem* item, const char* key = nullptr) const;
    int column(const char* key) const;

    MvVideoModel model;
    std::unique_ptr<TestVideoView> view;
    TestViewItem* clip;
    TestViewItem* out1;
    TestViewItem* out2;
    TestViewItem* solo;
    TestViewItem* group;
    TestViewItem* sub;
    TestViewItem* leaf;

    static constexpr int kWidth = 900;
    static constexpr int kBottomHeight = 10;
};

#endif // TESTVIEWTREE_H
