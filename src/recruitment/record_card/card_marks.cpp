/*
 * Maps the stored position codes for schooling, marital status and job group to the printed labels
 * of layout 1 and to the box indexes of layout 2.
 */
#include "recruitment/record_card/card_marks.h"

#include <initializer_list>

namespace rh::card_marks {

namespace {

QString itemOf(std::initializer_list<const char16_t*> list, int position)
{
    // Negative or too large positions give an empty string, which prints as a blank box.
    if (position < 0 || position >= int(list.size()))
        return {};
    return QString::fromUtf16(*(list.begin() + position));
}

}  // namespace

QString instrucao(int p)
{
    return itemOf({u"ANALFABETO", u"4ª SÉRIE INCOMPLETA", u"4ª SÉRIE COMPLETA", u"1º GRAU INCOMPLETO",
                   u"1º GRAU COMPLETO", u"2º GRAU INCOMPLETO", u"2º GRAU COMPLETO", u"SUPERIOR INCOMPLETO",
                   u"SUPERIOR COMPLETO"},
                  p);
}

QString estadoCivil(int p)
{
    return itemOf({u"SOLTEIRO", u"CASADO", u"DESQUITADO", u"DIVORCIADO", u"VIÚVO", u"OUTROS"}, p);
}

int caixaFuncao(int grupo)
{
    return grupo == 3 ? 0 : grupo == 2 ? 1 : 2;
}

int caixaEstadoCivil(int p)
{
    switch (p) {
    case 0: return 0;
    case 1: return 1;
    case 4: return 2;
    case 2:
    case 3: return 3;
    case 5: return 4;
    default: return -1;
    }
}

Escolaridade escolaridade(int p)
{
    if (p >= 1 && p <= 3)
        return {0, false};
    if (p == 4)
        return {0, true};
    // Positions 5 to 8 take two per block: 5 and 6 give block 1, 7 and 8 give block 2, and an even
    // position means Completo.
    if (p >= 5 && p <= 8)
        return {1 + (p - 5) / 2, p % 2 == 0};
    return {};
}

}  // namespace rh::card_marks
