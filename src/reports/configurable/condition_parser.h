#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

namespace rh::configurable {

// A stored condition term taken apart: the SQL text with "?" markers and the
// values bound to them. Column references are the catalogue's only, written
// through `columnSql`; values never reach the statement text.
struct SqlCondition {
    QString sql;
    QVariantList params;
    bool usesVacation = false;
    bool usesWorkingHours = false;
};

// Why a hidden expression line could not be read: its number (from 1, as
// the model's CR_SEQ) and the line.
struct ConditionError {
    int line = 0;
    QString text;
    QString reason;
    // "O modelo 7 tem uma expressão condicional ilegível na linha 4: …"
    QString message(int model) const;
};

// Reads the hidden lines (`crit101`): connectors WHERE (first), AND, OR at
// the even positions; at the odd positions a condition COLUMN OP VALUE with
// any "(" before and ")" after. The column must be a catalogue column, the
// operator one of the six; a text value stands between quotes, a date
// between quotes in the `data_gravacao` format, integers and numbers in
// digits. Parentheses must balance. Empty input gives an empty condition.
class ConditionParser {
public:
    using ColumnSql = std::function<QString(const QString& column)>;

    ConditionParser(QString dataGravacao, ColumnSql columnSql);
    std::optional<SqlCondition> parse(const QStringList& hidden, ConditionError* error) const;

private:
    QString dataGravacao_;
    ColumnSql columnSql_;
};

}  // namespace rh::configurable
