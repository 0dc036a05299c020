#include "report/formatters.h"

#include "core/database.h"

#include <QDate>

namespace rh::report {

QString formatDate(const QVariant& v)
{
    const QDate d = dateValue(v);
    if (d.isValid())
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    // A text that is no date prints as it stands.
    return v.isNull() ? QString() : v.toString().trimmed();
}

}  // namespace rh::report
