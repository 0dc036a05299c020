/*
 * Reads job titles from FOLFUNCA into JobTitle values with one query per call, through a shared
 * mapper that right-trims the texts and turns a null group into -1.
 */
#include "employees/job_title_store.h"

#include "core/database.h"

#include <QSqlRecord>

namespace rh {

namespace {

JobTitle fromRecord(const QSqlRecord& r)
{
    JobTitle t;
    t.empresa = trimRight(r.value(0).toString());
    t.codigo = trimRight(r.value(1).toString());
    t.descricao = trimRight(r.value(2).toString());
    t.grupo = r.value(3).isNull() ? -1 : r.value(3).toInt();
    return t;
}

}  // namespace

std::optional<JobTitle> JobTitleStore::find(const QString& empresa, const QString& codigo)
{
    const auto r = db_.first(QStringLiteral("SELECT F_EM, F_CO, F_DE, F_GR FROM FOLFUNCA WHERE F_EM = ? AND F_CO = ?"),
                             {empresa, codigo});
    if (!r)
        return std::nullopt;
    return fromRecord(*r);
}

QList<JobTitle> JobTitleStore::listFrom(const QString& empresa, const QString& letra)
{
    QString sql = QStringLiteral("SELECT F_EM, F_CO, F_DE, F_GR FROM FOLFUNCA WHERE F_EM = ?");
    QVariantList params{empresa};
    // An empty letter or "A" lists every title; any other letter keeps only descriptions at or
    // after it in the database's ordering, so "C" starts at the first description from "C" on.
    if (!letra.isEmpty() && letra != u"A") {
        sql += QStringLiteral(" AND F_DE >= ?");
        params << letra;
    }
    sql += QStringLiteral(" ORDER BY F_EM, F_DE");
    QList<JobTitle> list;
    QSqlQuery q = db_.stream(sql, params);
    while (fetchNext(q))
        list << fromRecord(q.record());
    return list;
}

}  // namespace rh
