/*
 * Grants a right when the direitos character at position n, counted from 1, is above '0';
 * out-of-range positions grant nothing.
 */
#include "core/session.h"

namespace rh {

bool direitoConcedido(const QString& direitos, int posicao)
{
    if (posicao < 1 || posicao > direitos.size())
        return false;
    return direitos.at(posicao - 1).unicode() > u'0';
}

bool Session::temDireito(int posicao) const
{
    return direitoConcedido(direitos, posicao);
}

}  // namespace rh
