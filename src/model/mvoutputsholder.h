#ifndef MVOUTPUTSHOLDER_H
#define MVOUTPUTSHOLDER_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvvideomodelitem.h"

class MvMediaOutputItem;
class MvMediaOutputItemContainer;

// The output container of an item that converts to its own outputs (a media, merged or trim
// item), and what such an item does the same way with it: while it holds a single output, the
// owner's row shows and edits that output's columns.
class MVVIDEOEDITOR_EXPORT MvOutputsHolder
{
public:
    // Makes the container, holding one output owned by owner.
    explicit MvOutputsHolder(MvVideoModelItem* owner);
    ~MvOutputsHolder();
    MvOutputsHolder(const MvOutputsHolder&) = delete;
    MvOutputsHolder& operator=(const MvOutputsHolder&) = delete;

    MvMediaOutputItemContainer* container() const;
    // The n-th output in row order, or null.
    MvMediaOutputItem* outputItem(int n) const;
    bool hasSingleOutput() const;
    // Two or more outputs, or a move taking one of two out and putting it back.
    bool isRowShown() const;

    int outputCount(bool checkedOnly) const;
    COOutput* output(int n, bool checkedOnly) const;

    QModelIndex profileIndex() const;
    // False without a single output, or when that output refuses the profile.
    bool setProfileIndex(const QModelIndex& index, const MvProfileItem* profile, bool skipCheck,
                         bool hideMessage, QString& message);
    // The owner's columns a new profile changes.
    void reportProfileChanged();
    // The single output's "Profile", "Status" and "Output Name"; nothing for other keys.
    QVariant data(const QString& key, int role) const;
    bool setData(const QString& key, const QVariant& value, int role);
    Qt::ItemFlags flags(const QString& key) const;
    bool checkOutputFileNameUsablity(MvVideoModelItem* asking, const QString& fileName) const;
    bool prepareConvert(const QString& outputDir, QWidget* parent);

    // A new output without profile or name. The second one brings the "Outputs" row in at
    // shownRow of the owner.
    MvMediaOutputItem* addOutputItem(int shownRow);

private:
    MvMediaOutputItem* newOutputItem() const;

    MvVideoModelItem* m_owner;
    MvMediaOutputItemContainer* m_container;
};

#endif // MVOUTPUTSHOLDER_H
