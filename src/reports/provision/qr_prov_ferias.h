#pragma once
#include "report/banded_report.h"
#include "reports/provision/provision_store.h"

#include <QDate>
#include <QString>

namespace rh {

class Database;
struct Session;

// The provision report "Provisão de Férias …" over the user's working
// rows of FOLFERIAS_TEMP: landscape A4, one line per employee with the
// avos, the amounts and the net. Vacations show the gross, the third, the
// allowance, INSS, IRRF and net; the 13th salary, which has neither third
// nor allowance, shows gross, INSS, IRRF and net under its own subtitle.
// Built for one run and then discarded.
class Tqr_prov_ferias : public report::BandedReport {
public:
    // `subtitle` is the text before the reference date (subtitleFor()).
    Tqr_prov_ferias(const Session& session, const QDate& emissao, provision::Kind kind, const QString& subtitle,
                    const QString& referenceText);

    // "Provisão de Férias Vencidas e Proporcionais - Referência: ",
    // "Provisão de Férias Vencidas - Referência: ", "Provisão de Férias
    // Proporcionais - Referência: " or "Provisão de 13º Salário - Referência: ".
    static QString subtitleFor(provision::Kind kind, bool vencidas, bool proporcionais);

    // The user's rows within the cost-centre range in the order asked.
    // Throws DbError.
    void select(Database& db, const QString& usuario, const QString& ccFrom, const QString& ccTo,
                provision::Order order);
};

}  // namespace rh
