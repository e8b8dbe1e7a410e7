/*
 * Converts the four edge widths to and from text: "3,5,7,9" sets top 3, right 5, bottom 7 and left
 * 9.
 */
#include "view/mvskinborder.h"

#include <QStringList>

QString MvSkinBorder::text() const
{
    return QStringLiteral("%1,%2,%3,%4").arg(m_top).arg(m_right).arg(m_bottom).arg(m_left);
}

void MvSkinBorder::setText(const QString& text)
{
    if (text.isEmpty())
        return;
    // Empty parts are kept, so "3,,7,9" still has four.
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return;
    m_top = parts.at(0).toInt(nullptr, 10);
    m_right = parts.at(1).toInt(nullptr, 10);
    m_bottom = parts.at(2).toInt(nullptr, 10);
    m_left = parts.at(3).toInt(nullptr, 10);
}
