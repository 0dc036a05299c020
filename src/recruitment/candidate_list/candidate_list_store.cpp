/*
 * Builds the SQL of the candidate list from a filter. The query joins candidates to their job
 * titles for the register company, adds one parameterized AND condition per filter field that is
 * set, and ends with the ORDER BY of the chosen order. stream() runs that statement through the
 * database as a forward-only query.
 */
#include "recruitment/candidate_list/candidate_list_store.h"

#include "core/database.h"
#include "recruitment/candidates/candidate.h"

namespace rh {

CandidateListStore::Statement CandidateListStore::statement(const CandidateFilter& f, CandidateListOrder order)
{
    Statement s;
    s.sql = QStringLiteral("SELECT C_NUM, C_NOM, C_CAR2, C_CAR5, C_CAR6, F_DE, C_END2, C_END6 "
                           "FROM FOLCANDI INNER JOIN FOLFUNCA ON F_EM = C_EMP AND F_CO = C_FUN "
                           "WHERE C_EMP = ?");
    s.params << QString::fromLatin1(kCandidateCompany);
    // Each condition appends its value at the same moment, so placeholders and params always line
    // up.
    auto add = [&s](const char* condition, const QVariant& value) {
        s.sql += QStringLiteral(" AND ") + QLatin1String(condition);
        s.params << value;
    };
    // A blank job title or indicator adds no condition, nor does -1 for marital status or
    // schooling.
    if (!f.situacao.isEmpty())
        add("C_SIT = ?", f.situacao);
    if (!f.funcao.trimmed().isEmpty())
        add("C_FUN = ?", f.funcao);
    if (!f.indicador.trimmed().isEmpty())
        add("C_INDI = ?", f.indicador.trimmed());
    if (!f.sexo.isEmpty())
        add("C_CAR1 = ?", f.sexo);
    if (f.estadoCivil >= 0)
        add("C_CAR5 = ?", f.estadoCivil);
    if (f.instrucao >= 0)
        add("C_CAR6 = ?", f.instrucao);
    // The name is a lower bound: "MAR" lists every name from "MAR" onward, not only those starting
    // with it.
    if (!f.nome.trimmed().isEmpty())
        add("C_NOM >= ?", f.nome.trimmed());
    // The number last makes the order of equal names and identities the
    // same on every database and every run.
    switch (order) {
    case CandidateListOrder::Registro:
        s.sql += QStringLiteral(" ORDER BY C_EMP, C_NUM");
        break;
    case CandidateListOrder::Nome:
        s.sql += QStringLiteral(" ORDER BY C_NOM, C_NUM");
        break;
    case CandidateListOrder::Identidade:
        s.sql += QStringLiteral(" ORDER BY C_EMP, C_DOC7, C_NUM");
        break;
    }
    return s;
}

QSqlQuery CandidateListStore::stream(const CandidateFilter& filter, CandidateListOrder order)
{
    const Statement s = statement(filter, order);
    return db_.stream(s.sql, s.params);
}

}  // namespace rh
