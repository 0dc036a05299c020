#pragma once
#include "report/banded_report.h"

#include <QDate>
#include <QString>

namespace rh {

struct Session;

// The graphic employee listing "Tqr_funcionario": the listing file printed
// line by line in a small monospaced font under a page header with the
// company, "Recursos Humanos", the model's heading and the ruler on a grey
// bar. Landscape when the ruler (less its last blank) is wider than 140
// columns. Lines holding printer control bytes or a form feed are left out.
class Tqr_funcionario : public report::BandedReport {
public:
    Tqr_funcionario(const Session& session, const QDate& emissao, const QString& cabec, const QString& regua1);
    // Reads the listing file; false and the reason when it cannot be opened.
    bool open(const QString& listingPath, QString* error);

    static bool landscapeFor(const QString& regua1) { return regua1.size() - 1 > 140; }
};

// The graphic summary "Tqr_resumo_func": the figures file, one row per
// line, the total line in the summary band; zero figures shown blank.
class Tqr_resumo_func : public report::BandedReport {
public:
    Tqr_resumo_func(const Session& session, const QDate& emissao, int summaryKind);
    bool open(const QString& figuresPath, QString* error);

    // The code, description and eight figures of a figures line (figures in
    // the layout's fields or in the wider ones of a run), trimmed,
    // zero counts and sums blank.
    static QStringList fields(const QString& line);
};

}  // namespace rh
