#ifndef MVPROFILEMODELITEM_H
#define MVPROFILEMODELITEM_H

#include "profiles/mvprofilesglobal.h"

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QString>

// One row of the profile model: a group (kind 1) or a profile (kind 2). The id is unique within
// its model, fits in 16 bits, is never 0 and is the internal id of the row's QModelIndex.
class MVPROFILES_EXPORT MvProfileModelItem : public QObject
{
    Q_OBJECT

public:
    enum ItemKind { Kind_Group = 1, Kind_Profile = 2 };

    explicit MvProfileModelItem(QObject* parent = nullptr);
    ~MvProfileModelItem() override;

    virtual int itemType() const = 0;

    // Shipped names are source texts looked up in the "MvProfileModel" translation context on
    // every call, so a language switch shows at the next repaint; user names are shown as typed.
    QString name() const;
    QString sourceName() const;
    bool isNameTranslatable() const;
    void setName(const QString& name, bool translatable = false);

    // Generated badges: a rounded rectangle in the icon colour with the icon text on it.
    QIcon icon() const;
    QIcon iconLarge() const;
    QString iconText() const;
    void setIconText(const QString& text);
    QColor iconColor() const;
    void setIconColor(const QColor& color);

    quint16 id() const;
    MvProfileModelItem* parentGroup() const;

protected:
    MvProfileModelItem(const MvProfileModelItem& other, QObject* parent);

private:
    friend class MvProfileModel;
    friend class MvProfileGroupItem;

    void setId(quint16 id);
    void setParentGroup(MvProfileModelItem* group);
    void clearIcons();

    quint16 m_id = 0;
    QString m_name;
    bool m_nameTranslatable = false;
    QString m_iconText;
    QColor m_iconColor;
    MvProfileModelItem* m_parentGroup = nullptr;
    mutable QIcon m_icon;
    mutable QIcon m_iconLarge;
};

#endif // MVPROFILEMODELITEM_H
