#pragma once
// Options and outputs shared by the report and export commands of rh-cli:
// one word for one meaning in every command.
//
//   .options = {dateOption("--inicio", "primeiro dia").needed(),
//               pdfOption(), textOption(), normalOption(), employeeOrderOption(false),
//               filterOption(1, "registro inicial"), filterOption(2, "registro final")},
//   .check = oneOutput,                   // --pdf or --text, not both (before login)
//   …
//   int run(Invocation& in)
//   {
//       const reports::EmployeeOrder order = employeeOrder(in);
//       const reports::EmployeeRange range = employeeRange(in, order, CostCentreZeros::Right);
//       if (in.has("--pdf")) return savePdf(in, qr);
//       …
//       return listingWritten(in, w.close(rule, &error), error);
//   }

#include "cli/command.h"
#include "reports/common/employee_order.h"

namespace rh::report {
class ReportDocument;
}

namespace rh::cli {

// --pdf ARQUIVO: the banded report as a PDF file.
Option pdfOption();
// --text ARQUIVO: the plain-text listing (Windows-1252, CR LF) into this file
// instead of the report folder.
Option textOption();
// --print [FILA]: prints what the command made, through the same report
// output as the form's "&Imprimir": the banded report on FILA or the
// workstation's queue for banded reports ([Impressora] Grafica=, else the
// default queue; never a queue that takes only text), the listing of
// --text raw on FILA or the listing printer (`impressora`).
Option printOption();
// --normal: the listing's pages start with `codigo_normal` instead of
// `codigo_condensado` ("Impressão Condensada" unchecked).
Option normalOption();
// --f1 … --f12: the range fields of a report's " Filtro " group, as typed
// in the form (the command pads codes as the form's fields do).
Option filterOption(int number, const QString& help);
// The value of --fN, empty when not given.
QString filter(const Invocation& in, int number);
// --f1 … --f8 of the employee order ("registro inicial" … "nome final").
std::vector<Option> employeeFilterOptions();
// A command's options put together from groups, in order:
//   .options = optionGroups({{kind, dates}, employeeFilterOptions(), {pdfOption()}})
std::vector<Option> optionGroups(std::initializer_list<std::vector<Option>> groups);

// --order registro|ccreg|ccnome|nome (and date when `withDate`): the
// orders of the employee listings and exports.
Option employeeOrderOption(bool withDate);
// The chosen order (registro when absent).
reports::EmployeeOrder employeeOrder(const Invocation& in);

// How a form's cost-centre fields f3 and f5 complete a short code.
enum class CostCentreZeros { Left, Right };
// The range of --f1 … --f8 for `order`, each field completed as the form's
// field completes it when left: registrations with zeros on the left to 6,
// cost centres with zeros to 7, names as typed.
reports::EmployeeRange employeeRange(const Invocation& in, reports::EmployeeOrder order, CostCentreZeros zeros);
// The fields --f1 … --f8 completed that way, in order.
QStringList employeeFields(const Invocation& in, CostCentreZeros zeros);

// Checks before login, as the forms check before they read: a period whose
// end (`to`) comes before its start, or a reversed range among --f1 … --f8
// of the chosen order, is refused with the form's message and the option
// named ("Registro final menor que o inicial (--f2)"), status 2.
bool periodInOrder(Invocation& in, const QString& from, const QString& to);
bool employeeFieldsInOrder(Invocation& in, CostCentreZeros zeros);
// A reversed range refused that way (for checks of a command's own fields).
bool refuseReversed(Invocation& in, RangeKind kind, const QString& option);

// True when --pdf and --text were not both given and one of them or
// --print was; otherwise prints why on stderr and answers false (exit
// with status 2).
bool oneOutput(Invocation& in);
// The same for the commands without a listing: --pdf, --print or both.
bool pdfOrPrint(Invocation& in);
// The control codes at the top of each listing page: `codigo_normal` with
// --normal, `codigo_condensado` otherwise.
QByteArray listingControlCodes(Invocation& in);

// Writes the document to the --pdf file and prints the file's path, then
// with --print prints it (the file written, or the document); status 0,
// or 1 with the reason on stderr.
int savePdf(Invocation& in, report::ReportDocument& doc);
// With --print: the banded document printed (or `pdf`, the file written
// from it); where it went on stdout and status 0, or the reason on stderr
// and status 1. Without --print, status 0.
int printBanded(Invocation& in, report::ReportDocument& doc, const QString& pdf = {});
// With --print: a PDF already written from the report titled `title`.
int printFile(Invocation& in, const QString& pdf, const QString& title);
// Ends a listing command: prints the --text file's path, then with
// --print sends the listing to the printer (status 0), or the error
// (status 1).
int listingWritten(Invocation& in, bool ok, const QString& error);
// With --print: the listing file sent raw; as printBanded.
int printListing(Invocation& in, const QString& path);
// Ends a command that failed: the reason on stderr, status 1.
int failed(const QString& reason);

}  // namespace rh::cli
