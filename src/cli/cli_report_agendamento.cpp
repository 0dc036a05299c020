#include "cli/cli_commands.h"
#include "core/database.h"
#include "recruitment/qr_agendamento.h"
#include "report/report_runner.h"
#include "ui/data_edit.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace rh::cli {

namespace {

const char* kHelp =
    "Uso: rh-cli --company C --user U report agendamento --date dd/mm/aaaa [--time hh:mm] --pdf ARQUIVO\n"
    "Grava em PDF o relatório \"Agendamento para Teste/Entrevista\" do dia (e da hora, se informada).\n";

// "hh:mm" with hours below 24 and minutes below 60 ("9:30" reads 09:30);
// empty when the text is no time of day.
QString timeOfDay(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    if (h > 23 || min > 59)
        return {};
    return QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(min, 2, 10, QLatin1Char('0'));
}

}  // namespace

int cmdReportAgendamento(const QStringList& argsIn, const Options& opt)
{
    QStringList args = argsIn;
    QString dateText, timeText, pdf;
    bool hasTime = false;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == u"--help") {
            out() << kHelp << Qt::flush;
            return 0;
        }
        QString* target = a == u"--date" ? &dateText : a == u"--time" ? &timeText : a == u"--pdf" ? &pdf : nullptr;
        if (!target) {
            err() << QStringLiteral("Argumento inesperado: %1").arg(a) << Qt::endl << kHelp;
            return 2;
        }
        if (args.isEmpty()) {
            err() << QStringLiteral("Falta o valor de %1").arg(a) << Qt::endl;
            return 2;
        }
        *target = args.takeFirst();
        hasTime = hasTime || target == &timeText;
    }
    if (dateText.isEmpty() || pdf.isEmpty()) {
        err() << kHelp << Qt::flush;
        return 2;
    }
    // Day, month and year in full ("05/03/2024" or "5/3/2024"); an
    // impossible date is refused with the date field's message.
    QDate dia = QDate::fromString(dateText.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid())
        dia = QDate::fromString(dateText.trimmed(), QStringLiteral("d/M/yyyy"));
    if (!dia.isValid()) {
        err() << TDataEdit::refusedMessage() << QStringLiteral(" (%1)").arg(dateText) << Qt::endl;
        return 2;
    }
    const QString hora = hasTime ? timeOfDay(timeText) : QString();
    if (hasTime && hora.isEmpty()) {
        err() << QStringLiteral("Hora informada, incoerente: %1 (use hh:mm)").arg(timeText) << Qt::endl;
        return 2;
    }

    // The menu item has no rights position: every logged-in user may run it.
    auto s = CliSession::login(opt, 0);
    if (!s)
        return 1;
    AppContext& ctx = s->context();
    Tqr_agendamento qr(ctx.session, ctx.clock.today(), dia.toString(QStringLiteral("dd/MM/yyyy")));
    try {
        qr.select(ctx.db, dia, hora);
    } catch (const DbError& e) {
        err() << e.text() << Qt::endl;
        return 1;
    }
    QString error;
    if (!report::ReportRunner::writePdf(qr, QFileInfo(pdf).absoluteFilePath(), &error)) {
        err() << error << Qt::endl;
        return 1;
    }
    out() << QFileInfo(pdf).absoluteFilePath() << Qt::endl;
    return 0;
}

}  // namespace rh::cli
