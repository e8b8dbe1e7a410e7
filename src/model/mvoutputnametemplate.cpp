/*
 * Turns a naming pattern into the base name of an output. One parser splits the pattern into
 * pieces of plain text and fields, and the check, the expansion and the two "needs" queries all go
 * through it, so they agree on which patterns are usable. Expansion fills the fields in, joins the
 * pieces and then cleans the joined name, falling back to the source's own name when nothing is
 * left. Nothing is kept between calls: the pattern is parsed anew each time.
 */
#include "model/mvoutputnametemplate.h"

#include "model/mvmediaoutputitem.h"

#include <QList>

#include <utility>

struct MvOutputNameTemplate::Piece
{
    QString text;  // plain text, or the field's name
    bool field = false;
    int width = 0; // for number fields: zero-padded to this many digits
};

namespace {

// parse() refuses a wider padding, so numberText() gets a width from 0 (none given) to this.
constexpr int kWidestPadding = 9;

bool isNumberField(const QString& field)
{
    return field == QLatin1String("track") || field == QLatin1String("width")
        || field == QLatin1String("height");
}

// An unknown number gives no text at all rather than "0". The width is a minimum: with width 2, 7
// becomes "07" and 123 stays "123".
QString numberText(int number, int width)
{
    if (number <= 0)
        return QString();
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

} // namespace

QString MvOutputNameTemplate::defaultPattern()
{
    return QStringLiteral("{name}");
}

QStringList MvOutputNameTemplate::fieldNames()
{
    return { QStringLiteral("name"),   QStringLiteral("title"),   QStringLiteral("track"),
             QStringLiteral("artist"), QStringLiteral("album"),   QStringLiteral("date"),
             QStringLiteral("profile"), QStringLiteral("width"),  QStringLiteral("height") };
}

bool MvOutputNameTemplate::check(const QString& pattern, QString* error)
{
    QList<Piece> pieces;
    QString reason;
    const bool usable = parse(pattern, &pieces, &reason);
    if (error)
        *error = reason;
    return usable;
}

// Unknown fields vanish but the plain text around them stays: "{track:02} - {title}" gives "03 -
// Intro" for track 3, and "- Intro" when the track is unknown.
QString MvOutputNameTemplate::expand(const QString& pattern, const Fields& fields)
{
    const QString plain = MvMediaOutputItem::strippedFileName(fields.name);
    QList<Piece> pieces;
    // The default pattern returns before any dots are removed, so a source name with leading dots
    // keeps them. "{ name }" means the same field but is a different string, and takes the longer
    // way below.
    if (pattern == defaultPattern() || !parse(pattern, &pieces, nullptr))
        return plain;
    QString name;
    for (const Piece& piece : std::as_const(pieces))
        name += piece.field ? fieldText(piece.text, fields, piece.width) : piece.text;
    // The whole name is cleaned once more because the pattern's plain text and the {name} field
    // arrive here as they were written.
    name = withoutLeadingDots(MvMediaOutputItem::strippedFileName(name));
    if (name.isEmpty())
        name = withoutLeadingDots(plain);
    // A source name made only of dots and spaces is empty by now; the plain name is then better
    // than none.
    return name.isEmpty() ? plain : name;
}

bool MvOutputNameTemplate::needsFrameSize(const QString& pattern)
{
    return namesAnyOf(pattern, { QStringLiteral("width"), QStringLiteral("height") });
}

bool MvOutputNameTemplate::needsTags(const QString& pattern)
{
    return namesAnyOf(pattern, { QStringLiteral("title"), QStringLiteral("artist"),
                                 QStringLiteral("album"), QStringLiteral("date"),
                                 QStringLiteral("track") });
}

// An unusable pattern names no field, which matches expand(): it ignores such a pattern, so
// nothing has to be looked up for it.
bool MvOutputNameTemplate::namesAnyOf(const QString& pattern, const QStringList& fieldNames)
{
    QList<Piece> pieces;
    if (!parse(pattern, &pieces, nullptr))
        return false;
    for (const Piece& piece : std::as_const(pieces)) {
        if (piece.field && fieldNames.contains(piece.text))
            return true;
    }
    return false;
}

// Both pointers may be null. On failure the list may already hold the pieces before the fault, so
// callers must go by the return value; on success the error text is left untouched.
bool MvOutputNameTemplate::parse(const QString& pattern, QList<Piece>* pieces, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QStringList known = fieldNames();
    Piece text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('}')) {
            // The brace that ends a field never gets here, since the loop jumps past it.
            // "{{{name}}}" therefore reads as a literal "{", the field, and a literal "}".
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('}')) {
                text.text += c;
                ++i;
                continue;
            }
            return fail(tr("A \"}\" closes no field (write \"}}\" for the brace itself)."));
        }
        if (c != QLatin1Char('{')) {
            text.text += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('{')) {
            text.text += c;
            ++i;
            continue;
        }
        // The field runs to the nearest closing brace, so an opening brace inside it becomes part
        // of the field name and is refused as unknown.
        const qsizetype close = pattern.indexOf(QLatin1Char('}'), i + 1);
        if (close < 0)
            return fail(tr("A \"{\" is not closed (write \"{{\" for the brace itself)."));
        const QString inside = pattern.mid(i + 1, close - i - 1);
        const qsizetype colon = inside.indexOf(QLatin1Char(':'));
        Piece field;
        field.field = true;
        // Case and surrounding spaces do not matter: "{ Track : 02 }" is the same as "{track:02}".
        field.text = (colon < 0 ? inside : inside.left(colon)).trimmed().toLower();
        if (!known.contains(field.text))
            return fail(tr("There is no field \"{%1}\"; the fields are %2.")
                            .arg(inside, QLatin1Char('{') + known.join(QLatin1String("}, {"))
                                             + QLatin1Char('}')));
        if (colon >= 0) {
            bool ok = false;
            const QString widthText = inside.mid(colon + 1).trimmed();
            field.width = widthText.toInt(&ok);
            // Tested before the number itself, so "{title:x}" is told that the field takes no
            // width, not that the width is wrong.
            if (!isNumberField(field.text))
                return fail(tr("Only {track}, {width} and {height} take a width, not \"{%1}\".")
                                .arg(inside));
            // An empty width, as in "{track:}", fails the conversion and is refused too.
            if (!ok || field.width < 1 || field.width > kWidestPadding)
                return fail(tr("\"{%1}\" needs a width from 1 to %2 after the colon, as in "
                               "{track:02}.")
                                .arg(inside)
                                .arg(kWidestPadding));
        }
        // Text collected so far goes in ahead of the field to keep the pattern's order. Adjacent
        // fields leave no empty piece between them.
        if (!text.text.isEmpty() && pieces)
            pieces->append(std::exchange(text, Piece()));
        if (pieces)
            pieces->append(field);
        text = Piece();
        i = close;
    }
    if (!text.text.isEmpty() && pieces)
        pieces->append(text);
    return true;
}

// Only the name is returned uncleaned; expand() strips the finished result. The other texts are
// cleaned one by one, so that a leading dot in a tag is dropped even in the middle of a name.
QString MvOutputNameTemplate::fieldText(const QString& field, const Fields& fields, int width)
{
    if (field == QLatin1String("name"))
        return fields.name;
    if (field == QLatin1String("title"))
        return safeText(fields.title);
    if (field == QLatin1String("artist"))
        return safeText(fields.artist);
    if (field == QLatin1String("album"))
        return safeText(fields.album);
    if (field == QLatin1String("date"))
        return safeText(fields.date);
    if (field == QLatin1String("profile"))
        return safeText(fields.profile);
    if (field == QLatin1String("track"))
        return numberText(fields.track, width);
    if (field == QLatin1String("width"))
        return numberText(fields.width, width);
    if (field == QLatin1String("height"))
        return numberText(fields.height, width);
    return QString();
}

// Tags come from outside: no control characters, no folder separators, and no leading dots.
QString MvOutputNameTemplate::safeText(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    // Control characters become spaces instead of disappearing, so words split by a line break
    // stay apart; simplified() then reduces each run of spaces to one.
    for (const QChar c : text)
        safe.append(c.category() == QChar::Other_Control ? QLatin1Char(' ') : c);
    return withoutLeadingDots(MvMediaOutputItem::strippedFileName(safe).simplified());
}

// Trailing spaces go too: a name that ends in one is hard to tell from one that does not.
QString MvOutputNameTemplate::withoutLeadingDots(const QString& text)
{
    qsizetype start = 0;
    // Dots and spaces are skipped in any mixture: ". .. Intro" gives "Intro". A text of nothing
    // else gives an empty string, which expand() takes as its cue to fall back.
    while (start < text.size() && (text.at(start) == QLatin1Char('.') || text.at(start).isSpace()))
        ++start;
    return text.mid(start).trimmed();
}
