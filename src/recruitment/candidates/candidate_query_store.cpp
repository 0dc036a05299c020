#include "recruitment/candidates/candidate_query_store.h"

#include "core/database.h"
#include "recruitment/candidates/candidate.h"

namespace rh {

bool CandidateCursor::next(CandidateQueryRow& row)
{
    if (!c_.next())
        return false;
    row.numero = c_.value(0).toInt();
    row.documento = trimRight(c_.value(1).toString());
    row.nome = trimRight(c_.value(2).toString());
    row.funcao = trimRight(c_.value(3).toString());
    row.indicacao = trimRight(c_.value(4).toString());
    row.nascimento = dateValue(c_.value(5));
    return true;
}

GridStatement CandidateQueryStore::statement(const CandidateFilter& f) const
{
    // FOLCANDI is named first and joined with CROSS JOIN so that SQLite
    // walks the candidates in name order on the (C_EMP, C_NOM) index and
    // the first rows come at once; the other databases plan it as the same
    // inner join.
    GridStatement s;
    s.select = QStringLiteral("C_NUM, C_DOC7, C_NOM, F_DE, C_INDI, C_CAR2");
    s.from = QStringLiteral("FOLCANDI CROSS JOIN FOLFUNCA");
    s.conditions << QStringLiteral("F_EM = C_EMP") << QStringLiteral("F_CO = C_FUN");
    auto add = [&s](const QString& condition, const QVariant& value) {
        s.conditions << condition;
        s.params << value;
    };
    add(QStringLiteral("C_EMP = ?"), QString::fromLatin1(kCandidateCompany));
    if (!f.situacao.isEmpty())
        add(QStringLiteral("C_SIT = ?"), f.situacao);
    if (!f.funcao.trimmed().isEmpty())
        add(QStringLiteral("C_FUN = ?"), f.funcao);
    if (!f.indicador.trimmed().isEmpty())
        add(QStringLiteral("C_INDI = ?"), f.indicador.trimmed());
    if (!f.sexo.isEmpty())
        add(QStringLiteral("C_CAR1 = ?"), f.sexo);
    if (f.estadoCivil >= 0)
        add(QStringLiteral("C_CAR5 = ?"), f.estadoCivil);
    if (f.instrucao >= 0)
        add(QStringLiteral("C_CAR6 = ?"), f.instrucao);
    const QString nome = f.nome.trimmed();
    if (!nome.isEmpty()) {
        if (f.porPrimeiroNome) {
            add(QStringLiteral("C_NOM >= ?"), nome);
        } else {
            // A plain substring test: "%" or "_" typed in the name are
            // letters to find, not wildcards.
            add(db_.dialect().isPostgres() ? QStringLiteral("STRPOS(C_NOM, ?) > 0")
                                           : QStringLiteral("INSTR(C_NOM, ?) > 0"),
                nome);
        }
    }
    // The candidate number ends the order: the grid's pages follow one
    // another without gaps or repeats among candidates of one name.
    s.order = {{QStringLiteral("C_EMP"), false}, {QStringLiteral("C_NOM"), true}, {QStringLiteral("C_NUM"), false}};
    s.identity = {0, 2};
    return s;
}

std::unique_ptr<CandidateCursor> CandidateQueryStore::open(const CandidateFilter& filter)
{
    // The query form runs other statements while its rows are shown (the
    // job-title check, the registration form showing the chosen candidate).
    return std::make_unique<CandidateCursor>(GridQuery(db_, statement(filter)));
}

}  // namespace rh
