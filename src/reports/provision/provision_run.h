#pragma once
#include "reports/provision/provision_listing.h"
#include "reports/provision/provision_store.h"

#include <functional>

namespace rh {
class Database;
class Progress;
}

namespace rh::provision {

// Everything one run of the provision needs, as the form or rh-cli set it.
struct RunRequest {
    Options options;             // reference date, kind, vacation kinds, leaves, allowance
    QString empresa;
    QString usuario;             // FT_USU of the rows
    QString ccFrom, ccTo;        // already completed with zeros
    Order order = Order::CcNome;
    bool textKind = false;       // "Impressão Texto": write the listing
    ListingSetup listing;        // used in the text kind
};

struct RunOutcome {
    bool ok = false;
    QString error;       // the message for the clerk when not ok
    int employees = 0;   // rows selected
    int listed = 0;      // lines listed
    int stored = 0;      // FOLFERIAS_TEMP rows written
};

// One run: the tax table in force, the user's working rows cleared in a
// committed transaction of their own, the employees read in set reads, the
// provision of each computed, the new working rows written in one
// transaction (rolled back whole on failure) and, in the text kind, the
// listing. With a progress window, every phase is counted there and its
// "Cancelar" ends the run by throwing Cancelled: the working rows of the
// user are then those of no run (cleared, or the new ones rolled back) and
// the previous listing file stays as it was.
class ProvisionRun {
public:
    using ProgressFn = std::function<void(int done, int total)>;

    explicit ProvisionRun(Database& db) : db_(db) {}
    void setProgress(ProgressFn fn) { progress_ = std::move(fn); }
    void setPageCallback(ProvisionListing::PageFn fn) { onPage_ = std::move(fn); }
    void setWindow(Progress* window) { window_ = window; }

    RunOutcome run(const RunRequest& request);

    // The reference date's message when the date is not valid, the vacation
    // kinds' when neither is chosen; empty when the request can run.
    static QString check(const RunRequest& request);
    static QString kindsMessage() { return QStringLiteral("Indique o tipo de Férias (vencidas e/ou proporcionais)"); }

    // The phases, as the progress window shows them.
    static QString readingPhase() { return QStringLiteral("Lendo os funcionários..."); }
    static QString computingPhase() { return QStringLiteral("Calculando a provisão..."); }
    static QString writingPhase() { return QStringLiteral("Gravando a provisão..."); }

private:
    Database& db_;
    ProgressFn progress_;
    ProvisionListing::PageFn onPage_;
    Progress* window_ = nullptr;
};

}  // namespace rh::provision
