/*
 * Turns the stored codes of the history tables into the Portuguese texts shown and printed. Each
 * function maps its code either by index into a fixed list or by comparing trimmed single letters.
 * Any unknown code, including the -1 that readers use for null, yields an empty string.
 */
#include "employees/history/history_texts.h"

namespace rh::history {

namespace {

QString pick(const QStringList& list, int index)
{
    // Any index below 0 or past the end gives empty text.
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

}  // namespace

QString situacaoAcidente(qint64 number)
{
    // Any non-zero number reads as closed; only 0 is open.
    return number != 0 ? QStringLiteral("ENCERRADO") : QStringLiteral("ABERTO");
}

QString providencia(int measure)
{
    static const QStringList t{QStringLiteral("Advertência Verbal"), QStringLiteral("Advertência por Escrito"),
                               QStringLiteral("Suspensão")};
    // Indexes 0 to 2 only. Unlike providenciaImpressa, 3 gives empty text here.
    return pick(t, measure);
}

QString providenciaImpressa(int measure, const QString& days)
{
    switch (measure) {
    case 0: return QStringLiteral("Advertência Verbal");
    case 1: return QStringLiteral("Advertência por escrito");
    // The days are trimmed and inserted. Example: (2, " 5 ") gives "Suspensão por 5 dia(s)".
    case 2: return QStringLiteral("Suspensão por ") + days.trimmed() + QStringLiteral(" dia(s)");
    case 3: return QStringLiteral("Nenhuma");
    default: return {};
    }
}

QString tipoSolicitacao(int kind)
{
    static const QStringList t{QStringLiteral("Largando"), QStringLiteral("Retorno"), QStringLiteral("Socorro"),
                               QStringLiteral("Revisão")};
    return pick(t, kind);
}

QString eventoSolicitacao(const QString& outcome)
{
    const QString o = outcome.trimmed();
    if (o == u"P")
        return QStringLiteral("Procedente");
    if (o == u"I")
        return QStringLiteral("Improcedente");
    if (o == u"S")
        return QStringLiteral("Sem Ocorrência");
    return {};
}

QString servicoGrade(int service)
{
    static const QStringList t{QStringLiteral("DOBRA"), QStringLiteral("FOLGA"), QStringLiteral("ESPECIAL")};
    return pick(t, service);
}

QString servicoImpresso(int service)
{
    static const QStringList t{QStringLiteral("Dobra"), QStringLiteral("Folga")};
    // Only 0 and 1 have texts here, while servicoGrade also maps 2.
    return pick(t, service);
}

QString tipoAcidente(const QString& kind)
{
    static const QStringList t{QStringLiteral("Abalroamento"),     QStringLiteral("Colisão"),
                               QStringLiteral("Choque"),           QStringLiteral("Atropelamento"),
                               QStringLiteral("Tombamento"),       QStringLiteral("Capotagem"),
                               QStringLiteral("Pedrada"),          QStringLiteral("Queda Passag int"),
                               QStringLiteral("Queda Passag ext"), QStringLiteral("Assalto"),
                               QStringLiteral("Outros")};
    const QString k = kind.trimmed();
    // Only a single character maps. Blank, longer or lower-case codes ('a' − 'A' = 32, past the
    // end) give empty text.
    if (k.size() != 1)
        return {};
    // 'A' maps to Abalroamento, through 'K' to Outros.
    return pick(t, k.at(0).unicode() - u'A');
}

QString vitimas(const QString& mark)
{
    const QString m = mark.trimmed();
    if (m == u"V")
        return QStringLiteral("Sim");
    if (m == u"F")
        return QStringLiteral("Fatal");
    return {};
}

QString danos(const QString& material, const QString& personal)
{
    const bool m = material.trimmed() == u"S";
    const bool p = personal.trimmed() == u"S";
    if (m && p)
        return QStringLiteral("Materiais e Pessoais");
    if (m)
        return QStringLiteral("Materiais");
    if (p)
        return QStringLiteral("Pessoais");
    return {};
}

QString nota(int grade)
{
    // 1 to 4 become A to D; any other grade gives empty text.
    return grade >= 1 && grade <= 4 ? QString(QChar(u'A' + grade - 1)) : QString();
}

QString situacaoProcesso(const QString& situation)
{
    // Only "A" is open; anything else, empty included, reads as closed.
    return situation.trimmed() == u"A" ? QStringLiteral("EM ABERTO") : QStringLiteral("ENCERRADO");
}

QString metade(const QString& text, int half)
{
    // Half 0 is characters 0–49 and half 1 is 50–99; a shorter text gives a shorter or empty
    // slice.
    return text.mid(half * 50, 50);
}

QString juntos(const QStringList& parts)
{
    // Example: {" a ", "", "b"} gives "a b". Blank parts leave no double spaces.
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(u' ');
}

}  // namespace rh::history
