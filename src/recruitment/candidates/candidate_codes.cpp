/*
 * Code lists behind the candidate columns: each column stores a position in one of these lists.
 * item, shownPosition and the sex helpers turn positions and letters into captions and back,
 * guarding against out-of-range values.
 */
#include "recruitment/candidates/candidate_codes.h"

namespace rh::candidate_codes {

const QStringList& situacoes()
{
    // Position equals the C_SIT digit: "0" is "Candidato", "4" is "ADMITIDO". Each list is built
    // on first call and lives until exit, and a static local's initialization is thread-safe.
    static const QStringList l{QStringLiteral("Candidato"), QStringLiteral("Apto"),
                               QStringLiteral("Apto, com Reservas"), QStringLiteral("Recusado"),
                               QStringLiteral("ADMITIDO")};
    return l;
}

QString situacaoFiltro(const QString& codigo)
{
    // Code "4" gets mixed case here instead of the form's upper-case caption.
    if (codigo == u"4")
        return QStringLiteral("Admitido");
    bool ok = false;
    const int i = codigo.toInt(&ok);
    // Non-numeric text gives an empty caption. "2" gives "Apto, com Reservas", while "9" or "-1"
    // fall outside the list and also give an empty caption.
    return ok ? item(situacoes(), i) : QString();
}

const QStringList& sexos()
{
    static const QStringList l{QStringLiteral("MASCULINO"), QStringLiteral("FEMININO")};
    return l;
}

const QStringList& nacionalidades()
{
    // Stored C_CAR4 values are positions, not the leading codes: position 0 is "10 - BRASILEIRO"
    // and position 2 is "21 - ARGENTINO". Inserting an item anywhere but at the end shifts every
    // stored candidate's nationality.
    static const QStringList l{
        QStringLiteral("10 - BRASILEIRO"), QStringLiteral("20 - NATURALIZADO BRASILEIRO"),
        QStringLiteral("21 - ARGENTINO"), QStringLiteral("22 - BOLIVIANO"), QStringLiteral("23 - CHILENO"),
        QStringLiteral("24 - PARAGUAIO"), QStringLiteral("25 - URUGUAIO"), QStringLiteral("30 - ALEMÃO"),
        QStringLiteral("31 - BELGA"), QStringLiteral("32 - BRITANICO"), QStringLiteral("34 - CANADENSE"),
        QStringLiteral("35 - ESPANHOL"), QStringLiteral("36 - NORTE AMERICANO (EUA)"),
        QStringLiteral("37 - FRANCES"), QStringLiteral("38 - SUIÇO"), QStringLiteral("39 - ITALIANO"),
        QStringLiteral("41 - JAPONÊS"), QStringLiteral("42 - CHINÊS"), QStringLiteral("43 - COREANO"),
        QStringLiteral("45 - PORTUGUES"), QStringLiteral("48 - OUTROS LATINO AMERICANO"),
        QStringLiteral("49 - OUTROS ASIÁTICOS"), QStringLiteral("50 - OUTROS")};
    return l;
}

const QStringList& estadosCivis()
{
    static const QStringList l{QStringLiteral("SOLTEIRO"), QStringLiteral("CASADO"), QStringLiteral("SEPARADO"),
                               QStringLiteral("DIVORCIADO"), QStringLiteral("VIÚVO"), QStringLiteral("OUTROS")};
    return l;
}

const QStringList& estadosCivisFiltro()
{
    // Same size and order as estadosCivis with only position 2 captioned differently, so a
    // position means the same in both.
    static const QStringList l{QStringLiteral("SOLTEIRO"), QStringLiteral("CASADO"), QStringLiteral("DESQUITADO"),
                               QStringLiteral("DIVORCIADO"), QStringLiteral("VIÚVO"), QStringLiteral("OUTROS")};
    return l;
}

const QStringList& instrucoes()
{
    // The position is the leading number minus one: "5 - 1º GRAU COMPLETO" is stored as 4.
    static const QStringList l{
        QStringLiteral("1 - ANALFABETO"), QStringLiteral("2 - 4ª SÉRIE INCOMPLETA"),
        QStringLiteral("3 - 4ª SÉRIE COMPLETA"), QStringLiteral("4 - 1º GRAU INCOMPLETO"),
        QStringLiteral("5 - 1º GRAU COMPLETO"), QStringLiteral("6 - 2º GRAU INCOMPLETO"),
        QStringLiteral("7 - 2º GRAU COMPLETO"), QStringLiteral("8 - SUPERIOR INCOMPLETO"),
        QStringLiteral("9 - SUPERIOR COMPLETO")};
    return l;
}

const QStringList& religioes()
{
    static const QStringList l{
        QStringLiteral("01 Protestante"), QStringLiteral("02 Católico"), QStringLiteral("03 Espírita"),
        QStringLiteral("04 Batista"), QStringLiteral("05 Cristão"), QStringLiteral("06 Evangélico"),
        QStringLiteral("07 Assembléia de Deus"), QStringLiteral("08 Testem. Jeová"), QStringLiteral("09 Outros")};
    return l;
}

const QStringList& origens()
{
    static const QStringList l{QStringLiteral("Ficha"), QStringLiteral("Currículum"), QStringLiteral("Renovação")};
    return l;
}

const QStringList& estados()
{
    // 27 two-letter states in alphabetical order.
    static const QStringList l{
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
        QStringLiteral("SP"), QStringLiteral("TO")};
    return l;
}

QString item(const QStringList& list, int position)
{
    // Example: item(sexos(), 2) returns an empty text, as does any negative position.
    return position >= 0 && position < list.size() ? list.at(position) : QString();
}

int shownPosition(const QStringList& list, int stored)
{
    // Values in range pass through unchanged; 23 for nacionalidades() becomes -1.
    return stored >= 0 && stored < list.size() ? stored : -1;
}

QString sexLetter(int position)
{
    const QString s = item(sexos(), position);
    // Position 0 ("MASCULINO") gives "M"; position -1 or 2 gives an empty text.
    return s.isEmpty() ? QString() : s.left(1);
}

int sexPosition(const QString& letter)
{
    // Exact, case-sensitive match: "m" or "M " gives -1.
    if (letter == u"M")
        return 0;
    if (letter == u"F")
        return 1;
    return -1;
}

}  // namespace rh::candidate_codes
