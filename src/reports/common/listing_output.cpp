/*
 * Provides the fixed message shown when a report's selection cannot be read.
 */
#include "reports/common/listing_output.h"

namespace rh::reports {

QString readFailedMessage()
{
    return QStringLiteral("Não foi possível ler os dados do relatório.");
}

}  // namespace rh::reports
