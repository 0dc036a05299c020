#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace rh::report {

// The header lines of the plain-text listings, for a line width (131 in
// the candidate list and the admissions and dismissals; 130 in others):
//   nome_empresa (40), blanks, "TALMERO SOFTWARE"
//   system name, blanks, the date dd/mm/yyyy
//   title, blanks, "Pag " and the page number "000#"
//   column headings
//   a rule of "-"
// The control-code line before them is written by ListingWriter.
class ListingHeader {
public:
    static QString companyLine(const QString& nomeEmpresa, int width = 131);
    static QString systemLine(const QString& system, QDate date, int width = 131);
    static QString titleLine(const QString& title, int page, int width = 131);
    static QString pageText(int page);   // "Pag 0001"
    static QStringList standard(const QString& nomeEmpresa, const QString& system, QDate date,
                                const QString& title, const QString& columns, int page, int width = 131);
};

}  // namespace rh::report
