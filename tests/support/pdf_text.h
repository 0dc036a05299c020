#pragma once
#include <QString>
#include <QStringList>

namespace rh::test {

// Reading a PDF back as text through poppler's tools (pdftotext, pdfinfo).
// Tests that use them state RH_REQUIRE(pdfTools()) (requirements.h).
// The text of one page (1-based), or of every page for 0, laid out as on
// the page ("-layout"); "<failed: …>" when the tool fails.
QString pdfText(const QString& pdf, int page = 0);
// The number of pages; -1 when unreadable.
int pdfPages(const QString& pdf);
// Each page's size as it stands on the sheet, in points rounded ("595x842"
// for A4 portrait, "842x595" landscape; a page turned by /Rotate counts
// turned).
QStringList pdfPageSizes(const QString& pdf);
// The index of the first line matching the regular expression; -1 if none.
int lineOf(const QString& text, const QString& pattern);
// Runs a program and gives its standard output ("<failed: …>" on failure).
QString runProgram(const QString& program, const QStringList& args, const QStringList& env = {});

}  // namespace rh::test
