#pragma once
#include <QString>

namespace rh {

// What the export forms tell the clerk when a read fails (the driver's own
// text is not shown).
inline QString exportReadFailedMessage()
{
    return QStringLiteral("Não foi possível ler os dados do banco; a exportação foi interrompida.");
}

// A folder typed in the path field that does not exist.
inline QString folderNotFoundMessage()
{
    return QStringLiteral("Pasta não encontrada");
}

}  // namespace rh
