#include "engine/cuesheettext_p.h"

#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

namespace CueSheetText {

namespace {

QString withoutControlCharacters(QString text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : std::as_const(text)) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')
            || c.unicode() >= 0x20)
            out.append(c);
        else
            out.append(QLatin1Char(' '));
    }
    return out;
}

// A number of at most maxDigits decimal digits, else -1.
int smallNumber(const QString& word, int maxDigits)
{
    if (word.isEmpty() || word.size() > maxDigits)
        return -1;
    for (const QChar c : word) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    return word.toInt();
}

// "mm:ss:ff" (minutes may exceed 99 in long files) or a plain frame count; -1 when malformed.
long frameTime(const QString& word)
{
    const QStringList parts = word.split(QLatin1Char(':'));
    if (parts.size() == 1) {
        const int frames = smallNumber(parts[0], 9);
        return frames;
    }
    if (parts.size() != 3)
        return -1;
    const int m = smallNumber(parts[0], 5);
    const int s = smallNumber(parts[1], 2);
    const int f = smallNumber(parts[2], 2);
    if (m < 0 || s < 0 || s > 59 || f < 0 || f > 74)
        return -1;
    return (long(m) * 60 + s) * 75 + f;
}

QString msf(long frames)
{
    const long f = frames % 75;
    const long s = (frames / 75) % 60;
    const long m = frames / 75 / 60;
    return QStringLiteral("%1:%2:%3")
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'))
        .arg(f, 2, 10, QLatin1Char('0'));
}

// The value after a keyword: a text in double or single quotes (closed by the line's end
// when the closing quote is missing), or the rest of the line.
QString takeValue(const QString& text)
{
    const QString trimmed = text.trimmed();
    QString value;
    if (!trimmed.isEmpty()
        && (trimmed.front() == QLatin1Char('"') || trimmed.front() == QLatin1Char('\''))) {
        const qsizetype close = trimmed.indexOf(trimmed.front(), 1);
        if (close < 0) {
            value = trimmed.mid(1);
        } else {
            value = trimmed.mid(1, close - 1);
        }
    } else {
        value = trimmed;
    }
    return value;
}

// A value the parser can take inside double quotes: no double quote, bounded in length.
QString quotable(QString value)
{
    value.replace(QLatin1Char('"'), QLatin1Char('\''));
    value = value.trimmed();
    // Every character takes at least one byte.
    value.truncate(kMaxValueBytes);
    while (value.toUtf8().size() > kMaxValueBytes)
        value.chop(qMax<qsizetype>(1, (value.toUtf8().size() - kMaxValueBytes) / 4));
    // A cut between the halves of a surrogate pair would leave half a character.
    if (!value.isEmpty() && value.back().isHighSurrogate())
        value.chop(1);
    // The parser reads a backslash before the closing quote as an escaped quote and would run
    // on into the following lines.
    while (value.endsWith(QLatin1Char('\\')))
        value.chop(1);
    return value;
}

const QRegularExpression& whitespace()
{
    static const QRegularExpression expression(QStringLiteral("\\s"));
    return expression;
}

QStringList wordsOf(const QString& line)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    return line.split(spaces, Qt::SkipEmptyParts);
}

QString quoted(const QString& value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString fileLine(const QString& arguments)
{
    QString name = takeValue(arguments);
    const QString trimmed = arguments.trimmed();
    if (!trimmed.isEmpty() && trimmed.front() != QLatin1Char('"')
        && trimmed.front() != QLatin1Char('\'')) {
        // Unquoted: the last word is the file type when there are two or more.
        const qsizetype space = trimmed.lastIndexOf(whitespace());
        name = space > 0 ? trimmed.left(space) : trimmed;
    }
    name = quotable(name);
    if (name.isEmpty())
        return QString();
    // The type does not matter to the reader; the parser knows only a few.
    return QStringLiteral("FILE %1 WAVE").arg(quoted(name));
}

QString trackLine(const QStringList& words, int number)
{
    static const QStringList modes = {
        QStringLiteral("AUDIO"),      QStringLiteral("MODE1/2048"), QStringLiteral("MODE1/2352"),
        QStringLiteral("MODE2/2336"), QStringLiteral("MODE2/2048"), QStringLiteral("MODE2/2342"),
        QStringLiteral("MODE2/2332"), QStringLiteral("MODE2/2352")
    };
    QString mode = words.size() > 2 ? words[2].toUpper() : QString();
    if (!modes.contains(mode))
        mode = modes.first();
    return QStringLiteral("TRACK %1 %2").arg(number, 2, 10, QLatin1Char('0')).arg(mode);
}

QString indexLine(const QStringList& words)
{
    if (words.size() < 3)
        return QString();
    const int number = smallNumber(words[1], 2);
    const long frames = frameTime(words[2]);
    if (number < 0 || frames < 0)
        return QString();
    return QStringLiteral("INDEX %1 %2").arg(number, 2, 10, QLatin1Char('0')).arg(msf(frames));
}

} // namespace

QString decode(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                             : QStringConverter::Utf16BE);
        text = decoder(bytes.mid(2));
    } else {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = utf8(bytes);
        if (utf8.hasError())
            text = QString::fromLatin1(bytes);
    }
    return withoutControlCharacters(text);
}

QByteArray normalize(const QString& text)
{
    // Each track with the statements that follow it; a track needs at least one (the parser
    // fails the whole sheet on a track without).
    QStringList header;
    QList<QStringList> tracks;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype space = line.indexOf(whitespace());
        const QString keyword = (space < 0 ? line : line.left(space)).toUpper();
        const QString arguments = space < 0 ? QString() : line.mid(space + 1);
        QString out;
        if (keyword == QLatin1String("FILE")) {
            out = fileLine(arguments);
        } else if (keyword == QLatin1String("TRACK")) {
            if (tracks.size() == kMaxTracks)
                break;
            tracks.append(QStringList{ trackLine(wordsOf(line), int(tracks.size()) + 1) });
            continue;
        } else if (keyword == QLatin1String("INDEX")) {
            out = indexLine(wordsOf(line));
            // An index before any track belongs to nothing.
            if (tracks.isEmpty())
                out.clear();
        } else if (keyword == QLatin1String("TITLE") || keyword == QLatin1String("PERFORMER")) {
            const QString value = quotable(takeValue(arguments));
            if (!value.isEmpty())
                out = keyword + QLatin1Char(' ') + quoted(value);
        }
        if (out.isEmpty())
            continue;
        if (tracks.isEmpty())
            header.append(out);
        else
            tracks.last().append(out);
    }

    QStringList kept = header;
    int number = 0;
    for (QStringList& track : tracks) {
        if (track.size() < 2)
            continue;
        track[0] = trackLine(track[0].split(QLatin1Char(' ')), ++number);
        kept += track;
    }
    if (number == 0)
        return QByteArray();
    return (kept.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QString headerRemark(const QString& text, const QString& name)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    for (const QString& raw : text.split(lineEnd)) {
        const QStringList words = wordsOf(raw.trimmed());
        if (words.isEmpty())
            continue;
        if (words.first().compare(QLatin1String("TRACK"), Qt::CaseInsensitive) == 0)
            break;
        if (words.size() < 3 || words.first().compare(QLatin1String("REM"), Qt::CaseInsensitive) != 0
            || words.at(1).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString line = raw.trimmed();
        // The value is what follows the two words, quoted or not.
        const qsizetype at = line.indexOf(words.at(1), 3, Qt::CaseInsensitive) + words.at(1).size();
        return quotable(takeValue(line.mid(at)));
    }
    return QString();
}

} // namespace CueSheetText
