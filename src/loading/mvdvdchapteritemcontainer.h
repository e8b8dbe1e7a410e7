#ifndef MVDVDCHAPTERITEMCONTAINER_H
#define MVDVDCHAPTERITEMCONTAINER_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvvideomodelitemcontainer.h"

// The "Chapters" row of a DVD title: it only groups the title's chapters.
class MVVIDEOEDITOR_EXPORT MvDVDChapterItemContainer : public MvVideoModelItemContainer
{
    Q_OBJECT

public:
    explicit MvDVDChapterItemContainer(MvVideoModel* model, QObject* parent = nullptr);
    ~MvDVDChapterItemContainer() override;

    ItemType itemType() const override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;
    bool isContainDVDItem() override;
};

#endif // MVDVDCHAPTERITEMCONTAINER_H
