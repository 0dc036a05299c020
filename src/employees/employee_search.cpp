/*
 * Column titles of the employee search grid and the blank tests its range fields use to decide
 * which filter conditions apply.
 */
#include "employees/employee_search.h"

namespace rh {

const QStringList& searchColumnTitles()
{
    static const QStringList titles{QStringLiteral("EMP"),     QStringLiteral("REGISTRO"), QStringLiteral("NOME"),
                                    QStringLiteral("CON"),     QStringLiteral("C/CUSTO"),  QStringLiteral("FUNÇÃO"),
                                    QStringLiteral("PIS"),     QStringLiteral("ADMISSAO")};
    return titles;
}

namespace search_rules {

bool isBlank(const QString& field)
{
    return field.trimmed().isEmpty();
}

bool isBlankPis(const QString& field)
{
    // Any non-digit is ignored, so a field holding only separators or spaces counts as blank and
    // adds no PIS bound.
    for (QChar c : field)
        if (c.isDigit())
            return false;
    return true;
}

}  // namespace search_rules

}  // namespace rh
