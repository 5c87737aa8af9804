// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "ErrorBoxQuote.h"

#include "Ellipsis.h"

#include <QList>

namespace {

constexpr QChar kLeftToRightMark(0x200E);
constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);
constexpr QChar kZeroWidthSpace(0x200B);
// Marks drawn on one character; more stand on their own, so that a pasted
// heap of accents cannot hide both ends of the quote inside one character.
constexpr int kMostMarksOnACharacter = 8;

bool isLineBreak(char32_t c)
{
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028
        || c == 0x2029;
}

// Characters that draw nothing, or nothing but blank space, so that in the
// box they would pass for a plain space or for no character at all.
bool cannotBeSeen(char32_t c)
{
    if (c == U' ')
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    // Invisible marks (grapheme joiner, variation selectors), fillers that
    // are letters, and the blank Braille pattern.
    return c == 0x034F || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F)
        || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || c == 0x115F
        || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800;
}

bool combinesVisibly(char32_t c) { return QChar::isMark(c) && !cannotBeSeen(c); }

// One thing the box shows for a stretch of the quote: a character with the
// marks drawn on it, the code of a character that cannot be seen, or a line
// break (CR LF being one).
struct Piece {
    enum Kind { Text, Code, LineBreak };
    qsizetype length = 0; ///< in the quote, in UTF-16 units
    QString shown;
    Kind kind = Text;
    qsizetype seen = shown.size(); ///< characters the reader sees
};

// The code point starting at `i`; a lone surrogate stands for itself.
char32_t codePointAt(QStringView text, qsizetype i, qsizetype* units)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    }
    *units = 1;
    return text[i].unicode();
}

// The code point ending just before `end`.
char32_t codePointBefore(QStringView text, qsizetype end, qsizetype* units)
{
    if (text[end - 1].isLowSurrogate() && end >= 2 && text[end - 2].isHighSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(text[end - 2], text[end - 1]);
    }
    *units = 1;
    return text[end - 1].unicode();
}

Piece codePiece(char32_t c, qsizetype units)
{
    return {units, QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(), Piece::Code};
}

Piece lineBreakPiece(qsizetype units) { return {units, QStringLiteral("\n"), Piece::LineBreak}; }

// The piece a single code point makes when it is not a visible character.
bool specialPiece(char32_t c, qsizetype units, Piece* piece)
{
    if (isLineBreak(c)) {
        *piece = lineBreakPiece(units);
        return true;
    }
    if (cannotBeSeen(c)) {
        *piece = codePiece(c, units);
        return true;
    }
    return false;
}

Piece pieceAt(QStringView text, qsizetype i)
{
    qsizetype units = 0;
    const char32_t c = codePointAt(text, i, &units);
    if (c == U'\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
        return lineBreakPiece(2);
    Piece piece;
    if (specialPiece(c, units, &piece))
        return piece;
    qsizetype end = i + units;
    for (int marks = 0; marks < kMostMarksOnACharacter && end < text.size(); ++marks) {
        const char32_t mark = codePointAt(text, end, &units);
        if (!combinesVisibly(mark))
            break;
        end += units;
    }
    return {end - i, text.sliced(i, end - i).toString()};
}

Piece pieceBefore(QStringView text, qsizetype end)
{
    qsizetype units = 0;
    const char32_t c = codePointBefore(text, end, &units);
    if (c == U'\n' && end >= 2 && text[end - 2] == QLatin1Char('\r'))
        return lineBreakPiece(2);
    Piece piece;
    if (specialPiece(c, units, &piece))
        return piece;
    qsizetype begin = end - units;
    if (combinesVisibly(c)) {
        // Back over the marks to the character they are drawn on, if any.
        for (int marks = 1; begin > 0; ++marks) {
            const char32_t before = codePointBefore(text, begin, &units);
            if (combinesVisibly(before) && marks < kMostMarksOnACharacter) {
                begin -= units;
                continue;
            }
            if (!combinesVisibly(before) && !isLineBreak(before) && !cannotBeSeen(before))
                begin -= units;
            break;
        }
    }
    return {end - begin, text.sliced(begin, end - begin).toString()};
}

struct Budget {
    qsizetype characters;
    qsizetype lineBreaks;

    bool take(const Piece& piece)
    {
        const bool lineBreak = piece.kind == Piece::LineBreak;
        if (piece.seen > characters || (lineBreak && lineBreaks == 0))
            return false;
        characters -= piece.seen;
        lineBreaks -= lineBreak ? 1 : 0;
        return true;
    }
};

struct Taken {
    QList<Piece> pieces;
    qsizetype units = 0; ///< of the quote they stand for
};

Taken takeFromStart(QStringView text, Budget budget)
{
    Taken taken;
    while (taken.units < text.size()) {
        Piece piece = pieceAt(text, taken.units);
        if (!budget.take(piece))
            break;
        taken.units += piece.length;
        taken.pieces.append(std::move(piece));
    }
    return taken;
}

Taken takeFromEnd(QStringView text, Budget budget)
{
    Taken taken;
    while (taken.units < text.size()) {
        Piece piece = pieceBefore(text, text.size() - taken.units);
        if (!budget.take(piece))
            break;
        taken.units += piece.length;
        taken.pieces.prepend(std::move(piece));
    }
    return taken;
}

bool holdsRightToLeftText(const QList<Piece>& pieces)
{
    for (const Piece& piece : pieces) {
        if (piece.kind != Piece::Text)
            continue;
        for (const char32_t c : QStringView(piece.shown).toUcs4()) {
            const QChar::Direction direction = QChar::direction(c);
            if (direction == QChar::DirR || direction == QChar::DirAL)
                return true;
        }
    }
    return false;
}

// Opens the quote, or a line of it: an isolate in the direction of its own
// text. Text layouts that take a paragraph's direction from its first strong
// character without skipping isolates (QTextDocument's) find the mark first.
const QString kLineOpening = QString(kLeftToRightMark) + kFirstStrongIsolate;

// Joins the pieces, giving every run of more than kLongestUnbrokenRun
// characters without a space or line break a place to wrap; never inside a
// piece, so no code, pair or mark is torn apart.
//
// A quote holding right-to-left text is isolated from the sentence's
// direction, so that it cannot turn the sentence around: each of its lines
// on its own, since a line break starts a new paragraph, which ends every
// isolate, and each code in left-to-right order. A quote without is joined
// as it is: the isolates' marks cannot be seen, but they would go along
// with the box's text wherever it is copied to.
QString joinedBreakable(const QList<Piece>& pieces)
{
    const bool isolated = holdsRightToLeftText(pieces);
    QString joined = isolated ? kLineOpening : QString();
    qsizetype run = 0;
    for (const Piece& piece : pieces) {
        if (piece.kind == Piece::LineBreak || piece.shown == QLatin1String(" ")) {
            run = 0;
        } else {
            if (run > 0 && run + piece.seen > kLongestUnbrokenRun) {
                joined += kZeroWidthSpace;
                run = 0;
            }
            run += piece.seen;
        }
        if (isolated && piece.kind == Piece::Code)
            joined += kLeftToRightIsolate + piece.shown + kPopDirectionalIsolate;
        else if (isolated && piece.kind == Piece::LineBreak)
            joined += kPopDirectionalIsolate + piece.shown + kLineOpening;
        else
            joined += piece.shown;
    }
    return isolated ? joined + kPopDirectionalIsolate : joined;
}

QString shownQuote(QStringView quote)
{
    constexpr qsizetype kLineBreaks = kShownQuoteLines - 1;
    Taken whole = takeFromStart(quote, {kShownQuoteLength, kLineBreaks});
    if (whole.units == quote.size())
        return joinedBreakable(whole.pieces);
    // Both ends together stay within the limits, the ellipsis included.
    constexpr qsizetype kHeadLength = kShownQuoteLength / 2;
    Taken shortened = takeFromStart(quote, {kHeadLength, kLineBreaks / 2});
    Taken tail =
        takeFromEnd(quote, {kShownQuoteLength - kHeadLength - 1, kLineBreaks - kLineBreaks / 2});
    // Where the two ends were cut up differently (in a heap of marks), no
    // character is shown twice.
    while (!tail.pieces.isEmpty() && shortened.units + tail.units > quote.size())
        tail.units -= tail.pieces.takeFirst().length;
    shortened.pieces.append({0, QString(kEllipsis)});
    shortened.pieces.append(tail.pieces);
    return joinedBreakable(shortened.pieces);
}

} // namespace

QString withQuoteShown(const QString& message)
{
    const qsizetype open = message.indexOf(QLatin1Char('\''));
    const qsizetype close = message.lastIndexOf(QLatin1Char('\''));
    if (open < 0 || close == open)
        return message;
    const QStringView quoted = QStringView(message).sliced(open + 1, close - open - 1);
    return message.first(open + 1) + shownQuote(quoted) + message.sliced(close);
}
