#pragma once
#include "reports/configurable/attribute_catalogue.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace rh::configurable {

// The six operators of a condition, in the order of the list `crit2`.
const QStringList& operators();

// The Qt date format of a `data_gravacao` text ("dd/mm/yyyy" → "dd/MM/yyyy").
QString gravacaoFormat(const QString& dataGravacao);

// The conditional expression as two parallel lists: `crit100` (shown to the
// clerk) and `crit101` (hidden, the condition fragments). Each attached
// condition appends a connector line ("SE"/"E"/"OU", hidden "WHERE"/"AND"/
// "OR") and a condition line, so connectors stand at even positions and
// conditions at odd ones.
class Expression {
public:
    enum class Attach { Attached, ConnectorMisplaced, Incomplete, InvalidDate };
    enum class Group { Grouped, MustStartOnCondition, MustEndOnCondition };

    const QStringList& shown() const { return shown_; }
    const QStringList& hidden() const { return hidden_; }
    bool isEmpty() const { return shown_.isEmpty(); }
    int size() const { return shown_.size(); }
    void clear();
    // Lines as recalled from a model (both lists of equal length).
    void setLines(const QStringList& shown, const QStringList& hidden);

    // Attaches a condition. `connector` is "SE", "E" or "OU" and is set back
    // to "SE" when the expression is empty; `attribute` is an index in the
    // catalogue (-1 none), `op` one of operators() (empty none). The value
    // is read by the attribute's type: text (C), date (D, a QDate; a null
    // or invalid date is refused), integer (I) or number (N).
    Attach attach(QString& connector, int attribute, const QString& op, const QVariant& value,
                  const QString& dataGravacao = QStringLiteral("dd/mm/yyyy"));

    // "Agrupar Expressões": "(" before the first and ")" after the last of
    // the selected lines (sorted positions), both of them conditions.
    Group group(QList<int> selected);

    // The grouping of alternatives: "(" before the condition just before the
    // first "OU" and ")" after the one just after the last, unless there is
    // no "OU" or that condition already starts with "(".
    void groupAlternatives();

    // Removes the condition at `line` (a condition line, or the connector
    // line in front of it) together with its connector. The expression stays
    // valid: a new first condition gets "SE", and a group that the removed
    // line opened or closed passes its bracket to the next (or previous)
    // condition of the group. False when `line` is outside the expression.
    bool removeCondition(int line);

    // The condition lines' texts for an attribute, operator and value.
    static QString shownLine(const Attribute& a, const QString& op, const QString& valueText);
    static QString shownValue(const Attribute& a, const QVariant& value);
    static QString hiddenValue(const Attribute& a, const QVariant& value, const QString& dataGravacao);

private:
    QStringList shown_;
    QStringList hidden_;
};

}  // namespace rh::configurable
