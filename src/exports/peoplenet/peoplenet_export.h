#pragma once
#include "exports/selection/export_filter.h"

#include <QList>
#include <QString>
#include <functional>

namespace rh {

class Database;

// The six PeopleNet interface files, in the order they are written.
enum class PeopleNetFile { Empresas, Setores, Funcoes, CentroDeCusto, Funcionarios, Historicos };

// The export to the PeopleNet interface: companies "001" to "004" together,
// fixed-width lines in Windows-1252 ended by CR LF.
class PeopleNetExport {
public:
    static QList<PeopleNetFile> allFiles();
    static QString fileName(PeopleNetFile f);    // "EMPRESAS.TXT" …
    static QString statusText(PeopleNetFile f);  // "Aguarde... Processando empresas." …
    static QString movementName(PeopleNetFile f);// "Empresas", "setores" …
    // The closing message: its fixed lines and the names of the files written.
    static QString finalMessage(const QList<PeopleNetFile>& files);

    // Called with a file's progress text before the file is written.
    using Status = std::function<void(const QString&)>;

    // What the clerk is told when a read fails: the earlier files stay.
    static QString readFailedMessage();

    // Writes the chosen files (taken in the order above) in `folder`, all
    // under temporary names, and puts them in place together: the folder
    // always holds one whole export. Throws DbError when a read fails and
    // ExportFileError (whose text says that the earlier files were kept)
    // when a file cannot be written; then no file of the folder is
    // replaced and no temporary file is left.
    static void run(Database& db, const ExportFilter& filter, const QString& folder,
                    const QList<PeopleNetFile>& files, const Status& status = {});
};

}  // namespace rh
