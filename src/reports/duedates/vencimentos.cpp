/*
 * Decides, for one employee row at a time, whether it goes on the due-dates report of the chosen
 * kind and which date fills its date column, and supplies the report's titles. Before any row is
 * read, missing() checks the options and returns the first gap together with the field to focus.
 * rule() then judges each row: Incoherent is meant to be paired with incoherentMessage(), and Skip
 * leaves the row out.
 */
#include "reports/duedates/vencimentos.h"

#include "core/range_check.h"

namespace rh::reports {

// Only kinds 4 to 6 use `n`. For example, kind 6 with n 3 gives "6 - MOTORISTAS JUNIOR (3 meses)".
// A kind outside 1 to 6 gives an empty title.
QString Vencimentos::kindTitle(int kind, int n)
{
    switch (kind) {
    case 1:
        return QStringLiteral("1 - EXAME MÉDICO");
    case 2:
        return QStringLiteral("2 - DETRO");
    case 3:
        return QStringLiteral("3 - CARTEIRA DE HABILITAÇÃO");
    case 4:
        return QStringLiteral("4 - PRAZO DE EXPERIÊNCIA (%1 dias)").arg(n);
    case 5:
        return QStringLiteral("5 - ANIVERSARIANTES NO MES %1").arg(n);
    case 6:
        return QStringLiteral("6 - MOTORISTAS JUNIOR (%1 meses)").arg(n);
    default:
        return {};
    }
}

// Kinds 4 and 5 show the admission and birth dates. Every other kind, including an unknown one,
// shows its due date.
QString Vencimentos::dateTitle(int kind)
{
    switch (kind) {
    case 4:
        return QStringLiteral("ADMISSÃO");
    case 5:
        return QStringLiteral("NASCIMENTO");
    default:
        return QStringLiteral("VENCIMENTO");
    }
}

namespace {

// A row whose group was null arrives as -1 and so fails this test.
bool operationGroup(int g)
{
    return g >= 1 && g <= 3;
}

// Dates compared with an empty one as the earliest date.
bool notAfter(const QDate& d, const QDate& ref)
{
    return !d.isValid() || d <= ref;
}

}  // namespace

Vencimentos::Verdict Vencimentos::rule(const VencimentosOptions& o, const VencimentoRow& r, QDate* shown)
{
    QDate date;
    bool ok = false;
    switch (o.kind) {
    case 1:
        date = r.exame;
        // Kind 1 prints only when the exam date lies within com..com2, both ends included. An
        // empty exam date is never printed here, unlike kinds 2 and 3.
        ok = date.isValid() && date >= o.com && date <= o.com2;
        break;
    case 2:
        date = r.detro;
        ok = notAfter(date, o.com) && operationGroup(r.grupo);
        break;
    case 3:
        date = r.habilitacao;
        ok = notAfter(date, o.com) && operationGroup(r.grupo);
        break;
    case 4:
        date = r.admissao;
        // The trial period counts the admission day as day 1. Admission 01/03 with n 90 ends on
        // 29/05, and the row prints while that day is on or after `com`.
        ok = date.isValid() && date.addDays(o.n - 1) >= o.com;
        break;
    case 5:
        // Returned before `shown` is written, so the caller's date is left untouched.
        if (!r.nascimento.isValid())
            return Verdict::Incoherent;
        date = r.nascimento;
        // `n` is a month number here, and only the birth month is compared, never the day or the
        // year.
        ok = date.month() == o.n;
        break;
    case 6:
        // A day the month lacks becomes its last day.
        date = r.admissao.isValid() ? r.admissao.addMonths(o.n) : QDate();
        // The test ignores the dates: every group-2 row with vg 1 prints, even one without an
        // admission date, whose shown date is then empty.
        ok = r.grupo == 2 && r.vg == 1;
        break;
    default:
        return Verdict::Skip;
    }
    // `shown` is written for both Print and Skip, but never for Incoherent or for an unknown kind.
    if (shown)
        *shown = date;
    return ok ? Verdict::Print : Verdict::Skip;
}

QString Vencimentos::incoherentMessage(const QString& cod)
{
    return QStringLiteral("Data de nascimento do funcionário ") + cod + QLatin1Char('\n') + QStringLiteral("está incoerente !");
}

// The checks run in this order and the first failure wins. For example, kind 1 with com 10/05 and
// com2 01/05 gets the reversed-range message and field 2.
Vencimentos::Missing Vencimentos::missing(const VencimentosOptions& o)
{
    if (o.kind < 1 || o.kind > 6)
        return {QStringLiteral("Indique o tipo de vencimento"), 0};
    if (o.kind == 1 && !o.com.isValid())
        return {QStringLiteral("Indique a data inicial de referência"), 1};
    if (o.kind == 1 && !o.com2.isValid())
        return {QStringLiteral("Indique a data final de referência"), 2};
    if (o.kind == 1 && isReversed(o.com, o.com2))
        return {reversedRangeMessage(RangeKind::Date), 2};
    // Kinds 2 to 4 need only `com`. Kinds 5 and 6 need nothing beyond the kind, and `n` is not
    // checked.
    if (o.kind >= 2 && o.kind <= 4 && !o.com.isValid())
        return {QStringLiteral("Indique a data de referência"), 1};
    return {};
}

}  // namespace rh::reports
