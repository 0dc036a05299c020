#pragma once
#include "core/database.h"
#include "core/grid_query.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <memory>

namespace rh {

class Database;

// The filters of the candidate query; each one applies only when set.
struct CandidateFilter {
    QString situacao;      // C_SIT "0".."4"; empty for every situation
    QString funcao;        // C_FUN; blank for every job title
    QString indicador;     // C_INDI, compared trimmed; blank for any
    QString sexo;          // C_CAR1 "M"/"F"; empty for both
    int estadoCivil = -1;  // C_CAR5 list position; -1 for all
    int instrucao = -1;    // C_CAR6 list position; -1 for all
    QString nome;          // compared trimmed; blank for any name
    // true: names from `nome` on (C_NOM >= nome); false: names that
    // contain `nome` anywhere.
    bool porPrimeiroNome = false;
};

// One row of the query grid.
struct CandidateQueryRow {
    int numero = 0;        // C_NUM
    QString documento;     // C_DOC7
    QString nome;          // C_NOM
    QString funcao;        // F_DE
    QString indicacao;     // C_INDI
    QDate nascimento;      // C_CAR2
};

// A walk over the rows of one query; the grid reads them a page at a time
// as it scrolls (GridQuery).
class CandidateCursor {
public:
    explicit CandidateCursor(GridQuery query) : c_(std::move(query)) {}
    // The next row; false at the end. Throws DbError when reading fails.
    bool next(CandidateQueryRow& row);
    bool atEnd() const { return c_.atEnd(); }
    const GridQuery& query() const { return c_; }

private:
    GridQuery c_;
};

// The statement of the candidate query: the candidates of the register
// company "001" whose job title exists, by name and number.
class CandidateQueryStore {
public:
    explicit CandidateQueryStore(Database& db) : db_(db) {}

    // The statement of a filter (also what the benchmark runs bare).
    GridStatement statement(const CandidateFilter& filter) const;
    // Runs the query; throws DbError.
    std::unique_ptr<CandidateCursor> open(const CandidateFilter& filter);

private:
    Database& db_;
};

}  // namespace rh
