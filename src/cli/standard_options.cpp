#include "cli/standard_options.h"

#include "report/report_runner.h"

namespace rh::cli {

Option pdfOption()
{
    return fileOption(QStringLiteral("--pdf"), QStringLiteral("grava o relatório em PDF neste arquivo"));
}

Option textOption()
{
    return fileOption(QStringLiteral("--text"),
                      QStringLiteral("grava a listagem em texto (132 colunas) neste arquivo"));
}

Option normalOption()
{
    return flagOption(QStringLiteral("--normal"), QStringLiteral("listagem em impressão normal (não condensada)"));
}

Option filterOption(int number, const QString& help)
{
    return valueOption(QStringLiteral("--f%1").arg(number), QStringLiteral("VALOR"), help);
}

QString filter(const Invocation& in, int number)
{
    return in.text(QStringLiteral("--f%1").arg(number));
}

bool oneOutput(Invocation& in)
{
    const bool pdf = in.has(QStringLiteral("--pdf"));
    const bool text = in.has(QStringLiteral("--text"));
    if (pdf != text)
        return true;
    err() << (pdf ? QStringLiteral("Use --pdf ou --text, não os dois.")
                  : QStringLiteral("Falta a saída: --pdf ARQUIVO ou --text ARQUIVO."))
          << Qt::endl
          << in.command().usage() << Qt::flush;
    return false;
}

QByteArray listingControlCodes(Invocation& in)
{
    const Session& s = in.context().session;
    return in.flag(QStringLiteral("--normal")) ? s.codigo_normal.bytes() : s.codigo_condensado.bytes();
}

int savePdf(Invocation& in, report::ReportDocument& doc)
{
    const QString path = in.text(QStringLiteral("--pdf"));
    QString error;
    if (!report::ReportRunner::writePdf(doc, path, &error)) {
        err() << error << Qt::endl;
        return 1;
    }
    out() << path << Qt::endl;
    return 0;
}

int listingWritten(Invocation& in, bool ok, const QString& error)
{
    if (!ok) {
        err() << error << Qt::endl;
        return 1;
    }
    out() << in.text(QStringLiteral("--text")) << Qt::endl;
    return 0;
}

}  // namespace rh::cli
