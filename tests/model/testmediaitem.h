#ifndef TESTMEDIAITEM_H
#define TESTMEDIAITEM_H

#include "model/mvvideomodelitem.h"

#include <memory>

// Stands for a media item: a leaf row with an engine input record and a checkable name.
class TestMediaItem : public MvVideoModelItem
{
    Q_OBJECT

public:
    explicit TestMediaItem(MvVideoModel* model, const QString& name,
                           const QString& path = QString());
    ~TestMediaItem() override;

    CIInput* input() override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;

    // Stores the path as it is, scheme included.
    void setRecordPath(const QString& recordPath);

private:
    std::unique_ptr<CIInput> m_input;
};

#endif // TESTMEDIAITEM_H
