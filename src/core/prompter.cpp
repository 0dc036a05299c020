#include "core/prompter.h"

namespace rh {

Prompter::Reply Prompter::questionOrCancel(const QString& text, const QString& title)
{
    return question(text, title) ? Reply::Yes : Reply::No;
}

QString textoConfirma(char operacao)
{
    switch (operacao) {
    case 'I': return QStringLiteral("Você Confirma a Inclusão ?");
    case 'A': return QStringLiteral("Você Confirma a Alteração ?");
    case 'E': return QStringLiteral("Você Confirma a Exclusão ?");
    default: return {};
    }
}

bool confirma(Prompter& prompter, char operacao)
{
    return prompter.confirm(textoConfirma(operacao));
}

}  // namespace rh
