#ifndef MVMEDIAOUTPUTITEMCONTAINER_H
#define MVMEDIAOUTPUTITEMCONTAINER_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvvideomodelitemcontainer.h"

// The outputs of one media item. Its row is shown only while it holds two or more outputs;
// with one, the media item's own row shows that output.
class MVVIDEOEDITOR_EXPORT MvMediaOutputItemContainer : public MvVideoModelItemContainer
{
    Q_OBJECT

public:
    explicit MvMediaOutputItemContainer(MvVideoModel* model, QObject* parent = nullptr);
    ~MvMediaOutputItemContainer() override;

    ItemType itemType() const override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;

    bool takeChildItem(MvVideoModelItem* item) override;
    int moveChildTop(MvVideoModelItem* item) override;
    int moveChildUp(MvVideoModelItem* item) override;
    int moveChildDown(MvVideoModelItem* item) override;
    int moveChildBottom(MvVideoModelItem* item) override;

    // True while a move takes an output out and puts it back: the row stays shown meanwhile.
    bool isMoving() const;

private:
    bool m_moving = false;
};

#endif // MVMEDIAOUTPUTITEMCONTAINER_H
