/*
 * Implements the "alteracoes" command: the change history of a date period, written as a text
 * listing or a PDF. It reads the period, user and table options, keeps the recorded tables whose
 * forms the session may open, and streams the matching rows with streamPeriod. The rows go to
 * ChangeListing::write when --text is given, or otherwise to Tqr_alteracoes and savePdf. The check
 * run before it requires one output and a --from no later than --to.
 */
#include "changes/change_history_store.h"
#include "changes/change_listing.h"
#include "changes/change_rights.h"
#include "changes/qr_alteracoes.h"
#include "cli/command.h"
#include "cli/standard_options.h"
#include "core/database.h"

namespace rh::cli {

namespace {

int run(Invocation& in)
{
    AppContext& ctx = in.context();
    ChangePeriod period;
    period.from = in.date(QStringLiteral("--from"));
    period.to = in.date(QStringLiteral("--to"));
    period.user = in.text(QStringLiteral("--user"));
    period.table = in.text(QStringLiteral("--table"));
    // The changes of the records whose forms the user may open, and his
    // own password changes: what the forms would show him.
    QStringList tables;
    // The key is empty because the period spans every record; USUARIOS drops out here, and the
    // user's own password changes come back through `own`.
    for (const QString& t : ChangeHistoryStore::recordedTables())
        if (mayViewChanges(t, QString(), ctx.session))
            tables << t;
    const QString own = ctx.session.usuario.str().trimmed();
    // The subtitle is the two dates as dd/MM/yyyy joined by " a ", used by both outputs.
    const QString subtitle = QStringLiteral("%1 a %2")
                                 .arg(period.from.toString(QStringLiteral("dd/MM/yyyy")),
                                      period.to.toString(QStringLiteral("dd/MM/yyyy")));
    try {
        ChangeHistoryStore store(ctx.db);
        if (in.has(QStringLiteral("--text"))) {
            QString error;
            // The heading is the report's title plus the subtitle, so the text file names the same
            // period as the PDF.
            const bool ok = ChangeListing::write(store.streamPeriod(period, tables, own),
                                                 Tqr_alteracoes::title() + QStringLiteral(" - ") + subtitle,
                                                 in.text(QStringLiteral("--text")), &error);
            return listingWritten(in, ok, error);
        }
        Tqr_alteracoes qr(ctx.session, ctx.clock.today(), subtitle);
        qr.setRows(store.streamPeriod(period, tables, own));
        return savePdf(in, qr);
    } catch (const DbError& e) {
        return failed(e.text());
    }
}

const CommandRegistration reg({
    .words = {QStringLiteral("alteracoes")},
    .summary = QStringLiteral("histórico de alterações de um período (texto ou PDF)"),
    .options = {dateOption(QStringLiteral("--from"), QStringLiteral("primeiro dia do período")).needed(),
                dateOption(QStringLiteral("--to"), QStringLiteral("último dia do período")).needed(),
                valueOption(QStringLiteral("--user"), QStringLiteral("USUARIO"), QStringLiteral("só as alterações deste usuário")),
                valueOption(QStringLiteral("--table"), QStringLiteral("TABELA"), QStringLiteral("só as alterações desta tabela (FOLCANDI, FUNC_TABELA1, …)")),
                textOption(), pdfOption(), printOption()},
    .details = QStringLiteral(
        "Histórico de Alterações: cada campo incluído, alterado ou excluído pelo RH no período, com data, hora,\n"
        "usuário, empresa, estação e programa. Só aparecem as alterações dos cadastros que o usuário pode abrir\n"
        "(os mesmos direitos das telas) e as trocas da sua própria senha. Dados clínicos, anamnese e\n"
        "acompanhamentos mostram só que foram alterados, nunca os valores."),
    .check = [](Invocation& in) { return oneOutput(in) && periodInOrder(in, QStringLiteral("--from"), QStringLiteral("--to")); },
    .run = run,
});

}  // namespace

}  // namespace rh::cli
