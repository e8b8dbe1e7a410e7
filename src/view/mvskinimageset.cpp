/*
 * Splits a "*"-joined text into paths and loads a fixed number of picture slots from them.
 */
#include "view/mvskinimageset.h"

#include <QStringList>

MvSkinImageSet::MvSkinImageSet(int minParts, int loadedParts, CountRule rule,
                               MvSkinImageLoader::Scale scale)
    : m_images(loadedParts)
    , m_minParts(minParts)
    , m_rule(rule)
    , m_scale(scale)
{
}

QString MvSkinImageSet::text() const
{
    return m_text;
}

void MvSkinImageSet::setText(const QString& text)
{
    // Stored before the count is checked, so text() returns even a text that loaded nothing.
    m_text = text;
    const QStringList parts = text.split(QLatin1Char('*'), Qt::KeepEmptyParts);
    const int count = int(parts.size());
    const bool accepted = m_rule == Exactly ? count == m_minParts : count >= m_minParts;
    if (!accepted)
        return;
    // With minParts 3 and loadedParts 4, "a*b*c*d*e" loads a to d and ignores e.
    const int loaded = qMin(count, int(m_images.size()));
    for (int part = 0; part < loaded; ++part)
        m_images[part] = MvSkinImageLoader::loadPixmap(parts.at(part), m_scale);
}

QPixmap MvSkinImageSet::image(int part) const
{
    return m_images.value(part);
}
