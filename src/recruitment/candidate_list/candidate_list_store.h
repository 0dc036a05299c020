#pragma once
#include "recruitment/candidates/candidate_query_store.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace rh {

class Database;

// The three orders of the candidate list.
enum class CandidateListOrder { Registro, Nome, Identidade };

// The selection of the candidate list: the candidates of the register
// company "001" whose job title exists in FOLFUNCA of "001", filtered as
// the candidate query filters them (the name is a lower bound: the list
// starts at that name and runs to the end), in one of three orders.
// Columns: C_NUM, C_NOM, C_CAR2, C_CAR5, C_CAR6, F_DE, C_END2, C_END6.
class CandidateListStore {
public:
    struct Statement {
        QString sql;
        QVariantList params;
    };

    explicit CandidateListStore(Database& db) : db_(db) {}

    // `filter.porPrimeiroNome` is not read: the list always starts at the name.
    static Statement statement(const CandidateFilter& filter, CandidateListOrder order);
    // A forward-only query over the rows; throws DbError.
    QSqlQuery stream(const CandidateFilter& filter, CandidateListOrder order);

private:
    Database& db_;
};

}  // namespace rh
