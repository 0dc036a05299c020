// Manual check of the report engine (not a test):
//   report_preview_demo [rows] [--pdf FILE] [--card FILE] [--close MS]
// writes the sample candidate list (and the sample card) to PDF files, or
// opens the preview of the list, closing it after MS milliseconds.
#include "core/session.h"
#include "report/page_collector.h"
#include "report/report_preview.h"
#include "report/report_runner.h"
#include "tests/report/sample_reports.h"
#include "tests/support/scripted_prompter.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    rh::Session s;
    s.empresa = QStringLiteral("001");
    s.nome_empresa = QStringLiteral("VIAÇÃO TALMERO LTDA");
    const QDate today(2025, 3, 14);
    int rows = 120;
    QString pdf, card;
    int closeAfter = 0;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--pdf" && i + 1 < args.size())
            pdf = args[++i];
        else if (args[i] == "--card" && i + 1 < args.size())
            card = args[++i];
        else if (args[i] == "--close" && i + 1 < args.size())
            closeAfter = args[++i].toInt();
        else
            rows = args[i].toInt();
    }
    QString error;
    if (!card.isEmpty()) {
        auto c = rh::test::recordCard(s, today, QStringLiteral(
            "Candidato apresentou toda a documentação exigida e foi encaminhado ao exame admissional. "
            "Possui experiência anterior como cobrador em outra empresa do grupo, com boas referências "
            "do fiscal de linha. Disponível para os turnos da manhã e da tarde; prefere a garagem central."));
        if (!rh::report::ReportRunner::writePdf(*c, card, &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
    }
    if (!pdf.isEmpty()) {
        auto r = rh::test::candidateList(s, today, rows);
        if (!rh::report::ReportRunner::writePdf(*r, pdf, &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
    }
    if (!pdf.isEmpty() || !card.isEmpty())
        return error.isEmpty() ? 0 : 1;

    auto r = rh::test::candidateList(s, today, rows);
    rh::report::PageCollector pages;
    r->render(pages);
    rh::test::ScriptedPrompter prompter;
    prompter.strict = false;  // no test runs here to fail
    rh::report::ReportPreview view(std::move(pages.pages), r->documentTitle(), prompter);
    view.showFullSize();
    if (closeAfter > 0)
        QTimer::singleShot(closeAfter, &view, &QDialog::accept);
    return view.exec() == QDialog::Accepted ? 0 : 1;
}
