#include "reports/common/employee_order.h"

namespace rh::reports {

std::optional<EmployeeOrder> orderFromName(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == u"registro")
        return EmployeeOrder::Registro;
    if (n == u"ccreg")
        return EmployeeOrder::CcRegistro;
    if (n == u"ccnome")
        return EmployeeOrder::CcNome;
    if (n == u"nome")
        return EmployeeOrder::Nome;
    if (n == u"date" || n == u"data")
        return EmployeeOrder::Data;
    return std::nullopt;
}

EmployeeRange rangeFromFields(EmployeeOrder order, const QStringList& f)
{
    auto at = [&f](int i) { return f.value(i - 1).trimmed(); };
    EmployeeRange r;
    switch (order) {
    case EmployeeOrder::Registro:
        r.codFrom = at(1);
        r.codTo = at(2);
        break;
    case EmployeeOrder::CcRegistro:
        r.ccFrom = at(3);
        r.ccTo = at(5);
        r.codFrom = at(4);
        r.codTo = at(6);
        break;
    case EmployeeOrder::CcNome:
        r.ccFrom = at(3);
        r.ccTo = at(5);
        r.nameFrom = at(7);
        r.nameTo = at(8);
        break;
    case EmployeeOrder::Nome:
        r.nameFrom = at(7);
        r.nameTo = at(8);
        break;
    case EmployeeOrder::Data:
        break;
    }
    return r;
}

QString nameUpperBound(const QString& name)
{
    if (name.isEmpty())
        return name;
    QString out = name;
    while (out.size() < 40)
        out += QLatin1Char('Z');
    return out;
}

}  // namespace rh::reports
