#ifndef MVOUTPUTNAMETEMPLATE_H
#define MVOUTPUTNAMETEMPLATE_H

#include "model/mvvideoeditorglobal.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// How output base names are made from what is known of a source: a pattern of plain text and
// fields in braces, "{name}", "{track:02}", "{artist} - {title}", "{width}x{height}". A number
// field takes a width after a colon ("{track:02}" pads with zeros to two digits); "{{" and "}}"
// are braces of the name itself. The default pattern "{name}" gives the names outputs always had.
class MVVIDEOEDITOR_EXPORT MvOutputNameTemplate
{
    Q_DECLARE_TR_FUNCTIONS(MvOutputNameTemplate)

public:
    // What one output's name may be made of; empty texts and zero numbers are unknown.
    struct Fields
    {
        QString name;    // the source's own name, as the output would be named without a pattern
        QString title;   // a CUE track's title, or the source's title tag
        QString artist;
        QString album;
        QString date;
        QString profile;
        int track = 0;
        int width = 0;
        int height = 0;
    };

    static QString defaultPattern();
    // The field names a pattern may hold, in the order they are offered.
    static QStringList fieldNames();
    // False with the reason when the pattern cannot be used: an unknown field, an unclosed
    // brace, a width on a text field.
    static bool check(const QString& pattern, QString* error);
    // The base name the pattern gives: the fields filled in, without the characters a file name
    // may not hold and without leading dots and spaces (a tag "..", or one that starts with
    // "../", names no folder and no hidden file). The default pattern, one that cannot be used,
    // or one that gives nothing, gives the source's name as it is made without a pattern.
    static QString expand(const QString& pattern, const Fields& fields);
    // Whether the pattern names {width} or {height}, which take a look at the sources.
    static bool needsFrameSize(const QString& pattern);
    // Whether the pattern names a field of the source's tags, which take a look at its file.
    static bool needsTags(const QString& pattern);

private:
    struct Piece;
    static bool parse(const QString& pattern, QList<Piece>* pieces, QString* error);
    static QString fieldText(const QString& field, const Fields& fields, int width);
    static QString safeText(const QString& text);
    static QString withoutLeadingDots(const QString& text);
    static bool namesAnyOf(const QString& pattern, const QStringList& fieldNames);
};

#endif // MVOUTPUTNAMETEMPLATE_H
