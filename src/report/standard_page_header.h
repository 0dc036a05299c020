#pragma once
#include <QDate>
#include <QString>

namespace rh {
struct Session;
}

namespace rh::report {

class Band;
class BandedReport;

// The page header shared by the banded reports: at the left the company
// (code " - " name), "Recursos Humanos" and the report's title; at the
// right "Talmero Software", "Emissão:" with the date and "Página:" with
// the page number; a rule below. Item names: "empresa", "sistema",
// "titulo", "fabricante", "emissao_rotulo", "emissao", "pagina_rotulo",
// "pagina", "linha_cabecalho". Column titles go below `kHeight`.
class StandardPageHeader {
public:
    static constexpr double kHeight = 58;

    StandardPageHeader(const Session& session, QDate emissao, QString title);
    // Reports whose header shows the company name alone.
    StandardPageHeader& withoutCompanyCode() { companyCode_ = false; return *this; }

    // Creates the report's page header band, `extraHeight` taller for the
    // column titles the caller adds, and returns it.
    Band& addTo(BandedReport& report, double extraHeight = 0) const;

private:
    QString company_;
    QString companyName_;
    QDate emissao_;
    QString title_;
    bool companyCode_ = true;
};

}  // namespace rh::report
