#pragma once
#include "core/prompter.h"

#include <QString>
#include <functional>
#include <optional>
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

// What a save or deletion over `asRead` finds in `now`, the record as
// stored now (read and locked in its transaction): Gone when it is no
// longer stored, Changed (with `storedNow` filled) when `same(now, asRead)`
// does not hold (a predicate or a member function); nothing when the
// write may go on.
template <typename Record, typename Same>
std::optional<SaveOutcome> changedSinceRead(const std::optional<Record>& now, const Record& asRead, Record* storedNow,
                                            Same same)
{
    if (!now)
        return SaveOutcome::Gone;
    if (!std::invoke(same, *now, asRead)) {
        if (storedNow)
            *storedNow = *now;
        return SaveOutcome::Changed;
    }
    return std::nullopt;
}

template <typename Record>
std::optional<SaveOutcome> changedSinceRead(const std::optional<Record>& now, const Record& asRead, Record* storedNow)
{
    return changedSinceRead(now, asRead, storedNow, [](const Record& a, const Record& b) { return a == b; });
}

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

// A deletion finds that another clerk changed the record since it was read.
inline QString staleDeletionQuestion()
{
    return QStringLiteral(
        "Este registro foi alterado por outro usuário depois de aberto. Excluir assim mesmo?\n\n"
        "Sim: exclui o registro, com as alterações do outro usuário.\n"
        "Não: não exclui e mostra o registro como está gravado agora.\n"
        "Cancelar: volta à tela sem excluir.");
}

// …or that another clerk deleted it already.
inline QString alreadyDeletedMessage()
{
    return QStringLiteral("Este registro já tinha sido excluído por outro usuário depois de aberto.");
}

namespace detail {

// Runs `act(asRead, storedNow)` and puts `question` to the clerk while the
// record was changed meanwhile; see saveOverRead.
template <typename Record, typename Act, typename Reload>
SaveOutcome actOverRead(Prompter& prompter, const QString& question, const QString& goneText, Record& asRead, Act act,
                        Reload reload)
{
    for (;;) {
        Record stored{};
        const SaveOutcome outcome = act(asRead, stored);
        if (outcome == SaveOutcome::Written)
            return outcome;
        if (outcome == SaveOutcome::Gone) {
            prompter.warning(goneText);
            return outcome;
        }
        // Nothing is held while the clerk answers.
        switch (prompter.questionOrCancel(question)) {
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

}  // namespace detail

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
    return detail::actOverRead(prompter, staleRecordQuestion(), deletedRecordMessage(), asRead, save, reload);
}

// How a form deletes a record it read earlier, the same way:
// `remove(asRead, storedNow)` deletes only while the record is as read.
// When another clerk changed it, Yes deletes what is stored now, No hands
// it to `reload`, Cancel leaves the form as it is; one already deleted is
// reported (Gone: nothing is left to delete). Written means deleted here.
template <typename Record, typename Remove, typename Reload>
SaveOutcome deleteOverRead(Prompter& prompter, Record& asRead, Remove remove, Reload reload)
{
    return detail::actOverRead(prompter, staleDeletionQuestion(), alreadyDeletedMessage(), asRead, remove, reload);
}

}  // namespace rh
