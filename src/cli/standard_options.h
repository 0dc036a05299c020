#pragma once
// Options and outputs shared by the report and export commands of rh-cli.
//
//   .options = {dateOption("--inicio", "primeiro dia").needed(),
//               pdfOption(), textOption(), normalOption(),
//               filterOption(1, "registro inicial"), filterOption(2, "registro final")},
//   .check = oneOutput,                   // --pdf or --text, not both (before login)
//   …
//   int run(Invocation& in)
//   {
//       if (in.has("--pdf")) return savePdf(in, qr);
//       ListingWriter w(in.text("--text"), 60);
//       w.setControlCodes(listingControlCodes(in));
//       …
//       return listingWritten(in, w.close(rule, &error), error);
//   }

#include "cli/command.h"

namespace rh::report {
class ReportDocument;
}

namespace rh::cli {

// --pdf ARQUIVO: the banded report as a PDF file.
Option pdfOption();
// --text ARQUIVO: the plain-text listing (Windows-1252, CR LF) into this file
// instead of the report folder.
Option textOption();
// --normal: the listing's pages start with `codigo_normal` instead of
// `codigo_condensado` ("Impressão Condensada" unchecked).
Option normalOption();
// --f1 … --f12: the range fields of a report's " Filtro " group, as typed
// in the form (the command pads codes as the form's fields do).
Option filterOption(int number, const QString& help);
// The value of --fN, empty when not given.
QString filter(const Invocation& in, int number);

// True when exactly one of --pdf and --text was given; otherwise prints
// why on stderr and answers false (exit with status 2).
bool oneOutput(Invocation& in);
// The control codes at the top of each listing page: `codigo_normal` with
// --normal, `codigo_condensado` otherwise.
QByteArray listingControlCodes(Invocation& in);

// Writes the document to the --pdf file and prints the file's path;
// status 0, or 1 with the reason on stderr.
int savePdf(Invocation& in, report::ReportDocument& doc);
// Ends a listing command: prints the file's path (status 0) or the error
// (status 1).
int listingWritten(Invocation& in, bool ok, const QString& error);

}  // namespace rh::cli
