#include "pages/preset/preset_values.h"

#include "core/record_values.h"

namespace preset {

QString presetRowText(const Byte* record, int recordNumber)
{
    const QString name = recordNumber == kGlobalRecord
                             ? QStringLiteral("     GLOBAL PST")
                             : QStringLiteral("     PRESET %1").arg(recordNumber + 1, 3, 10, QChar('0'));
    return name + QStringLiteral("  :  ") + values::titleRowText(record + kTitleByte);
}

}  // namespace preset
