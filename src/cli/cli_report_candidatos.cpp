#include "cli/cli_commands.h"
#include "core/database.h"
#include "recruitment/candidate_list/candidate_listing.h"
#include "recruitment/candidate_list/qr_candidatos.h"
#include "report/report_runner.h"
#include "ui/text_edit.h"

#include <QFileInfo>
#include <QMap>

namespace rh::cli {

namespace {

const char* kHelp =
    "Uso: rh-cli --company C --user U report candidatos [--order registro|nome|identidade]\n"
    "       [--situacao 0|1|2|3|4] [--funcao COD] [--indicacao NOME] [--sexo M|F]\n"
    "       [--estado-civil N] [--instrucao N] [--nome TEXTO] [--normal] (--text ARQUIVO | --pdf ARQUIVO)\n"
    "Grava o relatório \"Cadastro de Candidatos\": em texto de 132 colunas (--text, com os códigos de\n"
    "impressão condensada, ou normal com --normal) ou em PDF (--pdf).\n"
    "Situação: 0 Candidato, 1 Apto, 2 Apto com Reservas, 3 Recusado, 4 Admitido (padrão: todas).\n"
    "Estado civil 0 a 5 e instrução 0 a 8 são as posições das listas do cadastro.\n";

int usage(const QString& message)
{
    err() << message << Qt::endl << kHelp << Qt::flush;
    return 2;
}

// A list position from 0 to `max`; -1 when the text is none.
int listPosition(const QString& text, int max)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= max ? n : -1;
}

}  // namespace

int cmdReportCandidatos(const QStringList& argsIn, const Options& opt)
{
    QStringList args = argsIn;
    QMap<QString, QString> v;
    bool normal = false;
    const QStringList valued{"--order", "--situacao", "--funcao", "--indicacao", "--sexo", "--estado-civil",
                             "--instrucao", "--nome", "--text", "--pdf"};
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == u"--help") {
            out() << kHelp << Qt::flush;
            return 0;
        }
        if (a == u"--normal") {
            normal = true;
            continue;
        }
        if (!valued.contains(a))
            return usage(QStringLiteral("Argumento inesperado: %1").arg(a));
        if (args.isEmpty())
            return usage(QStringLiteral("Falta o valor de %1").arg(a));
        v[a] = args.takeFirst();
    }
    if (v.contains("--text") == v.contains("--pdf"))
        return usage(QStringLiteral("Informe --text ARQUIVO ou --pdf ARQUIVO"));

    CandidateListOrder order = CandidateListOrder::Identidade;
    const QString o = v.value("--order", QStringLiteral("identidade")).toLower();
    if (o == u"registro")
        order = CandidateListOrder::Registro;
    else if (o == u"nome")
        order = CandidateListOrder::Nome;
    else if (o != u"identidade")
        return usage(QStringLiteral("Ordem desconhecida: %1").arg(o));

    CandidateFilter f;
    f.porPrimeiroNome = true;
    if (v.contains("--situacao")) {
        const int s = listPosition(v["--situacao"], 4);
        if (s < 0)
            return usage(QStringLiteral("Situação desconhecida: %1").arg(v["--situacao"]));
        f.situacao = QString::number(s);
    }
    // The job-title field: three digits at most, filled with zeros.
    if (!TTextEdit::takes(v.value("--funcao"), 3, 0))
        return usage(QStringLiteral("Código de função inválido: %1 (até três algarismos)").arg(v.value("--funcao")));
    f.funcao = TTextEdit::normalized(v.value("--funcao"), 3, 0);
    f.indicador = v.value("--indicacao").trimmed().toUpper();
    if (v.contains("--sexo")) {
        f.sexo = v["--sexo"].trimmed().toUpper().left(1);
        if (f.sexo != u"M" && f.sexo != u"F")
            return usage(QStringLiteral("Sexo desconhecido: %1 (use M ou F)").arg(v["--sexo"]));
    }
    if (v.contains("--estado-civil") && (f.estadoCivil = listPosition(v["--estado-civil"], 5)) < 0)
        return usage(QStringLiteral("Estado civil desconhecido: %1 (0 a 5)").arg(v["--estado-civil"]));
    if (v.contains("--instrucao") && (f.instrucao = listPosition(v["--instrucao"], 8)) < 0)
        return usage(QStringLiteral("Instrução desconhecida: %1 (0 a 8)").arg(v["--instrucao"]));
    f.nome = v.value("--nome").trimmed().toUpper();

    // "Relatório" -> "Candidatos" -> "Candidatos" needs rights position 101.
    auto s = CliSession::login(opt, 101);
    if (!s)
        return 1;
    AppContext& ctx = s->context();
    const QString target = QFileInfo(v.contains("--text") ? v["--text"] : v["--pdf"]).absoluteFilePath();
    QString error;
    try {
        if (v.contains("--text")) {
            const QByteArray codes = normal ? ctx.session.codigo_normal.bytes() : ctx.session.codigo_condensado.bytes();
            if (!writeCandidateListing(CandidateListStore(ctx.db).stream(f, order), ctx.session.nome_empresa.str(),
                                       ctx.clock.today(), codes, target, {}, &error)) {
                err() << error << Qt::endl;
                return 1;
            }
        } else {
            Tqr_candidatos qr(ctx.session, ctx.clock.today());
            qr.select(ctx.db, f, order);
            if (!report::ReportRunner::writePdf(qr, target, &error)) {
                err() << error << Qt::endl;
                return 1;
            }
        }
    } catch (const DbError& e) {
        err() << e.text() << Qt::endl;
        return 1;
    }
    out() << target << Qt::endl;
    return 0;
}

}  // namespace rh::cli
