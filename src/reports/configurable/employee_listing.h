#pragma once
#include "reports/configurable/selection_store.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace rh {
class Database;
class Progress;
struct Session;
}

namespace rh::configurable {

// Everything a run of the employee listing reads from the form (or from
// rh-cli): the composition, the selection and the options of the
// "Principal" page.
struct ListingRequest {
    int model = 0;                  // number of the model, for messages
    QString cabec;                  // heading
    QStringList attributeLines;     // `campos_selecionados`
    QStringList expression;         // `crit101`, alternatives already grouped
    SelectionRequest selection;     // company, order, filters, conditions
    bool inhibitDismissed = false;  // "Inibir Demitidos no Mês"
    int outputKind = 1;             // 1 listing and summary, 2 listing, 3 summary
    int lineSkip = 1;               // "Salto de Linhas"
    int summaryKind = 1;            // 1 cost centre, 2 job title
    bool showSalaries = false;      // "Apresentar Salários"
    bool condensed = true;          // "Impressão Condensada"
    bool textKind = false;          // "Impressão Texto"
    // A stored number of the model outside its column (ReportModel::
    // rangeFault): the run stops with it before any file is written.
    QString storedFault;
};

struct ListingResult {
    bool ok = false;
    QString error;            // the clerk's message when not ok
    bool summary = false;     // a summary figures file was written
    int employees = 0;        // employees listed or summarised
    QString listingPath;      // FOL_<usuario>.166
    QString figuresPath;      // FOL_<usuario>.266
};

// The run of the configurable employee listing: selection, the listing file
// (with page headers and form feeds in the text print kind), the summary by
// cost centre or job title appended to it, and the summary figures file.
// A stored condition that cannot be read stops the run before any file is
// touched; a database error stops it with its text. With a progress, each
// employee read is counted there, and its "Cancelar" ends the run by
// throwing Cancelled, the files of the previous run as they were.
class EmployeeListing {
public:
    using PageFn = std::function<void(int page)>;

    EmployeeListing(Database& db, const Session& session, QDate today);
    void setPageCallback(PageFn fn) { onPage_ = std::move(fn); }
    void setProgress(Progress* progress) { progress_ = progress; }
    static QString readingPhase() { return QStringLiteral("Lendo o cadastro de funcionários..."); }

    ListingResult run(const ListingRequest& request);

    // The ruler's first line of a set of attribute lines.
    static QString regua1(const QStringList& attributeLines);

private:
    Database& db_;
    const Session& session_;
    QDate today_;
    PageFn onPage_;
    Progress* progress_ = nullptr;
};

}  // namespace rh::configurable
