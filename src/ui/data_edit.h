#pragma once
#include "core/date_field_rule.h"
#include "ui/masked_entry_field.h"

#include <QDate>

namespace rh {

// Date field: day/month/year under the mask "99/99/9999" with blanks; an
// empty field reads "  /  /    " and stores null. Only digits are typed.
//
// Leaving the field follows DateFieldRule (core/date_field_rule.h), today
// from EntryFieldEnv's Clock; a refused text ("Data informada,
// incoerente...") empties the field, with a beep, and the focus stays.
// The accepted text is always written out in full, "dd/mm/yyyy".
class TDataEdit : public MaskedEntryField {
    Q_OBJECT

public:
    explicit TDataEdit(QWidget* parent = nullptr);

    static QString emptyDate() { return DateFieldRule::emptyText(); }
    bool isEmptyDate() const { return isEmpty(); }

    // The date shown; null when the field is empty or not (yet) a full date.
    QDate date() const;
    // Shows the date as "dd/mm/yyyy"; a null date empties the field.
    void setDate(const QDate& date);

    QSize sizeHint() const override { return {80, 23}; }

protected:
    bool normalizeOnExit(QString& message) override;
};

}  // namespace rh

using rh::TDataEdit;
