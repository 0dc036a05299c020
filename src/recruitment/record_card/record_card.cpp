/*
 * Builds the record card document for a selection and checks beforehand whether the selection
 * finds anyone. Both steps read through RecordCardStore, by exact name or by number. Layout 1 gets
 * a single report for the session's company. Layout 2 chains the fronts and one back into a
 * composite, and the back is chosen from the front's last printed number.
 */
#include "recruitment/record_card/record_card.h"

#include "core/session.h"
#include "recruitment/record_card/qr_ficha.h"
#include "recruitment/record_card/qr_ficha_sal1.h"
#include "recruitment/record_card/qr_ficha_sal2.h"
#include "recruitment/record_card/record_card_store.h"
#include "report/composite_report.h"

namespace rh {

bool selectsCandidates(Database& db, const CardSelection& selection)
{
    RecordCardStore store(db);
    // The name is matched exactly as given here, while buildRecordCard trims it before reading.
    return selection.porNome ? store.existsByName(selection.nome) : store.exists(selection.numero);
}

QString candidateNotFoundMessage()
{
    return QStringLiteral("Candidato não encontrado !");
}

std::unique_ptr<report::ReportDocument> buildRecordCard(Database& db, const Session& session,
                                                       const CardSelection& selection, CardLayout layout)
{
    RecordCardStore store(db);
    const QList<CardCandidate> candidates =
        selection.porNome ? store.byName(selection.nome.trimmed()) : store.byNumber(selection.numero);
    const QList<CardCompany> companies = store.companies();
    const QString empresa = session.empresa.str().trimmed();
    if (layout == CardLayout::Layout1) {
        // This stays a default-built CardCompany when the session's company is not in the
        // register, and the last entry with that code wins if there are several.
        CardCompany current;
        for (const CardCompany& c : companies)
            if (c.codigo == empresa)
                current = c;
        auto card = std::make_unique<Tqr_ficha>(current);
        card->setCandidates(candidates);
        return card;
    }
    auto front = std::make_unique<Tqr_ficha_sal1>(companies, empresa);
    front->setCandidates(candidates);
    auto back = std::make_unique<Tqr_ficha_sal2>(companies, empresa);
    // The front must have its candidates before this call, because lastNumber depends on them.
    back->select(db, front->lastNumber());
    const bool backPrints = front->lastNumber() > 0;
    auto composite = std::make_unique<report::CompositeReport>(QStringLiteral("Ficha de Candidato"));
    composite->add(std::move(front));
    // The back selects the candidate of the last front: without one it
    // has nothing to print, not even an empty page.
    if (backPrints)
        composite->add(std::move(back));
    return composite;
}

}  // namespace rh
