/*
 * Keeps the data shared by the rows of the profile model: id, name, badge text and colour, and the
 * group a row belongs to. The two badges are painted on first request and kept; changing the text
 * or the colour drops both, so the next request paints them anew. Id and group can be set only by
 * the friend classes.
 */
#include "profiles/mvprofilemodelitem.h"

#include "profiles/mvprofileiconpainter.h"

#include <QCoreApplication>

MvProfileModelItem::MvProfileModelItem(QObject* parent)
    : QObject(parent)
{
}

// Takes over the id, name and badge settings only. The copy has no parent group until one is set,
// and its badges are painted again when asked for.
MvProfileModelItem::MvProfileModelItem(const MvProfileModelItem& other, QObject* parent)
    : QObject(parent)
    , m_id(other.m_id)
    , m_name(other.m_name)
    , m_nameTranslatable(other.m_nameTranslatable)
    , m_iconText(other.m_iconText)
    , m_iconColor(other.m_iconColor)
{
}

MvProfileModelItem::~MvProfileModelItem() = default;

QString MvProfileModelItem::name() const
{
    if (!m_nameTranslatable)
        return m_name;
    // The name itself is the lookup key; without a translation Qt returns it unchanged.
    return QCoreApplication::translate("MvProfileModel", m_name.toUtf8().constData());
}

QString MvProfileModelItem::sourceName() const
{
    return m_name;
}

bool MvProfileModelItem::isNameTranslatable() const
{
    return m_nameTranslatable;
}

void MvProfileModelItem::setName(const QString& name, bool translatable)
{
    m_name = name;
    m_nameTranslatable = translatable;
}

QIcon MvProfileModelItem::icon() const
{
    if (m_icon.isNull())
        m_icon = MvProfileIconPainter::smallIcon(m_iconText, m_iconColor);
    return m_icon;
}

QIcon MvProfileModelItem::iconLarge() const
{
    if (m_iconLarge.isNull())
        m_iconLarge = MvProfileIconPainter::largeIcon(m_iconText, m_iconColor);
    return m_iconLarge;
}

QString MvProfileModelItem::iconText() const
{
    return m_iconText;
}

void MvProfileModelItem::setIconText(const QString& text)
{
    m_iconText = text;
    clearIcons();
}

QColor MvProfileModelItem::iconColor() const
{
    return m_iconColor;
}

void MvProfileModelItem::setIconColor(const QColor& color)
{
    m_iconColor = color;
    clearIcons();
}

quint16 MvProfileModelItem::id() const
{
    return m_id;
}

MvProfileModelItem* MvProfileModelItem::parentGroup() const
{
    return m_parentGroup;
}

void MvProfileModelItem::setId(quint16 id)
{
    m_id = id;
}

void MvProfileModelItem::setParentGroup(MvProfileModelItem* group)
{
    m_parentGroup = group;
}

void MvProfileModelItem::clearIcons()
{
    m_icon = QIcon();
    m_iconLarge = QIcon();
}
