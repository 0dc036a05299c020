/*
 * Supplies default answers for the Prompter boxes a subclass may leave out, plus the I/A/E
 * confirmation helper. questionOrCancel falls back to the Yes/No question and so never returns
 * Cancel. choose answers -1, and progress gives a SilentProgress.
 */
#include "core/prompter.h"

#include "core/progress.h"

namespace rh {

Prompter::Reply Prompter::questionOrCancel(const QString& text, const QString& title)
{
    return question(text, title) ? Reply::Yes : Reply::No;
}

int Prompter::choose(const QString&, const QStringList&, const QString&)
{
    return -1;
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

std::unique_ptr<Progress> Prompter::progress(const QString& /*title*/)
{
    return std::make_unique<SilentProgress>();
}

}  // namespace rh
