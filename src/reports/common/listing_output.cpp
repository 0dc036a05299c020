#include "reports/common/listing_output.h"

#include "core/app_context.h"
#include "report/raw_printer.h"
#include "report/t_visualizar.h"

namespace rh::reports {

QString readFailedMessage()
{
    return QStringLiteral("Não foi possível ler os dados do relatório.");
}

void showListing(AppContext& ctx, QWidget* parent, const QString& path, bool visualizar)
{
    if (visualizar) {
        TT_Visualizar viewer(ctx, parent);
        viewer.visualizar(path);
    } else {
        report::imprime_arquivo(path, ctx.session, ctx.prompter);
    }
}

}  // namespace rh::reports
