#ifndef MVBDITEM_H
#define MVBDITEM_H

#include "model/mvvideoeditorglobal.h"

#include "loading/mvdiscitem.h"

// A loaded Blu-ray disc or folder at the top level of the task list; its children are the
// media items of its playlists (playlist mode) or of its stream files (file mode).
class MVVIDEOEDITOR_EXPORT MvBDItem : public MvDiscItem
{
    Q_OBJECT

public:
    explicit MvBDItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvBDItem() override;

    ItemType itemType() const override;
    bool isContainBDItem() override;
};

#endif // MVBDITEM_H
