#pragma once
#include "reports/common/employee_order.h"

#include <QDate>
#include <QString>

namespace rh::reports {

// What the clerk chose on "Emissão de Controle de Vencimentos". `kind` 1
// to 6 is the button down (0: none); `n` the days, month or months.
struct VencimentosOptions {
    int kind = 1;
    QDate com, com2;
    int n = 0;
    EmployeeOrder order = EmployeeOrder::Registro;
    EmployeeRange range;
};

// One active employee with the dates the kinds look at.
struct VencimentoRow {
    QString cod, nom, funcao;
    int grupo = -1;
    int vg = 0;
    QDate admissao, nascimento, exame, detro, habilitacao;
};

class Vencimentos {
public:
    enum class Verdict { Print, Skip, Incoherent };

    // "1 - EXAME MÉDICO", "4 - PRAZO DE EXPERIÊNCIA (90 dias)", …
    static QString kindTitle(int kind, int n);
    // "VENCIMENTO", "ADMISSÃO" or "NASCIMENTO".
    static QString dateTitle(int kind);

    // The kind's rule; `shown` gets the date of the date column. An empty
    // date counts as the earliest date. Kind 5 without a birth date is
    // incoherent (a message, and the employee is left out).
    static Verdict rule(const VencimentosOptions& o, const VencimentoRow& r, QDate* shown);
    static QString incoherentMessage(const QString& cod);

    // What has to be filled before the report starts: the message, and
    // which date is missing (1 `com`, 2 `com2`, 0 the kind); empty when
    // all is there.
    struct Missing {
        QString message;
        int field = 0;
    };
    static Missing missing(const VencimentosOptions& o);
};

}  // namespace rh::reports
