#pragma once
// RH report engines.
//
// Banded reports (painted with QPainter; units of 1/96 inch, fonts in points)
//
//   BandedReport r("Cadastro de Candidatos");              // A4 portrait
//   StandardPageHeader(session, clock.today(), "Cadastro de Candidatos")
//       .addTo(r, 16).label("t_nome", {0, 58, 200, 14}, "NOME");
//   Band& d = r.detail(14);
//   d.field("nome", {0, 0, 200, 14}, "C_NOM");
//   d.field("nasc", {205, 0, 60, 14}, "C_CAR2", Qt::AlignHCenter);
//   d.label("civil", {270, 0, 80, 14}, {});
//   d.setBeforePrint([](Band& b, PrintContext& ctx) {
//       b.setText("civil", estadoCivil(ctx.value("C_CAR5").toInt()));
//   });
//   r.summary(20).label("fim", {0, 4, r.contentWidth(), 14}, "Fim de Relatório", Qt::AlignRight);
//   r.setRowSource(std::make_unique<SqlRowSource>(db.stream(sql, params)));
//   ReportWindows::of(ctx).run(r, visualizar, this);    // forms: preview or print
//   ReportRunner::writePdf(r, path, &error);           // rh-cli
//
// - BandedReport (banded_report.h): page header, title, column header,
//   groups (addGroup: header/footer), detail, summary, page footer.
// - Band (band.h): items by name (label, field, expression, frame, hline,
//   vline, bar, check, image) and a before-print hook that sets texts,
//   hides the band (ctx.hideBand()) or resizes it; texts with
//   setAutoStretch() wrap and make the band taller.
// - ReportItem (report_item.h): font, alignment, frame, fill, wrap.
// - PrintContext (print_context.h): current row, page number, records.
// - RowSource (row_source.h): rows pulled one at a time; SqlRowSource for
//   a forward-only QSqlQuery, ListRowSource for rows in memory or
//   generated.
// - CompositeReport (composite_report.h): several reports as one document.
// - StandardPageHeader (standard_page_header.h): company, "Recursos
//   Humanos", title, "Talmero Software", "Emissão:", "Página:".
// - ColumnTable (column_table.h): a tabular report's columns declared
//   once (title, field, position, width, alignment, formatter, and what a
//   wider value does: "…", shrink or wrap); formatDate (formatters.h)
//   prints dates as "dd/mm/yyyy".
// - ReportOutput (report_output.h): the way out, from AppContext, without
//   windows (rh-cli); ReportWindows (report_windows.h), the forms' way,
//   adds them: preview (ReportPreview, which saves PDF files), direct
//   printing on the default printer, and listings to the viewer or the
//   character printer, each run in a progress window with "Cancelar"
//   (core/progress.h, made by the Prompter); a RenderProgress
//   (report_document.h) follows the pages laid out and can cancel.
// - ReportRunner (report_runner.h): the work without windows: laying out,
//   printing, PDF. Pages are streamed to printers and files one at a time;
//   the preview keeps pages as drawing lists.
// - A band taller than a page is split over as many pages as it needs.
//
// The engine (library rh_report_engine: the above, the runner and the
// output service without windows) builds without Qt Widgets; the preview,
// viewer, print options and ReportWindows are rh_report.
//
// Plain-text listings (132-column, for character printers)
//
// - FixedLine (fixed_line.h): one fixed-column line (texts padded or
//   cut, codes with zeros, numbers aligned, dates), cut at 132 columns.
// - ListingWriter (listing_writer.h): the listing file in the report
//   folder, Windows-1252 + CR LF, page header callback, page limit and
//   line counter, form-feed lines, closing rule.
// - ListingHeader (listing_header.h): the standard header lines.
// - PrintOptions (print_options.h): the controls tipo_imp, impressao,
//   pagi (and "Consolidar Empresas") of the report forms.
// - TT_Visualizar (t_visualizar.h): the listing viewer.
// - imprime_arquivo (raw_printer.h): a listing's bytes to the printer.

#include "report/band.h"
#include "report/banded_report.h"
#include "report/column_table.h"
#include "report/fixed_line.h"
#include "report/formatters.h"
#include "report/report_windows.h"
#include "report/composite_report.h"
#include "report/list_row_source.h"
#include "report/print_context.h"
#include "report/report_item.h"
#include "report/report_runner.h"
#include "report/report_units.h"
#include "report/row.h"
#include "report/row_source.h"
#include "report/sql_row_source.h"
#include "report/standard_page_header.h"
#include "report/listing_header.h"
#include "report/listing_writer.h"
#include "report/raw_printer.h"
