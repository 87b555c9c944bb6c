/*
 * Converts between record bytes and what the pages show: titles in fixed 12-byte fields, numbers
 * split over two 7-bit bytes, and the row texts of the tempo, channel and volume lists. Titles
 * pass the same character check when stored and when read, so a byte outside 32-125 shows as a
 * blank even if it came from elsewhere. Each list is built on its first call and then shared by
 * reference.
 */
#include "core/record_values.h"

#include <algorithm>

namespace values {

namespace {
bool printable(int code) { return code >= 32 && code <= 125; }

// The bounds test comes first, so a high surrogate at the very end is not paired with a unit past
// the text; a lone surrogate counts as one character.
bool pairAt(QStringView text, qsizetype i)
{
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
}
} // namespace

qsizetype titleCharacters(QStringView text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); i += pairAt(text, i) ? 2 : 1)
        ++n;
    return n;
}

void storeTitle(Byte* area, const QString& text)
{
    Byte chars[kTitleBytes];
    int n = 0;
    // Stepping over whole pairs keeps this count equal to titleCharacters; characters after the
    // twelfth are dropped.
    for (qsizetype i = 0; i < text.size() && n < kTitleBytes; i += pairAt(text, i) ? 2 : 1) {
        // A pair's code point is past 125, so its high surrogate gives the blank.
        const int code = text.at(i).unicode();
        chars[n++] = static_cast<Byte>(printable(code) ? code : 32);
    }
    // "ABC" gives n = 3 and lead = 9: nine blanks, then the three letters. An empty text leaves
    // twelve blanks.
    const int lead = kTitleBytes - n;
    std::fill(area, area + lead, Byte{32});
    std::copy(chars, chars + n, area + lead);
}

void writeTitleRow(const Byte* area, QChar* out)
{
    for (int i = 0; i < kTitleBytes; ++i)
        out[i] = QChar(printable(area[i]) ? area[i] : 32);
}

QString titleRowText(const Byte* area)
{
    QString row(kTitleBytes, QChar(' '));
    writeTitleRow(area, row.data());
    return row;
}

QString titleText(const Byte* area) { return titleRowText(area).trimmed(); }

void storeTwoByte(Byte* two, int value)
{
    // 16383 is 127 x 128 + 127, the most two 7-bit bytes hold; 300 is stored as 2 and 44.
    value = std::clamp(value, 0, 16383);
    two[0] = static_cast<Byte>(value / 128);
    two[1] = static_cast<Byte>(value % 128);
}

const QStringList& bpmRows()
{
    static const QStringList rows = [] {
        QStringList all{QStringLiteral("    GLB")};
        for (int bpm = 40; bpm <= 209; ++bpm)
            all << QStringLiteral("    %1").arg(bpm, 3, 10, QChar('0'));
        return all;
    }();
    return rows;
}

int bpmRowOfValue(int value)
{
    // 120 gives row 81; 210 gives 171, one past the last row, and so -1.
    const int row = value - kBpmGlobal;
    return row >= 0 && row < kBpmRows ? row : -1;
}

const QStringList& channelRows()
{
    static const QStringList rows = [] {
        QStringList all;
        for (int channel = 1; channel <= 16; ++channel)
            all << QStringLiteral(" %1").arg(channel, 2, 10, QChar('0'));
        return all;
    }();
    return rows;
}

const QStringList& volumeRows()
{
    static const QStringList rows = [] {
        QStringList all;
        // The lead is one blank shorter for two-digit numbers, which keeps each row at 10
        // characters.
        auto add = [&all](const char* lead, const char* sign, int n, const char* tenths) {
            all << QString::fromLatin1(lead) + QString::fromLatin1(sign) + QString::number(n) +
                       QString::fromLatin1(tenths) + QStringLiteral(" dB");
        };
        // Below zero the .5 row precedes the .0 row, because the level rises with the row. These
        // are rows 0-77, the next loop's 78-95.
        for (int n = 48; n >= 10; --n) {
            add("  ", "-", n, ".5");
            add("  ", "-", n, ".0");
        }
        for (int n = 9; n >= 1; --n) {
            add("   ", "-", n, ".5");
            add("   ", "-", n, ".0");
        }
        // Rows 96-98, with 0 dB at row 97; from here on .0 precedes .5, up to +15.0 dB at row 127.
        all << QStringLiteral("   -0.5 dB") << QStringLiteral("      0 dB") << QStringLiteral("   +0.5 dB");
        for (int n = 1; n <= 9; ++n) {
            add("   ", "+", n, ".0");
            add("   ", "+", n, ".5");
        }
        for (int n = 10; n <= 14; ++n) {
            add("  ", "+", n, ".0");
            add("  ", "+", n, ".5");
        }
        all << QStringLiteral("  +15.0 dB");
        return all;
    }();
    return rows;
}

} // namespace values
