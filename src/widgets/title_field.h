#pragma once
// The limit every title field shares: 12 characters of any kind.
#include <QString>
#include <QValidator>

class QLineEdit;

// Holds a title field to 12 characters of any kind (a surrogate pair is one), as maxLength does
// for plain ASCII: an insert keeps its first part that fits, a 13th typed character is refused
// wherever the cursor is. Qt clears the field's undo history when a validator cuts a text.
class TitleLimit : public QValidator {
    Q_OBJECT
public:
    explicit TitleLimit(QLineEdit* field);
    State validate(QString& input, int& pos) const override;

private:
    // The field's text as last accepted: an insert of which nothing fits is refused, not cut
    // back to it, so the field's undo history stays.
    mutable QString accepted_;
};

// The limit all title fields share.
void limitTitleField(QLineEdit* field);
