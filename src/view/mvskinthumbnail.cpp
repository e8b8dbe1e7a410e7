/*
 * Reads a thumbnail as soon as its path is set, and the default file only when image() finds no
 * picture.
 */
#include "view/mvskinthumbnail.h"

#include "view/mvskinimageloader.h"

#include "framework/joresourcemgr.h"

MvSkinThumbnail::MvSkinThumbnail(const char* defaultFile)
    : m_defaultFile(defaultFile)
{
}

QString MvSkinThumbnail::path() const
{
    return m_path;
}

void MvSkinThumbnail::setPath(const QString& path)
{
    m_path = path;
    m_image = MvSkinImageLoader::loadImage(path);
}

QImage MvSkinThumbnail::image()
{
    if (m_image.isNull() && m_defaultFile) {
        const QString root = JoResourceMgr::instance()->productResourceRoot();
        m_image = MvSkinImageLoader::loadImage(root + QLatin1String(m_defaultFile));
    }
    return m_image;
}
