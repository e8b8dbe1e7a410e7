#include "model/mvwatermarkhelper.h"

#include "framework/josettings.h"
#include "engine/mediarecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

MvWatermarkHelper::MvWatermarkHelper()
    : font(QStringLiteral("Arial"), 48, QFont::Bold)
    , color(255, 255, 255, 255)
{
}

bool MvWatermarkHelper::prepareTextImageFile()
{
    if (!textImageFile.isEmpty())
        return true;
    const QString folder = JoSettings::instance()->outputTempDir();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    QTemporaryFile file(folder + QStringLiteral("/XXXXXX.png"));
    file.setAutoRemove(false);
    if (!file.open())
        return false;
    textImageFile = file.fileName();
    return true;
}

// The name is dropped with the file: the temporary folder may hand the same name to another
// helper later, whose file this one must never delete.
void MvWatermarkHelper::removeTextImageFile()
{
    if (textImageFile.isEmpty())
        return;
    QFile::remove(textImageFile);
    textImageFile.clear();
}

bool MvWatermarkHelper::copyTextImageFrom(const MvWatermarkHelper& other)
{
    if (other.textImageFile.isEmpty() || !QFile::exists(other.textImageFile))
        return false;
    // Both may name one file (an editor working straight on an item's file): deleting "ours"
    // would then delete the source.
    if (!textImageFile.isEmpty() && QFileInfo(textImageFile) == QFileInfo(other.textImageFile))
        return true;
    if (!prepareTextImageFile())
        return false;
    QFile::remove(textImageFile);
    return QFile::copy(other.textImageFile, textImageFile);
}

void MvWatermarkHelper::selectEngineFile(AVWaterMark& waterMark)
{
    waterMark.file = nullptr;
    if (!enabled)
        return;
    QString chosen;
    if (textMode) {
        if (!text.isEmpty() && !textImageFile.isEmpty() && !textImageFailed)
            chosen = textImageFile;
    } else {
        chosen = pictureFile;
    }
    if (chosen.isEmpty())
        return;
    const QByteArray bytes = chosen.toUtf8();
    if (bytes != fileBytes)
        fileBytes = bytes;
    waterMark.file = fileBytes.constData();
}
