#include "exports/peoplenet/peoplenet_export.h"

#include "core/cp1252.h"
#include "core/database.h"
#include "exports/peoplenet/peoplenet_layout.h"
#include "exports/selection/export_file.h"
#include "exports/selection/export_store.h"

namespace rh {

namespace {

// Lines gathered as Windows-1252 bytes and written in large pieces.
class LineWriter {
public:
    explicit LineWriter(ExportFile& file) : file_(file) { buffer_.reserve(kChunk + 1024); }
    void line(const QString& text)
    {
        buffer_.append(cp1252::encode(text));
        buffer_.append("\r\n", 2);
        if (buffer_.size() >= kChunk)
            flush();
    }
    void finish()
    {
        flush();
        file_.commit();
    }

private:
    static constexpr int kChunk = 1 << 20;
    void flush()
    {
        file_.write(buffer_);
        buffer_.clear();
    }
    ExportFile& file_;
    QByteArray buffer_;
};

}  // namespace

QList<PeopleNetFile> PeopleNetExport::allFiles()
{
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
    for (PeopleNetFile f : allFiles())
        if (files.contains(f))
            lines << movementName(f);
    return lines.join(u'\n');
}

void PeopleNetExport::run(Database& db, const ExportFilter& filterIn, const QString& folder,
                          const QList<PeopleNetFile>& files, const Status& status)
{
    const ExportFilter filter = filterIn.normalized();
    ExportStore store(db);
    QList<ExportCompany> companies;
    for (const ExportCompany& c : store.companies())
        if (isPeopleNetCompany(c.code))
            companies << c;

    for (PeopleNetFile f : allFiles()) {
        if (!files.contains(f))
            continue;
        ExportFile file(folder, fileName(f));
        if (status)
            status(statusText(f));
        LineWriter out(file);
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
            store.employees(filter, QString(), [&](const ExportEmployee& e) {
                if (!isPeopleNetCompany(e.company) || !isExported(e, filter.condition))
                    return;
                out.line(history ? peoplenet::historyLine(e) : peoplenet::employeeLine(e));
            });
            break;
        }
        }
        out.finish();
    }
}

}  // namespace rh
