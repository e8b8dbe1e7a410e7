#ifndef MVSKINTHUMBNAIL_H
#define MVSKINTHUMBNAIL_H

#include "model/mvvideoeditorglobal.h"

#include <QImage>
#include <QString>

// A thumbnail skin property: a path and the picture read from it. Kinds with a default file
// fall back to it, read once, while no picture is loaded.
class MVVIDEOEDITOR_EXPORT MvSkinThumbnail
{
public:
    // defaultFile is relative to the product's resource folder, e.g. "/MvVideoEditor/video.png";
    // null for kinds without a default.
    explicit MvSkinThumbnail(const char* defaultFile = nullptr);

    QString path() const;
    void setPath(const QString& path);

    QImage image();

private:
    QString m_path;
    QImage m_image;
    const char* m_defaultFile;
};

#endif // MVSKINTHUMBNAIL_H
