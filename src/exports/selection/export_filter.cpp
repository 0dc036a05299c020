#include "exports/selection/export_filter.h"

#include "ui/text_edit.h"

namespace rh {

bool ExportFilter::fieldEnabled(ExportOrder order, int field)
{
    switch (order) {
    case ExportOrder::Registro: return field == 1 || field == 2;
    case ExportOrder::CCustoRegistro: return field >= 3 && field <= 6;
    case ExportOrder::Nome: return field == 7 || field == 8;
    case ExportOrder::CCustoNome: return field == 3 || field == 5 || field == 7 || field == 8;
    }
    return false;
}

ExportFilter ExportFilter::normalized() const
{
    ExportFilter f = *this;
    auto norm = [&](QString& value, int field, int width, int tag) {
        value = fieldEnabled(order, field) ? TTextEdit::normalized(value, width, tag) : QString();
    };
    norm(f.f1, 1, 6, 0);
    norm(f.f2, 2, 6, 0);
    norm(f.f3, 3, 7, -1);
    norm(f.f4, 4, 6, 0);
    norm(f.f5, 5, 7, -1);
    norm(f.f6, 6, 6, 0);
    norm(f.f7, 7, 0, 1);
    norm(f.f8, 8, 0, 1);
    f.f7 = f.f7.left(40);
    f.f8 = f.f8.left(40);
    return f;
}

std::optional<ExportFilter::Reversed> ExportFilter::reversed() const
{
    const ExportFilter f = normalized();
    const struct {
        const QString& from;
        const QString& to;
        int field;
        RangeKind kind;
    } pairs[] = {{f.f1, f.f2, 2, RangeKind::Registration},
                 {f.f3, f.f5, 5, RangeKind::CostCentre},
                 {f.f4, f.f6, 6, RangeKind::Registration},
                 {f.f7, f.f8, 8, RangeKind::Name}};
    for (const auto& p : pairs)
        if (isReversed(p.from, p.to, p.kind))
            return Reversed{p.field, p.kind};
    return std::nullopt;
}

int employeeState(const ExportEmployee& e)
{
    int state = e.conditionState;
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
    default: return true;
    }
}

QString cnpjDigits(const QString& stored)
{
    return stored.mid(0, 2) + stored.mid(3, 3) + stored.mid(7, 3) + stored.mid(11, 4) + stored.mid(16, 2);
}

bool isPeopleNetCompany(const QString& company)
{
    return company == u"001" || company == u"002" || company == u"003" || company == u"004";
}

}  // namespace rh
