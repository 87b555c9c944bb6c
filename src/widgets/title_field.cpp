#include "widgets/title_field.h"

#include <QLineEdit>
#include <algorithm>

#include "core/record_values.h"

namespace {
// UTF-16 units of the character that ends at index end: two for a surrogate pair.
qsizetype unitsBefore(const QString& text, qsizetype end)
{
    return end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
}
} // namespace

TitleLimit::TitleLimit(QLineEdit* field) : QValidator(field), accepted_(field->text()) {}

QValidator::State TitleLimit::validate(QString& input, int& pos) const
{
    qsizetype excess = values::titleCharacters(input) - values::kTitleBytes;
    if (excess > 0) {
        // The cursor stands after what was just typed or pasted: its end is what does not fit.
        const qsizetype end = std::clamp<qsizetype>(pos, 0, input.size());
        qsizetype from = end;
        for (; excess > 0 && from > 0; --excess)
            from -= unitsBefore(input, from);
        input.remove(from, end - from);
        pos = static_cast<int>(from);
        // A text set with the cursor near its start: keep its first 12 characters.
        for (; excess > 0; --excess)
            input.chop(unitsBefore(input, input.size()));
        pos = std::min(pos, static_cast<int>(input.size()));
        if (input == accepted_)
            return Invalid;
    }
    accepted_ = input;
    return Acceptable;
}

void limitTitleField(QLineEdit* field) { field->setValidator(new TitleLimit(field)); }
