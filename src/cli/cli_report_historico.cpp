#include "cli/cli_commands.h"
#include "core/database.h"
#include "core/range_check.h"
#include "employees/employee_store.h"
#include "employees/history/history_document.h"
#include "report/report_runner.h"
#include "ui/data_edit.h"
#include "ui/text_edit.h"

#include <QFileInfo>

namespace rh::cli {

namespace {

const char* kHelp =
    "Uso: rh-cli --company C --user U report historico --employee CODIGO [--consolidate]\n"
    "            [--without SECAO,...] [--period SECAO=dd/mm/aaaa..dd/mm/aaaa] --pdf ARQUIVO\n"
    "Grava em PDF o \"Histórico do Funcionário\". Seções: cursos, acidentes, avarias, ocorrencias,\n"
    "multas, processos, frequencias, dobras (ou o texto da caixa do formulário, entre aspas).\n"
    "Um lado vazio do período não limita (\"ocorrencias=01/01/2020..\").\n";

bool parseDate(const QString& text, QDate* out)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *out = QDate();
        return true;
    }
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    *out = d;
    return d.isValid();
}

}  // namespace

int cmdReportHistorico(const QStringList& argsIn, const Options& opt)
{
    QStringList args = argsIn;
    HistoryRequest request;
    QString code, pdf;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == u"--help") {
            out() << kHelp << Qt::flush;
            return 0;
        }
        if (a == u"--consolidate") {
            request.consolidate = true;
            continue;
        }
        if (a != u"--employee" && a != u"--without" && a != u"--period" && a != u"--pdf") {
            err() << QStringLiteral("Argumento inesperado: %1").arg(a) << Qt::endl << kHelp;
            return 2;
        }
        if (args.isEmpty()) {
            err() << QStringLiteral("Falta o valor de %1").arg(a) << Qt::endl;
            return 2;
        }
        const QString value = args.takeFirst();
        if (a == u"--employee") {
            code = value.trimmed();
        } else if (a == u"--pdf") {
            pdf = value;
        } else if (a == u"--without") {
            for (const QString& name : value.split(u',', Qt::SkipEmptyParts)) {
                HistorySection s;
                if (!history_sections::fromName(name, &s)) {
                    err() << QStringLiteral("Seção desconhecida: %1").arg(name) << Qt::endl << kHelp;
                    return 2;
                }
                request.checked[size_t(s)] = false;
            }
        } else {
            const QString name = value.section(u'=', 0, 0);
            const QString range = value.section(u'=', 1);
            HistorySection s;
            if (!history_sections::fromName(name, &s) || !range.contains(QLatin1String(".."))) {
                err() << QStringLiteral("Período inválido: %1 (use SECAO=dd/mm/aaaa..dd/mm/aaaa)").arg(value) << Qt::endl;
                return 2;
            }
            Period p;
            if (!parseDate(range.section(QStringLiteral(".."), 0, 0), &p.from) ||
                !parseDate(range.section(QStringLiteral(".."), 1), &p.to)) {
                err() << TDataEdit::refusedMessage() << QStringLiteral(" (%1)").arg(value) << Qt::endl;
                return 2;
            }
            if (isReversed(p.from, p.to)) {
                err() << reversedRangeMessage(RangeKind::Date) << QStringLiteral(" (%1)").arg(value) << Qt::endl;
                return 2;
            }
            request.periods[size_t(s)] = p;
        }
    }
    if (code.isEmpty() || pdf.isEmpty()) {
        err() << kHelp << Qt::flush;
        return 2;
    }
    // The registration field takes six digits at most and fills a code
    // typed short with zeros.
    if (!TTextEdit::takes(code, 6, 0)) {
        err() << QStringLiteral("Registro inválido: %1 (até seis algarismos)").arg(code) << Qt::endl;
        return 2;
    }
    if (code.size() < 6)
        code = code.rightJustified(6, u'0');

    auto s = CliSession::login(opt, 0);
    if (!s)
        return 1;
    AppContext& ctx = s->context();
    try {
        const std::optional<AttendanceEmployee> e = EmployeeStore(ctx.db).attendanceByCode(code);
        if (!e) {
            err() << "Funcionário não encontrado" << Qt::endl;
            return 1;
        }
        // The employee's own company, as the form's company check does.
        if (e->company != ctx.session.empresa.str()) {
            err() << QStringLiteral("Funcionário pertence a empresa %1; use --company %1").arg(e->company) << Qt::endl;
            return 1;
        }
        request.code = code;
        request.company = ctx.session.empresa.str();
        request.jobGroup = e->jobGroup;
        request.today = ctx.clock.today();
        HistoryDocument doc(ctx.db, ctx.session, request);
        QString error;
        if (!report::ReportRunner::writePdf(doc.composite(), QFileInfo(pdf).absoluteFilePath(), &error)) {
            err() << error << Qt::endl;
            return 1;
        }
    } catch (const DbError& e) {
        err() << e.text() << Qt::endl;
        return 1;
    }
    out() << QFileInfo(pdf).absoluteFilePath() << Qt::endl;
    return 0;
}

}  // namespace rh::cli
