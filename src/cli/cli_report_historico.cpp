/*
 * Registers "report historico", which saves or prints an employee's history as a PDF. readSections
 * applies --without (sections left out) and the repeated --period options (a date range per
 * section) to a HistoryRequest. coherent calls readSections only to refuse bad input, and run
 * calls it again to fill its own request. run pads the registration to six digits, looks up the
 * employee and refuses one from another company. It then fills the request and saves the composite
 * document.
 */
#include "cli/command.h"
#include "cli/standard_options.h"
#include "core/date_field_rule.h"
#include "core/text_field_rule.h"
#include "employees/employee_store.h"
#include "employees/history/history_document.h"
#include "report/report_runner.h"

namespace rh::cli {

namespace {

// Every section key, used as the list of accepted words in the error messages of both options.
QString sectionWords()
{
    QStringList keys;
    for (int i = 0; i < kHistorySections; ++i)
        keys << history_sections::key(HistorySection(i));
    return alternatives(keys);
}

// One side of a period: empty is no limit.
bool readSide(const QString& text, QDate* out)
{
    *out = text.trimmed().isEmpty() ? QDate() : readDate(text);
    // A blank side gives an invalid QDate and is accepted as "no limit". A non-blank side must
    // parse, so "01/01/2020.." gives a start date with no end.
    return text.trimmed().isEmpty() || out->isValid();
}

// --without and --period into the request; false with the reason.
bool readSections(const Invocation& in, HistoryRequest& request, QString* error)
{
    for (const QString& name : in.text(QStringLiteral("--without")).split(u',', Qt::SkipEmptyParts)) {
        HistorySection s;
        if (!history_sections::fromName(name, &s)) {
            *error = invalidValue(QStringLiteral("--without"), name, sectionWords());
            return false;
        }
        // Every section not named here keeps the checked value that HistoryRequest starts with.
        request.checked[size_t(s)] = false;
    }
    for (const QString& value : in.values(QStringLiteral("--period"))) {
        // The section name is the text before the first '=', and the range is everything after it.
        const QString range = value.section(u'=', 1);
        HistorySection s;
        if (!history_sections::fromName(value.section(u'=', 0, 0), &s) || !range.contains(QLatin1String(".."))) {
            *error = invalidValue(QStringLiteral("--period"), value, QStringLiteral("SECAO=dd/mm/aaaa..dd/mm/aaaa; seções ")
                                                                        + sectionWords());
            return false;
        }
        Period p;
        if (!readSide(range.section(QStringLiteral(".."), 0, 0), &p.from)
            || !readSide(range.section(QStringLiteral(".."), 1), &p.to)) {
            *error = DateFieldRule::refusedMessage() + QStringLiteral(" (%1)").arg(value);
            return false;
        }
        // The order is checked only after both sides have been read, and the message quotes the
        // whole option value.
        if (isReversed(p.from, p.to)) {
            *error = reversedRangeMessage(RangeKind::Date) + QStringLiteral(" (%1)").arg(value);
            return false;
        }
        // A later --period for the same section replaces an earlier one.
        request.periods[size_t(s)] = p;
    }
    return true;
}

bool coherent(Invocation& in)
{
    if (!pdfOrPrint(in))
        return false;
    // The registration field takes six digits at most.
    const QString code = in.text(QStringLiteral("--employee"));
    if (!TextFieldRule::takes(code, 6, 0))
        return refuse(in, QStringLiteral("Registro inválido: %1 (até seis algarismos)").arg(code));
    HistoryRequest request;
    QString error;
    // The parsed request is discarded. Only the verdict and the error text are used.
    return readSections(in, request, &error) || refuse(in, error);
}

int run(Invocation& in)
{
    HistoryRequest request;
    QString error;
    // The result is ignored because coherent has already refused any input that fails here.
    readSections(in, request, &error);
    request.consolidate = in.flag(QStringLiteral("--consolidate"));
    // A code typed short is filled as the registration field fills it.
    QString code = in.text(QStringLiteral("--employee")).trimmed();
    // For example, "123" is looked up as "000123". Codes of six or more characters are left as
    // typed.
    if (code.size() < 6)
        code = code.rightJustified(6, u'0');
    AppContext& ctx = in.context();
    const std::optional<AttendanceEmployee> e = EmployeeStore(ctx.db).attendanceByCode(code);
    if (!e)
        return failed(QStringLiteral("Funcionário não encontrado"));
    // The employee's own company, as the form's company check does.
    if (e->company != ctx.session.empresa.str())
        return failed(QStringLiteral("Funcionário pertence a empresa %1; use --company %1").arg(e->company));
    request.code = code;
    request.company = ctx.session.empresa.str();
    request.jobGroup = e->jobGroup;
    request.today = ctx.clock.today();
    HistoryDocument doc(ctx.db, ctx.session, request);
    return savePdf(in, doc.composite());
}

// The menu item is open to every logged-in user.
const CommandRegistration reg({
    .words = {QStringLiteral("report"), QStringLiteral("historico")},
    .summary = QStringLiteral("histórico do funcionário em PDF"),
    .options = {valueOption(QStringLiteral("--employee"), QStringLiteral("CODIGO"), QStringLiteral("registro do funcionário"))
                    .needed(),
                flagOption(QStringLiteral("--consolidate"), QStringLiteral("\"Consolidar Empresas\"")),
                valueOption(QStringLiteral("--without"), QStringLiteral("SECAO,..."), QStringLiteral("seções que ficam de fora")),
                valueOption(QStringLiteral("--period"), QStringLiteral("SECAO=dd/mm/aaaa..dd/mm/aaaa"),
                            QStringLiteral("período de uma seção"))
                    .repeated(),
                pdfOption(), printOption()},
    .details = QStringLiteral(
        "Grava em PDF o \"Histórico do Funcionário\". Seções: cursos, acidentes, avarias, ocorrencias,\n"
        "multas, processos, frequencias, dobras (ou o texto da caixa do formulário, entre aspas).\n"
        "Um lado vazio do período não limita (\"ocorrencias=01/01/2020..\")."),
    .check = coherent,
    .run = run,
});

}  // namespace

}  // namespace rh::cli
