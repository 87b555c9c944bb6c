/*
 * Formats the list rows of preset records and reads or flips the IA state and type of their
 * switches. The functions keep no state; the caller owns the records and must pass page and switch
 * numbers within range, as nothing here checks them.
 */
#include "pages/preset/preset_values.h"

#include <cstring>

#include "core/record_values.h"

namespace preset {

QString presetRowText(const Byte* record, int recordNumber)
{
    // Built in place: the list fill makes 641 of these at once.
    char head[] = "     PRESET 000  :  ";
    if (recordNumber == kGlobalRecord) {
        std::memcpy(head, "     GLOBAL PST  :  ", 20);
    } else {
        // Record 0 shows as 001 and record 639 as 640.
        const int n = recordNumber + 1;
        head[12] = static_cast<char>('0' + n / 100 % 10);
        head[13] = static_cast<char>('0' + n / 10 % 10);
        head[14] = static_cast<char>('0' + n % 10);
    }
    constexpr int kHead = 20;
    QString row(kHead + values::kTitleBytes, QChar(' '));
    QChar* out = row.data();
    for (int i = 0; i < kHead; ++i)
        out[i] = QLatin1Char(head[i]);
    values::writeTitleRow(record + kTitleByte, out + kHead);
    return row;
}

bool iaState(const Byte* record, int page, int sw)
{
    const IaBit at = iaBitOf(page, sw);
    return (record[at.byte] >> at.bit) & 1;
}

void toggleIaState(Byte* record, int page, int sw)
{
    const IaBit at = iaBitOf(page, sw);
    record[at.byte] = static_cast<Byte>(record[at.byte] ^ (1u << at.bit));
}

bool isIaSwitch(const Byte (*switchRecords)[kSwitchRecordBytes], int page, int sw)
{
    // The switch rows lie page after page: page 2, switch 3 is row 23.
    return isIaType(switchRecords[kSwitchesPerPage * page + sw][layout::kSwitchTypeByte]);
}

int firstIaPage(const Byte (*switchRecords)[kSwitchRecordBytes])
{
    for (int page = 0; page < kSwitchPages; ++page)
        for (int sw = 0; sw < kSwitchesPerPage; ++sw)
            if (isIaSwitch(switchRecords, page, sw))
                return page;
    // Page 0 is also a real answer, so a caller that must know whether there is an IA switch has
    // to ask isIaSwitch.
    return 0;
}

QString pageNumberText(int page) { return QStringLiteral("PAGE %1").arg(page + 1); }

} // namespace preset
