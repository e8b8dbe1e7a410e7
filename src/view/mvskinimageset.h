#ifndef MVSKINIMAGESET_H
#define MVSKINIMAGESET_H

#include "model/mvvideoeditorglobal.h"

#include "view/mvskinimageloader.h"

#include <QPixmap>
#include <QString>
#include <QVector>

// One skin image property: paths joined by "*", one picture per part (normal, then the state
// variants). A text with too few parts (or, for an exact set, another count) loads nothing and
// leaves the pictures loaded before.
class MVVIDEOEDITOR_EXPORT MvSkinImageSet
{
public:
    enum CountRule { AtLeast, Exactly };

    // minParts: the parts a text needs before anything loads; loadedParts: how many of its parts
    // are loaded at most.
    MvSkinImageSet(int minParts, int loadedParts, CountRule rule = AtLeast,
                   MvSkinImageLoader::Scale scale = MvSkinImageLoader::NaturalSize);

    QString text() const;
    void setText(const QString& text);

    // A null pixmap for a part that never loaded.
    QPixmap image(int part) const;

private:
    QString m_text;
    QVector<QPixmap> m_images;
    int m_minParts;
    CountRule m_rule;
    MvSkinImageLoader::Scale m_scale;
};

#endif // MVSKINIMAGESET_H
