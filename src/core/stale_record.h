#pragma once
#include <QString>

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

}  // namespace rh
