#pragma once
#include <QString>
#include <memory>

namespace rh {

class Database;
struct Session;
namespace report { class ReportDocument; }

// The two layouts of the record card.
enum class CardLayout { Layout1, Layout2 };

// Who gets a card: the candidate of a number, or every candidate of
// exactly that name.
struct CardSelection {
    bool porNome = false;
    int numero = 0;
    QString nome;
};

// The record card of the selection for the current company of the
// session: layout 1 (Tqr_ficha, one landscape page a candidate) or
// layout 2 (the composite "Ficha de Candidato" of the fronts,
// Tqr_ficha_sal1, and one back, Tqr_ficha_sal2). Throws DbError.
// Whether the selection takes at least one candidate; a card is printed
// only then ("Candidato não encontrado !" otherwise). Throws DbError.
bool selectsCandidates(Database& db, const CardSelection& selection);
QString candidateNotFoundMessage();

std::unique_ptr<report::ReportDocument> buildRecordCard(Database& db, const Session& session,
                                                       const CardSelection& selection, CardLayout layout);

}  // namespace rh
