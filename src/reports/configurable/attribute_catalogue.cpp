/*
 * Holds the fixed table of employee, vacation and working-hours columns that a configurable report
 * can show. Each entry carries a caption, a column, a type letter, a width, decimals, an alignment
 * letter and a coded flag. catalogue builds the list on first use and returns that same list
 * afterwards. Lookups by column scan it in table order and return the first match. descriptor,
 * typeName and alignName turn an entry's letters and numbers into the text forms shown to the
 * user.
 */
#include "reports/configurable/attribute_catalogue.h"

namespace rh::configurable {

namespace {

// One table row. The caption is a UTF-16 literal so accented text survives. The type letter is one
// of C, D, I, N and the alignment letter one of E, C, D, as typeName and alignName spell them out.
struct Row {
    const char16_t* caption;
    const char* column;
    char type;
    int width;
    int decimals;
    char align;
    bool coded;
};

// Row order is the order of catalogue() and the index that attributeIndex returns, so inserting a
// row shifts the index of every later one. Captions repeat: "Habilitação" names both FP_HAB and
// FP_D23. Each column appears in only one row, which is why a column lookup is unambiguous.
const Row kRows[] = {
    {u"Nº de Registro", "FP_COD", 'C', 6, 0, 'C', false},
    {u"Nome", "FP_NOM", 'C', 40, 0, 'E', false},
    {u"Condição", "FP_CON", 'C', 2, 0, 'C', false},
    {u"Centro de Custo", "FP_CCU", 'C', 7, 0, 'C', false},
    {u"C.B.O.", "FP_CBO", 'C', 6, 0, 'C', false},
    {u"Codigo da Função", "FP_FUN", 'C', 3, 0, 'C', false},
    {u"Descrição da Função", "F_DE", 'C', 20, 0, 'E', false},
    {u"Nº Sindicato", "FP_DET", 'C', 6, 0, 'C', false},
    {u"Endereço", "FP_LOG", 'C', 40, 0, 'E', false},
    {u"Bairro", "FP_BAI", 'C', 20, 0, 'E', false},
    {u"Cep", "FP_CEP", 'C', 10, 0, 'E', false},
    {u"Cidade", "FP_CID", 'C', 20, 0, 'E', false},
    {u"Estado", "FP_EST", 'C', 2, 0, 'C', false},
    {u"Telefone", "FP_TEL", 'C', 15, 0, 'E', false},
    {u"Nome do Pai", "FP_PAI", 'C', 40, 0, 'E', false},
    {u"Nome da Mãe", "FP_MAE", 'C', 40, 0, 'E', false},
    {u"Nº da CTPS", "FP_NCT", 'C', 7, 0, 'E', false},
    {u"Série CTPS", "FP_SCT", 'C', 5, 0, 'E', false},
    {u"Pis", "FP_PIS", 'C', 11, 0, 'E', false},
    {u"Cic", "FP_CIC", 'C', 11, 0, 'E', false},
    {u"Nº Identidade", "FP_ID1", 'C', 15, 0, 'E', false},
    {u"Orgão Emissor", "FP_ID2", 'C', 5, 0, 'E', false},
    {u"RG-Emissão", "FP_D24", 'D', 10, 0, 'C', false},
    {u"Título de Eleitor", "FP_TIT", 'C', 20, 0, 'E', false},
    {u"Certif. Reservista", "FP_RES", 'C', 20, 0, 'E', false},
    {u"Habilitação", "FP_HAB", 'C', 20, 0, 'C', false},
    {u"Banco que Recebe", "FP_BAN", 'C', 3, 0, 'C', false},
    {u"Conta Corrente", "FP_NCC", 'C', 20, 0, 'C', false},
    {u"Admissão", "FP_D11", 'D', 10, 0, 'C', false},
    {u"Opção", "FP_D12", 'D', 10, 0, 'C', false},
    {u"Nascimento", "FP_D13", 'D', 10, 0, 'C', false},
    {u"Exame Médico", "FP_D21", 'D', 10, 0, 'C', false},
    {u"Detro", "FP_D22", 'D', 10, 0, 'C', false},
    {u"Habilitação", "FP_D23", 'D', 10, 0, 'C', false},
    {u"Prazo Experiencia", "FP_D14", 'D', 10, 0, 'C', false},
    {u"Afastamento", "FP_D31", 'D', 10, 0, 'C', false},
    {u"Retorno Benefício", "FP_D32", 'D', 10, 0, 'C', false},
    {u"Última Competência", "FP_D33", 'D', 10, 0, 'C', false},
    {u"Tipo de Salario", "FP_C11", 'I', 4, 0, 'C', true},
    {u"Horas p/Semana", "FP_C12", 'I', 2, 0, 'C', false},
    {u"Horário de Trabalho", "FP_C13", 'C', 2, 0, 'C', false},
    {u"Grau de Instrução", "FP_C15", 'I', 19, 0, 'C', true},
    {u"Sexo", "FP_C16", 'I', 9, 0, 'C', true},
    {u"Estado Civil", "FP_C17", 'I', 10, 0, 'C', true},
    {u"Raça/Cor", "FP_COR", 'I', 8, 0, 'C', true},
    {u"Sangue", "FP_SANGUE", 'I', 3, 0, 'C', true},
    {u"% Insalubridade", "FP_INS", 'I', 2, 0, 'C', false},
    {u"% Periculosidade", "FP_PER", 'I', 2, 0, 'C', false},
    {u"Contrib.Assistencial", "FP_DF1", 'C', 1, 0, 'C', false},
    {u"Contrib. Sindical", "FP_DF2", 'C', 1, 0, 'C', false},
    {u"Assistência Médica", "FP_DF3", 'C', 1, 0, 'C', false},
    {u"Refeição", "FP_DF4", 'C', 1, 0, 'C', false},
    {u"Cooperativa", "FP_DF5", 'C', 1, 0, 'C', false},
    {u"Seguro de Vida", "FP_DF6", 'C', 1, 0, 'C', false},
    {u"Nº Depend de SF", "FP_DSF", 'I', 40, 0, 'C', false},
    {u"Nº Depend de IR", "FP_DIR", 'I', 6, 0, 'C', false},
    {u"Salário Atual", "FP_SAT", 'N', 12, 2, 'D', false},
    {u"Salário Anterior", "FP_SAN", 'N', 12, 2, 'D', false},
    {u"Cartão SBE", "FP_CARTAO", 'C', 16, 0, 'C', false},
    {u"Categoria", "FP_CAT", 'C', 2, 0, 'C', false},
    {u"FÉRIAS Aq. Inicial", "RF_AQ1", 'D', 10, 0, 'C', false},
    {u"FÉRIAS Aq. Final", "RF_AQ2", 'D', 10, 0, 'C', false},
    {u"FÉRIAS Gozo Inicial", "RF_GO1", 'D', 10, 0, 'C', false},
    {u"FÉRIAS Gozo Final", "RF_GO2", 'D', 10, 0, 'C', false},
    {u"FÉRIAS Data Aviso", "RF_AVI", 'D', 10, 0, 'C', false},
    {u"FÉRIAS Data Recibo", "RF_REC", 'D', 10, 0, 'C', false},
    {u"FÉRIAS Dias Gozo", "RF_DIA", 'I', 2, 0, 'C', false},
    {u"FÉRIAS Faltas", "RF_FAL", 'I', 2, 0, 'C', false},
    {u"HORÁRIO Inicio Jorn.", "H_ENT", 'C', 5, 0, 'C', false},
    {u"HORÁRIO Fim de Jorn.", "H_SAI", 'C', 5, 0, 'C', false},
    {u"HORÁRIO Inicio Inter", "H_IN1", 'C', 5, 0, 'C', false},
    {u"HORÁRIO Fim do Inter", "H_IN2", 'C', 5, 0, 'C', false},
    {u"HORÁRIO Carga Horár.", "H_CHO", 'C', 5, 0, 'C', false},
};

QList<Attribute> build()
{
    QList<Attribute> out;
    for (const Row& r : kRows)
        out << Attribute{QString::fromUtf16(r.caption), QString::fromLatin1(r.column), QLatin1Char(r.type), r.width,
                         r.decimals, QLatin1Char(r.align), r.coded};
    return out;
}

}  // namespace

const QList<Attribute>& catalogue()
{
    // The function-local static is initialised once, on the first call; C++ makes that
    // initialisation thread-safe. The returned reference stays valid for the rest of the program.
    static const QList<Attribute> list = build();
    return list;
}

int attributeIndex(const QString& column)
{
    // The lookup trims the column first, so "FP_COD  " finds FP_COD. The comparison is
    // case-sensitive, and the result is -1 when no row matches.
    const QString c = column.trimmed();
    const QList<Attribute>& all = catalogue();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).column == c)
            return i;
    return -1;
}

const Attribute* findAttribute(const QString& column)
{
    const int i = attributeIndex(column);
    // The pointer refers into the static list, so it remains valid. An unknown column gives
    // nullptr.
    return i < 0 ? nullptr : &catalogue().at(i);
}

QString descriptor(const Attribute& a)
{
    // The column is padded to ten characters but not truncated, and the width is zero-filled to
    // three digits. For example, Salário Atual gives "FP_SAT     N 012 2 D".
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(a.column.leftJustified(10, QLatin1Char(' ')))
        .arg(a.type)
        .arg(a.width, 3, 10, QLatin1Char('0'))
        .arg(a.decimals)
        .arg(a.align);
}

Source sourceOf(const QString& column)
{
    // Columns starting with "RF" are vacation columns and those with "H_" are working-hours
    // columns. Every other column, including F_DE, belongs to the employee source.
    if (column.startsWith(QLatin1String("RF")))
        return Source::Vacation;
    if (column.startsWith(QLatin1String("H_")))
        return Source::WorkingHours;
    return Source::Employee;
}

QString typeName(QChar type)
{
    switch (type.unicode()) {
    case 'C': return QStringLiteral("Texto");
    case 'D': return QStringLiteral("Data");
    case 'I': return QStringLiteral("Inteiro");
    case 'N': return QStringLiteral("Númerico");
    }
    // An unknown type letter gives an empty string.
    return {};
}

QString alignName(QChar align)
{
    switch (align.unicode()) {
    case 'E': return QStringLiteral("Esquerda");
    case 'C': return QStringLiteral("Centro");
    case 'D': return QStringLiteral("Direita");
    }
    // An unknown alignment letter gives an empty string.
    return {};
}

}  // namespace rh::configurable
