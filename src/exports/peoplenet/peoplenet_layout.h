#pragma once
#include "exports/selection/export_filter.h"
#include "exports/selection/export_store.h"

#include <QString>

namespace rh::peoplenet {

// The value trimmed and filled with blanks up to the width; a longer value
// is cut to the width, so that every later position keeps its place.
QString padded(const QString& value, int width);
// "dd/mm/yyyy", or 10 blanks for an empty date.
QString date(const QDate& d);
// Staff-group code of a job title group: 0 "1", 1 to 3 "2", 4 "3"; empty
// for any other group.
QString staffGroupCode(int group);

// The lines of the six files, without their line end.
QString companyLine(const ExportCompany& c);                          // EMPRESAS.TXT, 724
QStringList sectorLines(const QString& company);                      // SETORES.TXT, 3 × 120
QString jobTitleLine(const QString& company, const CodeText& job);    // FUNCOES.TXT, 146
QString costCentreLine(const QString& company, const CodeText& cc);   // CENTRODECUSTO.TXT, 110
QString employeeLine(const ExportEmployee& e);                        // FUNCIONARIOS.TXT, 820
QString historyLine(const ExportEmployee& e);                         // HISTORICOS.TXT, 111

}  // namespace rh::peoplenet
