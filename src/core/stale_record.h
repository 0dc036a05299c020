#pragma once
#include "core/prompter.h"

#include <QString>
#include <utility>

namespace rh {

// What a save over a record read earlier found. Nothing is locked while a
// form is open; the save compares, in its own transaction, the record as
// the form read it with the record as stored now.
enum class SaveOutcome {
    Written,   // still as read: the change is stored
    Changed,   // another clerk changed it since: nothing written
    Gone,      // another clerk deleted it since: nothing written
};

// A form that saves a record it read earlier finds, in the save's own
// transaction, that another clerk changed it meanwhile: the question put
// to the clerk. Yes overwrites, No shows the record as stored now, Cancel
// goes back to the form without saving.
inline QString staleRecordQuestion()
{
    return QStringLiteral(
        "Este registro foi alterado por outro usuário depois de aberto. Gravar assim mesmo?\n\n"
        "Sim: grava os dados desta tela, substituindo as alterações do outro usuário.\n"
        "Não: descarta as alterações desta tela e mostra o registro como está gravado agora.\n"
        "Cancelar: volta à tela sem gravar.");
}

// …or deleted it.
inline QString deletedRecordMessage()
{
    return QStringLiteral("Este registro foi excluído por outro usuário depois de aberto. Nada foi gravado.");
}

// How a form saves a record it read earlier. `save(asRead, storedNow)`
// writes over `asRead` and says what it found (filling `storedNow` when
// Changed). When another clerk changed the record, the clerk is asked:
// Yes saves again over what is stored now (and no further: a third
// clerk's save is found again), No hands what is stored to `reload`, Cancel
// leaves the form as it is. A deleted record is reported. Returns Written
// only when the record was written; DbError from `save` passes through.
template <typename Record, typename Save, typename Reload>
SaveOutcome saveOverRead(Prompter& prompter, Record& asRead, Save save, Reload reload)
{
    for (;;) {
        Record stored{};
        const SaveOutcome outcome = save(asRead, stored);
        if (outcome == SaveOutcome::Written)
            return outcome;
        if (outcome == SaveOutcome::Gone) {
            prompter.warning(deletedRecordMessage());
            return outcome;
        }
        // Nothing is held while the clerk answers.
        switch (prompter.questionOrCancel(staleRecordQuestion())) {
        case Prompter::Reply::Yes:
            asRead = std::move(stored);
            continue;
        case Prompter::Reply::No:
            reload(stored);
            return SaveOutcome::Changed;
        case Prompter::Reply::Cancel:
            return SaveOutcome::Changed;
        }
    }
}

}  // namespace rh
