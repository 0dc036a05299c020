/*
 * Writes the chosen PeopleNet text files as one all-or-nothing set. LineWriter encodes each file's
 * lines to Windows-1252 with CR LF, buffers them and writes them into a SafeFileSet. Only after
 * every chosen file is written does commit put the files in place. run walks allFiles in a fixed
 * order, skips the files not chosen, reports a status text before each file, and includes only the
 * companies that pass isPeopleNetCompany.
 */
#include "exports/peoplenet/peoplenet_export.h"

#include "core/cp1252.h"
#include "core/database.h"
#include "core/safe_file.h"
#include "exports/peoplenet/peoplenet_layout.h"
#include "exports/selection/export_file.h"
#include "exports/selection/export_store.h"

#include <QDir>

namespace rh {

namespace {

// Lines of one file of the set gathered as Windows-1252 bytes and written
// in large pieces.
class LineWriter {
public:
    LineWriter(SafeFileSet& set, int file, QString path) : set_(set), file_(file), path_(std::move(path))
    {
        // Room for a full chunk plus slack for the line that crosses the limit, so appends rarely
        // reallocate.
        buffer_.reserve(kChunk + 1024);
    }
    void line(const QString& text)
    {
        cp1252::appendEncoded(buffer_, text);
        buffer_.append("\r\n", 2);
        // Flushes once 1 << 20 bytes have gathered; a long line can push the buffer past kChunk
        // before the flush.
        if (buffer_.size() >= kChunk)
            flush();
    }
    void flush()
    {
        // A failed write throws with the path and the note that no file was replaced.
        if (!set_.write(file_, buffer_))
            throw ExportFileError(ExportFile::failureText(path_) + keptText());
        buffer_.resize(0);  // the room stays for the next lines
    }
    static QString keptText()
    {
        return QStringLiteral("; nenhum arquivo foi substituído: os arquivos anteriores da pasta foram mantidos.");
    }

private:
    static constexpr int kChunk = 1 << 20;
    SafeFileSet& set_;
    int file_;
    QString path_;
    QByteArray buffer_;
};

}  // namespace

QList<PeopleNetFile> PeopleNetExport::allFiles()
{
    // This order sets the order in which files are written, the order of the final message, and
    // the index match with the dialog's checkboxes.
    return {PeopleNetFile::Empresas, PeopleNetFile::Setores, PeopleNetFile::Funcoes,
            PeopleNetFile::CentroDeCusto, PeopleNetFile::Funcionarios, PeopleNetFile::Historicos};
}

QString PeopleNetExport::fileName(PeopleNetFile f)
{
    switch (f) {
    case PeopleNetFile::Empresas: return QStringLiteral("EMPRESAS.TXT");
    case PeopleNetFile::Setores: return QStringLiteral("SETORES.TXT");
    case PeopleNetFile::Funcoes: return QStringLiteral("FUNCOES.TXT");
    case PeopleNetFile::CentroDeCusto: return QStringLiteral("CENTRODECUSTO.TXT");
    case PeopleNetFile::Funcionarios: return QStringLiteral("FUNCIONARIOS.TXT");
    case PeopleNetFile::Historicos: return QStringLiteral("HISTORICOS.TXT");
    }
    return {};
}

QString PeopleNetExport::statusText(PeopleNetFile f)
{
    switch (f) {
    case PeopleNetFile::Empresas: return QStringLiteral("Aguarde... Processando empresas.");
    case PeopleNetFile::Setores: return QStringLiteral("Aguarde... Processando Setores.");
    case PeopleNetFile::Funcoes: return QStringLiteral("Aguarde... Processando Funções.");
    case PeopleNetFile::CentroDeCusto: return QStringLiteral("Aguarde... Processando Centro de Custo.");
    case PeopleNetFile::Funcionarios: return QStringLiteral("Aguarde... Processando Funcionários.");
    case PeopleNetFile::Historicos: return QStringLiteral("Aguarde... Processando Históricos.");
    }
    return {};
}

QString PeopleNetExport::movementName(PeopleNetFile f)
{
    switch (f) {
    case PeopleNetFile::Empresas: return QStringLiteral("Empresas");
    case PeopleNetFile::Setores: return QStringLiteral("setores");
    case PeopleNetFile::Funcoes: return QStringLiteral("Funções");
    case PeopleNetFile::CentroDeCusto: return QStringLiteral("Centro de Custo");
    case PeopleNetFile::Funcionarios: return QStringLiteral("Funcionários");
    case PeopleNetFile::Historicos: return QStringLiteral("Histórico de Funcionários");
    }
    return {};
}

QString PeopleNetExport::finalMessage(const QList<PeopleNetFile>& files)
{
    QStringList lines{QStringLiteral("Arquivo gerado com sucesso !"), QStringLiteral("Nome do Arquivo: EMPRESAS.TXT"),
                      QString(), QStringLiteral("Movimento Gerado:")};
    // Walking allFiles rather than files lists the movements in the fixed order, whatever order
    // the caller's list has.
    for (PeopleNetFile f : allFiles())
        if (files.contains(f))
            lines << movementName(f);
    return lines.join(u'\n');
}

QString PeopleNetExport::readFailedMessage()
{
    return QStringLiteral("Não foi possível ler os dados do banco; a exportação foi interrompida e os arquivos "
                          "anteriores da pasta foram mantidos.");
}

void PeopleNetExport::run(Database& db, const ExportFilter& filterIn, const QString& folder,
                          const QList<PeopleNetFile>& files, const Status& status)
{
    // Normalised once, and the same copy serves both employee files.
    const ExportFilter filter = filterIn.normalized();
    ExportStore store(db);
    QList<ExportCompany> companies;
    // The company list is read once and reused for every file.
    for (const ExportCompany& c : store.companies())
        if (isPeopleNetCompany(c.code))
            companies << c;

    // The whole set or nothing: the files are put in place together after
    // the last is written; the set removes its temporary files when left
    // by an exception.
    SafeFileSet set(SafeFile::Access::Shared);   // read by the payroll interface
    for (PeopleNetFile f : allFiles()) {
        if (!files.contains(f))
            continue;
        const QString path = QDir::cleanPath(ExportFile::pathIn(folder, fileName(f)));
        // A blank or missing folder gives -1 without touching the set, and a negative index from
        // add is treated the same, so the run aborts before any status is shown for this file.
        const int index = folder.trimmed().isEmpty() || !QDir(folder).exists() ? -1 : set.add(path, nullptr);
        if (index < 0)
            throw ExportFileError(ExportFile::failureText(path) + LineWriter::keptText());
        if (status)
            status(statusText(f));
        LineWriter out(set, index, path);
        switch (f) {
        case PeopleNetFile::Empresas:
            for (const ExportCompany& c : companies)
                out.line(peoplenet::companyLine(c));
            break;
        case PeopleNetFile::Setores:
            for (const ExportCompany& c : companies)
                for (const QString& l : peoplenet::sectorLines(c.code))
                    out.line(l);
            break;
        case PeopleNetFile::Funcoes:
            // Each job title is written once per PeopleNet company, with the title as the outer
            // loop: 10 titles and 4 companies give 40 lines grouped by title.
            for (const CodeText& job : store.jobTitles())
                for (const ExportCompany& c : companies)
                    out.line(peoplenet::jobTitleLine(c.code, job));
            break;
        case PeopleNetFile::CentroDeCusto:
            for (const CodeText& cc : store.costCentres())
                for (const ExportCompany& c : companies)
                    out.line(peoplenet::costCentreLine(c.code, cc));
            break;
        case PeopleNetFile::Funcionarios:
        case PeopleNetFile::Historicos: {
            const bool history = f == PeopleNetFile::Historicos;
            // Both employee files stream the same query through a callback and filter again by
            // company and condition; history only chooses the line format.
            store.employees(filter, QString(), [&](const ExportEmployee& e) {
                if (!isPeopleNetCompany(e.company) || !isExported(e, filter.condition))
                    return;
                out.line(history ? peoplenet::historyLine(e) : peoplenet::employeeLine(e));
            });
            break;
        }
        }
        // Writes this file's remaining lines before the next file's writer is made; LineWriter has
        // no destructor, so a tail under kChunk would otherwise be lost.
        out.flush();
    }
    // Commit happens once, after every file; failedPath names the file that could not be put in
    // place.
    if (!set.commit(nullptr))
        throw ExportFileError(ExportFile::failureText(set.failedPath()) + LineWriter::keptText());
}

}  // namespace rh
