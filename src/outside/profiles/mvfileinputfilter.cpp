/*
 * Decides by file name extension alone which files count as media input, without opening them.
 * setExtensions() brings the list into one form, trimmed, lower case and without a leading dot,
 * and queries pass through the same normalized(), so a lookup is a plain string comparison. The
 * list keeps the order it was given, which is also the order of the patterns in the file dialog.
 */
#include "profiles/mvfileinputfilter.h"

#include <QFileInfo>

MvFileInputFilter::MvFileInputFilter()
    : MvFileInputFilter(defaultExtensions())
{
}

MvFileInputFilter::MvFileInputFilter(const QStringList& extensions)
{
    setExtensions(extensions);
}

QStringList MvFileInputFilter::defaultExtensions()
{
    return {
        // video containers
        QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("mov"), QStringLiteral("qt"),
        QStringLiteral("mkv"), QStringLiteral("mk3d"), QStringLiteral("webm"), QStringLiteral("avi"),
        QStringLiteral("divx"), QStringLiteral("wmv"), QStringLiteral("asf"), QStringLiteral("flv"),
        QStringLiteral("f4v"), QStringLiteral("mpg"), QStringLiteral("mpeg"), QStringLiteral("mpe"),
        QStringLiteral("m1v"), QStringLiteral("m2v"), QStringLiteral("vob"), QStringLiteral("ts"),
        QStringLiteral("m2t"), QStringLiteral("m2ts"), QStringLiteral("mts"), QStringLiteral("tp"),
        QStringLiteral("trp"), QStringLiteral("mod"), QStringLiteral("tod"), QStringLiteral("3gp"),
        QStringLiteral("3g2"), QStringLiteral("ogv"), QStringLiteral("ogm"), QStringLiteral("rm"),
        QStringLiteral("rmvb"), QStringLiteral("mxf"), QStringLiteral("dv"), QStringLiteral("nut"),
        QStringLiteral("wtv"),
        // audio
        QStringLiteral("mp3"), QStringLiteral("mp2"), QStringLiteral("m4a"), QStringLiteral("m4b"),
        QStringLiteral("aac"), QStringLiteral("flac"), QStringLiteral("wav"), QStringLiteral("wma"),
        QStringLiteral("ac3"), QStringLiteral("eac3"), QStringLiteral("dts"), QStringLiteral("opus"),
        QStringLiteral("ogg"), QStringLiteral("oga"), QStringLiteral("mka"), QStringLiteral("aif"),
        QStringLiteral("aiff"), QStringLiteral("au"), QStringLiteral("amr"), QStringLiteral("ape"),
        QStringLiteral("wv"), QStringLiteral("caf"),
        // CUE sheets
        QStringLiteral("cue"),
    };
}

// Removes one leading dot only: " .MP4 " becomes "mp4", while "..mp4" keeps a dot and is then
// refused by setExtensions().
QString MvFileInputFilter::normalized(const QString& ext)
{
    QString text = ext.trimmed().toLower();
    if (text.startsWith(QLatin1Char('.')))
        text.remove(0, 1);
    return text;
}

bool MvFileInputFilter::isInputFileExtSupported(const QString& ext) const
{
    const QString text = normalized(ext);
    return !text.isEmpty() && m_extensions.contains(text);
}

bool MvFileInputFilter::isInputFileSupported(const QString& path) const
{
    // suffix() gives the text after the last dot, so "film.part1.MKV" is tested as "MKV"; a name
    // without a dot gives an empty text, which is not supported.
    return isInputFileExtSupported(QFileInfo(path).suffix());
}

QStringList MvFileInputFilter::extensions() const
{
    return m_extensions;
}

void MvFileInputFilter::setExtensions(const QStringList& extensions)
{
    m_extensions.clear();
    for (const QString& ext : extensions) {
        const QString text = normalized(ext);
        // An entry with an inner dot could never equal a suffix() and is dropped, as are blanks
        // and repeats: "MP4", ".mp4", "" and "tar.gz" leave just "mp4".
        if (!text.isEmpty() && !text.contains(QLatin1Char('.')) && !m_extensions.contains(text))
            m_extensions.append(text);
    }
}

QString MvFileInputFilter::fileDialogFilter() const
{
    QStringList patterns;
    for (const QString& ext : m_extensions)
        patterns.append(QStringLiteral("*.") + ext);
    // QFileDialog expects two semicolons between filters and spaces between the patterns inside
    // one.
    return tr("Media files (%1)").arg(patterns.join(QLatin1Char(' '))) + QStringLiteral(";;")
        + tr("All files (*)");
}
