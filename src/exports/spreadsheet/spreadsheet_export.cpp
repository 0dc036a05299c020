/*
 * Turns the employees chosen by an ExportFilter into the 30 text cells of the EXP_FUNC.XLS rows
 * and writes them with Biff8Workbook. run normalises the filter, reads the company's CNPJ digits,
 * opens the ExportFile, counts the selection and then streams the employees, dropping those
 * isExported rejects and starting a new sheet whenever the current one is full. The workbook is
 * then saved into the file's device and the file committed.
 */
#include "exports/spreadsheet/spreadsheet_export.h"

#include "core/database.h"
#include "core/short_date.h"
#include "exports/selection/export_file.h"
#include "exports/selection/export_store.h"
#include "exports/workbook/biff8_workbook.h"

namespace rh {

namespace {

constexpr int kColumns = 30;  // A to AD

// Job groups 1 to 3 share one label; any value outside 0 to 4 leaves the cell empty.
QString staffGroup(int group)
{
    switch (group) {
    case 0: return QStringLiteral("ADMINISTRACAO");
    case 1:
    case 2:
    case 3: return QStringLiteral("OPERACAO");
    case 4: return QStringLiteral("MANUTENCAO");
    default: return {};
    }
}

QString bloodGroup(int blood)
{
    static const char* const groups[] = {"A", "A", "AB", "AB", "O", "O", "B", "B"};
    return blood >= 0 && blood <= 7 ? QString::fromLatin1(groups[blood]) : QString();
}

// Pairs with bloodGroup: the even index of each pair gives "P", the odd one "N", so 5 gives "O"
// and "N"; outside 0 to 7 both cells are empty.
QString rhFactor(int blood)
{
    if (blood < 0 || blood > 7)
        return {};
    return blood % 2 == 0 ? QStringLiteral("P") : QStringLiteral("N");
}

QString stateCode(int state)
{
    switch (state) {
    case 0: return QStringLiteral("2");
    case 1: return QStringLiteral("3");
    case 2: return QStringLiteral("1");
    default: return {};
    }
}

QString shortDate(const QDate& d)
{
    return short_date::fixedText(d);
}

}  // namespace

QStringList SpreadsheetExport::row(const ExportEmployee& e, const QString& cnpj)
{
    QStringList c;
    c.reserve(kColumns);
    const QString group = staffGroup(e.jobGroup);
    // Columns E and G both take the staff group; Q, W and AD are always blank; P is written month
    // first and is blank without a dismissal date, while N and O go through shortDate.
    c << cnpj                                                          // A
      << e.code << e.name                                              // B, C
      << (e.sex != 0 ? QStringLiteral("F") : QStringLiteral("M"))  // D
      << group << e.jobDescription << group                            // E, F, G
      << e.identity << e.cpf << e.pis                                  // H, I, J
      << e.workCard << e.workCardSeries << e.workCardState             // K, L, M
      << shortDate(e.birth) << shortDate(e.admission)                  // N, O
      << (e.dismissal.isValid() ? e.dismissal.toString(QStringLiteral("MM/dd/yyyy")) : QString())  // P
      << QString()                                                     // Q
      << e.father << e.mother                                          // R, S
      << bloodGroup(e.blood) << rhFactor(e.blood)                      // T, U
      << stateCode(employeeState(e))                                   // V
      << QString()                                                     // W
      << e.street << e.district << e.city << e.state                   // X, Y, Z, AA
      << e.postalCode << e.telephone                                   // AB, AC
      << QString();                                                    // AD
    return c;
}

QString SpreadsheetExport::sheetName(int n)
{
    return n == 0 ? QStringLiteral("001") : QStringLiteral("001 (%1)").arg(n + 1);
}

int SpreadsheetExport::run(Database& db, const QString& company, const ExportFilter& filterIn, const QString& folder,
                           const Progress& progress)
{
    // Both the count and the read use this same normalised filter, so total matches the rows the
    // read goes through.
    const ExportFilter filter = filterIn.normalized();
    ExportStore store(db);
    const QString cnpj = cnpjDigits(store.companyCnpj(company));
    // The folder is checked before the rows are read.
    ExportFile file(folder, fileName());
    // Counts the selection before isExported filters it, so the returned count can be lower than
    // total.
    const int total = store.countEmployees(filter, company);
    if (progress)
        progress(0, total);

    workbook::Biff8Workbook book(8);
    book.addSheet(sheetName(0));
    int done = 0, written = 0;
    store.employees(filter, company, [&](const ExportEmployee& e) {
        ++done;
        // With total 1000 the calls fall at 256, 512, 768 and 1000.
        if (progress && (done % 256 == 0 || done == total))
            progress(done, total);
        if (!isExported(e, filter.condition))
            return;
        // With one full sheet, sheetCount() is 1 and the 65,537th row goes to "001 (2)".
        if (book.rowsInSheet() == workbook::Biff8Workbook::kMaxRows)
            book.addSheet(sheetName(book.sheetCount()));
        book.addRow(row(e, cnpj));
        ++written;
    });
    if (!book.save(file.device()))
        file.abandon();
    file.commit();
    if (progress)
        progress(total, total);
    return written;
}

}  // namespace rh
