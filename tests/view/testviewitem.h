/*
 * Declares a model row for tests that keeps its answers in its own fields instead of deriving them
 * from real media. Setters prepare the row, the overrides hand the fields to the model, and
 * outputBaseName() and profileChanges() let a test read back what an edit has done.
 */
#ifndef TESTVIEWITEM_H
#define TESTVIEWITEM_H

#include "model/mvvideomodelitemcontainer.h"

#include <QPersistentModelIndex>

#include <memory>

// A row whose every answer the test chooses: texts, check box, editable columns, an optional
// source and output record, the item kind.
class TestViewItem : public MvVideoModelItemContainer
{
    Q_OBJECT

public:
    explicit TestViewItem(MvVideoModel* model, const QString& name = QString());
    ~TestViewItem() override;

    void setSource(int width, int height, bool hasVideo = true);
    void setSource3D(int output3DType);
    void setOutput(int width, int height, bool audioOnly = false);
    void setKind(ItemType type);
    void setTexts(const QString& resolution, const QString& length, const QString& outputName,
                  const QString& trimmedLength);
    void setCheckable(bool checkable);
    void setProfileEditable(bool editable);
    void setOutputEditable(bool editable);

    QString outputBaseName() const;
    int profileChanges() const;

    ItemType itemType() const override;
    CIInput* input() override;
    COOutput* output(int n, bool checkedOnly) override;
    QModelIndex profileIndex() override;
    bool setProfileIndex(const QModelIndex& index, const MvProfileItem* profile, bool skipCheck,
                         bool hideMessage, QString& message) override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;

private:
    // Owned here and null until the matching setter runs, so input() and output() return null for
    // a row without a record. The pointers they hand out become invalid when the setter is called
    // again.
    std::unique_ptr<CIInput> m_input;
    std::unique_ptr<COOutput> m_output;
    ItemType m_kind = Type_MediaItem;
    QString m_resolution;
    QString m_length;
    QString m_outputBaseName;
    QString m_trimmedLength;
    // A new row can be checked but not edited; tests switch the editable columns on one by one.
    bool m_checkable = true;
    bool m_profileEditable = false;
    bool m_outputEditable = false;
    // Being persistent, it follows its row when rows move in the profile model and turns invalid
    // when that row is removed.
    QPersistentModelIndex m_profile;
    int m_profileChanges = 0;
};

#endif // TESTVIEWITEM_H
