/*
 * Formatting helpers for the referral letter, and the dispatch that picks which store query
 * supplies its people. The address and postal lines both go through joined, which trims each part
 * and drops the blank ones. select chooses a ReferralStore query from the request's kind.
 */
#include "recruitment/referral/referral.h"

#include "core/database.h"

namespace rh::referral {

QString padded(const QString& numero)
{
    const QString t = numero.trimmed();
    // Blank input stays empty instead of turning into zeros; "123" becomes "000123".
    return t.isEmpty() ? t : t.rightJustified(6, u'0');
}

QString idade(const QDate& nascimento, const QDate& hoje)
{
    if (!nascimento.isValid())
        return {};
    return QString::number(hoje.year() - nascimento.year()) + QStringLiteral(" anos");
}

namespace {

QString joined(const QStringList& parts, const QString& prefix = QString())
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    // For example {"Rua A", " ", "Centro"} gives "Rua A - Centro"; when every part is blank the
    // result is empty, without the prefix.
    return kept.isEmpty() ? QString() : prefix + kept.join(QStringLiteral(" - "));
}

}  // namespace

QString physicianAddressLine(const Physician& m)
{
    return joined({m.endereco, m.bairro, m.cidade});
}

QString physicianPostalLine(const Physician& m)
{
    // Checked first because "CEP " followed by a blank code is not blank itself and would print on
    // its own.
    if (m.cep.trimmed().isEmpty())
        return joined({m.estado, m.telefone});
    return joined({QStringLiteral("CEP ") + m.cep.trimmed(), m.estado, m.telefone});
}

QList<ReferralPerson> select(Database& db, const QString& empresa, const ReferralRequest& r)
{
    ReferralStore store(db);
    switch (r.kind) {
    case ReferralKind::Admissional:
        return store.admittedBetween(empresa, r.de, r.ate);
    case ReferralKind::Periodico:
        return store.examDueBetween(empresa, r.de, r.ate);
    // Avulsos with candidate numbers queries the register; otherwise it falls through and, like
    // Demissional, Retorno and Mudanca, treats the numbers as employee codes padded to six
    // characters.
    case ReferralKind::Avulsos:
        if (r.candidatos) {
            QList<int> numeros;
            for (const QString& n : r.numeros)
                if (!n.trimmed().isEmpty())
                    numeros << n.toInt();
            return store.candidates(numeros);
        }
        [[fallthrough]];
    default: {
        QStringList codigos;
        for (const QString& n : r.numeros)
            if (!n.trimmed().isEmpty())
                codigos << padded(n);
        return store.employees(empresa, codigos);
    }
    }
}

}  // namespace rh::referral
