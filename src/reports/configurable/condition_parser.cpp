/*
 * Turns the hidden expression lines into an SQL condition with "?" markers and a list of bound
 * values. `parse` takes the lines in turn: even indexes must be connectors, and odd indexes go
 * through `readTerm`. `readTerm` strips leading "(", matches the column and operator, checks the
 * column against the catalogue, reads the value by the attribute's type and counts trailing ")".
 * Each term is written as column, operator and "?", with the column text supplied by the
 * `ColumnSql` callback given at construction. Any failure fills the `ConditionError` through
 * `fail` and ends in `nullopt`.
 */
#include "reports/configurable/condition_parser.h"

#include "reports/configurable/attribute_catalogue.h"
#include "reports/configurable/expression.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace rh::configurable {

QString ConditionError::message(int model) const
{
    return QStringLiteral("O modelo %1 tem uma expressão condicional que não pôde ser lida, na linha %2 (%3): %4. "
                          "Corrija o modelo; nada foi emitido.")
        .arg(model)
        .arg(line)
        .arg(text, reason);
}

ConditionParser::ConditionParser(QString dataGravacao, ColumnSql columnSql)
    : dataGravacao_(std::move(dataGravacao)), columnSql_(std::move(columnSql))
{
}

namespace {

// One condition line taken apart. `emptyText` marks a quoted empty text value, so that the column
// is compared through `COALESCE`.
struct Term {
    int open = 0;
    int close = 0;
    QString column;
    QString op;
    QVariant value;
    bool emptyText = false;
};

// Returns false so that callers can return its result directly. `error` may be null, and then only
// the return value reports the failure.
bool fail(ConditionError* error, int line, const QString& text, const QString& reason)
{
    if (error)
        *error = ConditionError{line, text, reason};
    return false;
}

QDate readDate(const QString& text, const QString& dataGravacao)
{
    const QString t = text.trimmed();
    // Tries the format taken from the session's `data_gravacao` first, then "dd/MM/yyyy", then
    // ISO. The C locale keeps the reading independent of the user's locale.
    for (const QString& f : {gravacaoFormat(dataGravacao), QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate d = QLocale::c().toDate(t, f);
        if (d.isValid())
            return d;
    }
    return {};
}

bool readTerm(const QString& raw, int lineNo, const QString& dataGravacao, Term& term, ConditionError* error)
{
    QString s = raw.trimmed();
    // Counts each leading "(": the text "((FP_SAL > 10" gives `open` 2.
    while (s.startsWith(QLatin1Char('('))) {
        ++term.open;
        s = s.mid(1).trimmed();
    }
    // The column must start with an upper-case letter. The two-character operators come first in
    // the alternation, so ">=" is not read as ">" followed by "=".
    static const QRegularExpression head(QStringLiteral("^([A-Z][A-Z0-9_]*)\\s*(>=|<=|<>|=|>|<)\\s*"));
    const QRegularExpressionMatch m = head.match(s);
    if (!m.hasMatch())
        return fail(error, lineNo, raw, QStringLiteral("atributo ou operador não reconhecido"));
    term.column = m.captured(1);
    term.op = m.captured(2);
    const Attribute* a = findAttribute(term.column);
    if (!a)
        return fail(error, lineNo, raw, QStringLiteral("o atributo %1 não existe").arg(term.column));
    QString rest = s.mid(m.capturedLength());
    QString valueText;
    // Text and date values go from the first quote to the last one. The first quote must come
    // right after the operator, and a single quote fails. For "'ANA'))" the value is ANA and "))"
    // is left.
    if (a->type == QLatin1Char('C') || a->type == QLatin1Char('D')) {
        const int first = rest.indexOf(QLatin1Char('\''));
        const int last = rest.lastIndexOf(QLatin1Char('\''));
        if (first != 0 || last <= first)
            return fail(error, lineNo, raw, QStringLiteral("o valor deve estar entre aspas"));
        valueText = rest.mid(1, last - 1);
        rest = rest.mid(last + 1).trimmed();
    } else {
        // Unquoted values lose trailing ")" and blanks from the end: "1500.5 ))" gives the value
        // "1500.5" and leaves "))".
        int end = rest.size();
        while (end > 0 && (rest.at(end - 1) == QLatin1Char(')') || rest.at(end - 1).isSpace()))
            --end;
        valueText = rest.left(end).trimmed();
        rest = rest.mid(end).trimmed();
    }
    // Only ")" and blanks may follow the value, and each ")" adds to `close`.
    for (QChar c : rest) {
        if (c == QLatin1Char(')'))
            ++term.close;
        else if (!c.isSpace())
            return fail(error, lineNo, raw, QStringLiteral("texto a mais depois do valor"));
    }
    switch (a->type.unicode()) {
    case 'C':
        term.value = valueText;
        term.emptyText = valueText.isEmpty();
        break;
    case 'D': {
        const QDate d = readDate(valueText, dataGravacao);
        if (!d.isValid())
            return fail(error, lineNo, raw, QStringLiteral("data inválida"));
        term.value = d;
        break;
    }
    case 'I': {
        // At most 15 digits and an optional minus sign, so `toLongLong` stays in range.
        static const QRegularExpression integer(QStringLiteral("^-?\\d{1,15}$"));
        if (!integer.match(valueText).hasMatch())
            return fail(error, lineNo, raw, QStringLiteral("número inteiro inválido"));
        term.value = valueText.toLongLong();
        break;
    }
    default: {
        // Type "N" and any other type letter come here. A point is the only decimal separator and
        // at most four decimals are allowed, so "1,5" is rejected.
        static const QRegularExpression number(QStringLiteral("^-?\\d{1,15}(\\.\\d{1,4})?$"));
        if (!number.match(valueText).hasMatch())
            return fail(error, lineNo, raw, QStringLiteral("número inválido"));
        term.value = valueText.toDouble();
        break;
    }
    }
    return true;
}

}  // namespace

std::optional<SqlCondition> ConditionParser::parse(const QStringList& hidden, ConditionError* error) const
{
    SqlCondition out;
    int depth = 0;
    for (int i = 0; i < hidden.size(); ++i) {
        const QString raw = hidden.at(i);
        const QString t = raw.trimmed();
        const int lineNo = i + 1;
        if (i % 2 == 0) {
            const bool ok = i == 0 ? t.compare(QLatin1String("WHERE"), Qt::CaseInsensitive) == 0
                                   : (t.compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0 ||
                                      t.compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0);
            if (!ok) {
                fail(error, lineNo, raw, QStringLiteral("conector esperado"));
                return std::nullopt;
            }
            // A connector on the last line has no condition to join and fails.
            if (i + 1 >= hidden.size()) {
                fail(error, lineNo, raw, QStringLiteral("conector sem condição"));
                return std::nullopt;
            }
            // WHERE is not written. Later connectors go out upper-cased between blanks.
            if (i > 0)
                out.sql += QLatin1Char(' ') + t.toUpper() + QLatin1Char(' ');
            continue;
        }
        Term term;
        if (!readTerm(raw, lineNo, dataGravacao_, term, error))
            return std::nullopt;
        depth += term.open;
        depth -= term.close;
        // Depth below zero means a ")" closed more than had been opened up to this line.
        if (depth < 0) {
            fail(error, lineNo, raw, QStringLiteral("parênteses fechados sem abrir"));
            return std::nullopt;
        }
        QString col = columnSql_(term.column);
        // With `COALESCE`, a null column compares as an empty text against ''.
        if (term.emptyText)
            col = QStringLiteral("COALESCE(%1, '')").arg(col);
        // "(FP_SAL > 100)" becomes "(" + columnSql("FP_SAL") + " > ?)" with 100 appended to
        // `params`, in the same order as the markers.
        out.sql += QString(term.open, QLatin1Char('(')) + col + QLatin1Char(' ') + term.op + QStringLiteral(" ?") +
                   QString(term.close, QLatin1Char(')'));
        out.params << term.value;
        // The flags tell the caller which extra tables the condition touches.
        out.usesVacation = out.usesVacation || sourceOf(term.column) == Source::Vacation;
        out.usesWorkingHours = out.usesWorkingHours || sourceOf(term.column) == Source::WorkingHours;
    }
    // Unbalanced "(" is reported against the last line. An empty list never reaches here with
    // depth 0, so it gives an empty condition.
    if (depth != 0) {
        fail(error, hidden.size(), hidden.value(hidden.size() - 1), QStringLiteral("parênteses sem fechar"));
        return std::nullopt;
    }
    return out;
}

}  // namespace rh::configurable
