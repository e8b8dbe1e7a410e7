#ifndef MVFILEINPUTFILTER_H
#define MVFILEINPUTFILTER_H

#include "profiles/mvprofilesglobal.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Which source files the converter offers to open: the containers and audio files the media
// engine reads, and CUE sheets.
class MVPROFILES_EXPORT MvFileInputFilter
{
    Q_DECLARE_TR_FUNCTIONS(MvFileInputFilter)

public:
    MvFileInputFilter();
    explicit MvFileInputFilter(const QStringList& extensions);

    // Case-insensitive, with or without the leading dot.
    bool isInputFileExtSupported(const QString& ext) const;
    bool isInputFileSupported(const QString& path) const;

    QStringList extensions() const;
    void setExtensions(const QStringList& extensions);

    // "Media files (*.mp4 ...);;All files (*)" for a file dialog.
    QString fileDialogFilter() const;

    static QStringList defaultExtensions();

private:
    static QString normalized(const QString& ext);

    QStringList m_extensions;
};

#endif // MVFILEINPUTFILTER_H
