/*
 * Maps the integer-coded FOLFUNCI columns to their display texts and formats the profile's sex and
 * age. Each column's table is a function-local static built on first use and returned by
 * reference; texto_codigo indexes it by the stored value.
 */
#include "employees/employee_codes.h"

namespace rh {

const QStringList& codeTable(CodedColumn column)
{
    static const QStringList c11{QStringLiteral("HORA"), QStringLiteral("DIA"), QStringLiteral("MÊS")};
    static const QStringList c15{
        QStringLiteral("ANALFABETO"),          QStringLiteral("4ª SÉRIE INCOMPLETA"), QStringLiteral("4ª SÉRIE COMPLETA"),
        QStringLiteral("1º GRAU INCOMPLETO"),  QStringLiteral("1º GRAU COMPLETO"),    QStringLiteral("2º GRAU INCOMPLETO"),
        QStringLiteral("2º GRAU COMPLETO"),    QStringLiteral("SUPERIOR INCOMPLETO"), QStringLiteral("SUPERIOR COMPLETO"),
        QStringLiteral("POS-GRADUAÇÃO"),       QStringLiteral("MESTRADO"),            QStringLiteral("DOUTORADO"),
        QStringLiteral("POS-DOUTORADO")};
    static const QStringList c16{QStringLiteral("MASCULINO"), QStringLiteral("FEMININO")};
    static const QStringList c17{QStringLiteral("SOLTEIRO"),   QStringLiteral("CASADO"), QStringLiteral("DESQUITADO"),
                                 QStringLiteral("DIVORCIADO"), QStringLiteral("VIÚVO"),  QStringLiteral("OUTROS")};
    static const QStringList cor{QStringLiteral("Indígena"), QStringLiteral("Branca"), QStringLiteral("Preta"),
                                 QStringLiteral("Amarela"),  QStringLiteral("Parda"),  QStringLiteral("Outra")};
    static const QStringList sangue{QStringLiteral("A+"), QStringLiteral("A-"), QStringLiteral("AB+"), QStringLiteral("AB-"),
                                    QStringLiteral("O+"), QStringLiteral("O-"), QStringLiteral("B+"),  QStringLiteral("B-")};
    switch (column) {
    case CodedColumn::FP_C11: return c11;
    case CodedColumn::FP_C15: return c15;
    case CodedColumn::FP_C16: return c16;
    case CodedColumn::FP_C17: return c17;
    case CodedColumn::FP_COR: return cor;
    case CodedColumn::FP_SANGUE: return sangue;
    }
    // Reached only for a value outside the enumerators, which falls back to the sex table.
    return c16;
}

QString texto_codigo(CodedColumn column, int value)
{
    const QStringList& table = codeTable(column);
    // Negative or past-the-end values give an empty text; for example FP_C16 with value 2.
    return value >= 0 && value < table.size() ? table.at(value) : QString();
}

QString sexoPerfil(int fpC16)
{
    // Any nonzero code reads as female.
    return fpC16 != 0 ? QStringLiteral("Feminino") : QStringLiteral("Masculino");
}

QString idade(const QDate& nascimento, const QDate& hoje)
{
    if (!nascimento.isValid() || !hoje.isValid())
        return {};
    const qint64 d = nascimento.daysTo(hoje);
    // A birth date after today gives an empty text.
    if (d < 0)
        return {};
    // Below 366 days the years are 0; otherwise years are d / 365. For d = 15500: 42 years,
    // remainder 170 days, 5 months, giving "42 anos e 5 meses".
    const qint64 anos = d < 366 ? 0 : d / 365;
    const qint64 resto = d - anos * 365;
    // A remainder under 31 days shows no months; at d = 365 the remainder is 365 days, giving "0
    // anos e 12 meses".
    const qint64 meses = resto < 31 ? 0 : resto / 30;
    QString t = QString::number(anos) + QStringLiteral(" anos");
    if (meses > 0)
        t += QStringLiteral(" e ") + QString::number(meses) + QStringLiteral(" meses");
    return t;
}

}  // namespace rh
