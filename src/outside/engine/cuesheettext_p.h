#ifndef CUESHEETTEXT_P_H
#define CUESHEETTEXT_P_H

#include <QByteArray>
#include <QString>

// Turns the bytes of a sheet into text the CUE parser reads safely. The parser keeps fixed
// buffers, reads keywords in capitals only, cannot end a quoted text at a line's end and fails
// the whole sheet (leaking it) on some structures; so the sheet is rewritten line by line into
// the few statements the reader uses (FILE, TRACK, INDEX, TITLE, PERFORMER), each in its
// canonical form, and every line that does not make sense on its own is dropped.
namespace CueSheetText {

// The sheet's text: a UTF-8 or UTF-16 byte-order mark decides; otherwise UTF-8 when the bytes
// are valid UTF-8, else Latin-1.
QString decode(const QByteArray& bytes);

// UTF-8 text for the parser, every line ended by "\n"; empty when no track remains.
QByteArray normalize(const QString& text);

// The value of a "REM NAME value" line before the first track (name in any case, value
// quoted or not), as the parser does not read the comments a sheet's writer puts its date and
// genre in; empty when the sheet has none.
QString headerRemark(const QString& text, const QString& name);

// The longest quoted value passed on, in UTF-8 bytes (the parser's buffer is 1024 bytes).
constexpr int kMaxValueBytes = 960;
// The parser keeps at most 99 tracks and leaks what comes beyond.
constexpr int kMaxTracks = 99;

} // namespace CueSheetText

#endif // CUESHEETTEXT_P_H
