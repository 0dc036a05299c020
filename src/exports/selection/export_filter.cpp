/*
 * Turns the form's choices into normalized fields, SQL bounds and a reversed-range check, all
 * through the row of the range-field table that rangeOrderOf() picks. It also decides which
 * employees are written, takes the digits out of a stored CNPJ and recognises the PeopleNet
 * companies.
 */
#include "exports/selection/export_filter.h"

#include "core/text_field_rule.h"


namespace rh {

RangeOrder rangeOrderOf(ExportOrder order)
{
    switch (order) {
    case ExportOrder::Registro: return RangeOrder::Registro;
    case ExportOrder::CCustoRegistro: return RangeOrder::CcRegistro;
    case ExportOrder::Nome: return RangeOrder::Nome;
    case ExportOrder::CCustoNome: return RangeOrder::CcNome;
    }
    // Reached only for a value outside the four enumerators.
    return RangeOrder::Unranged;
}

bool ExportFilter::fieldEnabled(ExportOrder order, int field)
{
    return rangeFieldEnabled(rangeOrderOf(order), field);
}

QList<RangeBound> ExportFilter::bounds() const
{
    return rangeBounds(rangeOrderOf(order), {f1, f2, f3, f4, f5, f6, f7, f8});
}

ExportFilter ExportFilter::normalized() const
{
    ExportFilter f = *this;
    // A field the order does not use becomes empty. Registrations take width 6 and tag 0, cost
    // centres width 7 and tag -1, and names width 0 and tag 1, after which names are cut to
    // kNameWidth.
    auto norm = [&](QString& value, int field, int width, int tag) {
        value = fieldEnabled(order, field) ? TextFieldRule::normalized(value, width, tag) : QString();
    };
    norm(f.f1, 1, 6, 0);
    norm(f.f2, 2, 6, 0);
    norm(f.f3, 3, 7, -1);
    norm(f.f4, 4, 6, 0);
    norm(f.f5, 5, 7, -1);
    norm(f.f6, 6, 6, 0);
    norm(f.f7, 7, 0, 1);
    norm(f.f8, 8, 0, 1);
    f.f7 = f.f7.left(kNameWidth);
    f.f8 = f.f8.left(kNameWidth);
    return f;
}

std::optional<ExportFilter::Reversed> ExportFilter::reversed() const
{
    // Normalizes first, so "1" and "000001" compare as they would be written.
    const ExportFilter f = normalized();
    return reversedField(rangeOrderOf(order), {f.f1, f.f2, f.f3, f.f4, f.f5, f.f6, f.f7, f.f8});
}

int employeeState(const ExportEmployee& e)
{
    int state = e.conditionState;
    // A C_AT of 0 with the dismissal reason "PEDIDO" gives state 1, and the employee is counted as
    // dismissed.
    if (state == 0 && !e.dismissalReason.trimmed().isEmpty())
        state = 1;
    return state;
}

bool isExported(const ExportEmployee& e, ExportCondition condition)
{
    const int state = employeeState(e);
    if (state == 1 && !e.dismissal.isValid())
        return false;
    if (condition == ExportCondition::Todos)
        return true;
    switch (state) {
    case 0: return condition == ExportCondition::Ativo;
    case 1: return condition == ExportCondition::Desligado;
    case 2: return condition == ExportCondition::Afastado;
    // A state of -1 or any other value passes every condition.
    default: return true;
    }
}

QString cnpjDigits(const QString& stored)
{
    // "31.415.926/0001-91" gives "31" + "415" + "926" + "0001" + "91"; a shorter stored text gives
    // fewer digits, because mid() past the end returns empty text.
    return stored.mid(0, 2) + stored.mid(3, 3) + stored.mid(7, 3) + stored.mid(11, 4) + stored.mid(16, 2);
}

bool isPeopleNetCompany(const QString& company)
{
    return company == u"001" || company == u"002" || company == u"003" || company == u"004";
}

}  // namespace rh
