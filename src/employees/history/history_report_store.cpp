/*
 * Builds the SQL for each history section from one table of column names. selection assembles
 * FROM, a WHERE with placeholders, its parameters and the ORDER BY, and count and rows run it
 * through the database. count and rows share selection and differ only in the printing flag, which
 * adds the occurrences' default two-year window. card and attendanceTitles use their own fixed
 * queries.
 */
#include "employees/history/history_report_store.h"

#include "core/database.h"
#include "employees/employee_job_title.h"

namespace rh {

namespace {

// Column names for one section; kColumns is indexed by the HistorySection value, so its rows must
// stay in the enum's order.
struct Columns {
    const char* table;
    const char* company;   // empty: the section ignores the company
    const char* employee;
    const char* date;      // the column the period applies to
    // Order used when consolidated; for most sections it drops the company column, so one
    // employee's rows from every company interleave by date.
    const char* orderConsolidated;
    const char* order;
};

const Columns kColumns[] = {
    {"FOLMOVCURSOS INNER JOIN FOLCURSOS ON C_COD = M_CUR", "", "M_FUN", "M_DA1", "M_EMP, M_FUN, M_DA1",
     "M_EMP, M_FUN, M_DA1"},
    {"MANACIDE", "A_EMP", "A_MOT", "A_DAT", "A_MOT, A_DAT", "A_EMP, A_MOT, A_DAT"},
    {"RECAVARI", "A_EMP", "A_MOT", "A_DAT", "A_MOT, A_DAT", "A_EMP, A_MOT, A_DAT"},
    {"RECINFMO INNER JOIN RECINFRA ON I_CO = I_INF", "I_EMP", "I_FUN", "I_DAT", "I_FUN, I_DAT DESC, I_INF DESC",
     "I_EMP, I_FUN, I_DAT DESC, I_INF"},
    {"RECMULTA", "M_EMP", "M_MOT", "M_DAT", "M_MOT, M_DAT", "M_EMP, M_MOT, M_DAT"},
    {"FOLPROCE", "", "P_CODIGO", "P_DIST", "P_EMP, P_DIST", "P_EMP, P_DIST"},
    {"FREMOVIM", "M_EMP", "M_COD", "M_DA1", "M_COD, M_DA1", "M_EMP, M_COD, M_DA1"},
    {"RECDOBRA", "D_EMP", "D_FUN", "D_DAT", "D_FUN, D_DAT", "D_EMP, D_FUN, D_DAT"},
};

}  // namespace

HistoryReportStore::Selection HistoryReportStore::selection(HistorySection section, const HistoryRequest& r,
                                                            bool printing) const
{
    const Columns& c = kColumns[int(section)];
    Selection s;
    s.from = QString::fromLatin1(c.table);
    // The employee match always comes first, so params starts with the code, and each later value
    // is appended in the same order as its clause.
    QStringList where{QString::fromLatin1(c.employee) + QStringLiteral(" = ?")};
    s.params << r.code;
    // Lawsuits are fixed to company 001 and type 1, whatever the request's company or
    // consolidation.
    if (section == HistorySection::Lawsuits) {
        where << QStringLiteral("P_EMP = ?") << QStringLiteral("P_TIPO = 1");
        s.params << QStringLiteral("001");
    } else if (*c.company && !r.consolidate) {
        where << QString::fromLatin1(c.company) + QStringLiteral(" = ?");
        s.params << r.company;
    }
    const Period& p = r.period(section);
    const QString date = QString::fromLatin1(c.date);
    // Each bound is optional: an invalid date leaves that side open.
    if (p.from.isValid()) {
        where << date + QStringLiteral(" >= ?");
        s.params << p.from;
    }
    if (p.to.isValid()) {
        where << date + QStringLiteral(" <= ?");
        s.params << p.to;
    }
    // Without a period the occurrences print the last two years only.
    if (printing && section == HistorySection::Occurrences && p.from.isNull() && p.to.isNull()) {
        where << date + QStringLiteral(" >= ?");
        s.params << r.today.addYears(-2);
    }
    s.where = where.join(QStringLiteral(" AND "));
    s.order = QString::fromLatin1(r.consolidate ? c.orderConsolidated : c.order);
    return s;
}

int HistoryReportStore::count(HistorySection section, const HistoryRequest& r)
{
    const Selection s = selection(section, r, false);
    return db_.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + s.from + QStringLiteral(" WHERE ") + s.where, s.params)
        .toInt();
}

QSqlQuery HistoryReportStore::rows(HistorySection section, const HistoryRequest& r)
{
    const Selection s = selection(section, r, true);
    // Occurrences and courses come from joins; these select the base table's columns plus only the
    // joined description.
    const QString columns = section == HistorySection::Occurrences ? QStringLiteral("RECINFMO.*, I_DE")
                            : section == HistorySection::Courses   ? QStringLiteral("FOLMOVCURSOS.*, C_DES")
                                                                   : QStringLiteral("*");
    return db_.exec(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + s.from + QStringLiteral(" WHERE ") +
                          s.where + QStringLiteral(" ORDER BY ") + s.order,
                      s.params);
}

QSqlQuery HistoryReportStore::card(const HistoryRequest& r)
{
    // The condition join is inner, so an employee without a matching FOLCONDI row yields no card
    // row; the roster and photo joins are left joins, so F_APE and I_IMA may be null.
    QString sql = QStringLiteral(
                      "SELECT FP_EMP, FP_COD, FP_NOM, FP_CCU, FP_D11, FP_D13, FP_C17, FP_DSF, FP_CARTAO, FP_HAB, FP_D23, "
                      "F_DE, FREFUNCI.F_APE AS F_APE, I_IMA FROM FOLFUNCI") +
                  employeeJobTitleJoin(QStringLiteral("FP_EMP"), QStringLiteral("FP_FUN")) +
                  QStringLiteral(" INNER JOIN FOLCONDI ON C_CO = FP_CON "
                                 "LEFT JOIN FREFUNCI ON FREFUNCI.F_EMP = FP_EMP AND FREFUNCI.F_COD = FP_COD "
                                 "LEFT JOIN FOLIMAGE ON I_COD = FP_COD WHERE FP_COD = ?");
    QVariantList params{r.code};
    // Consolidated requests keep one row for each company where the code exists, ordered by
    // company.
    if (!r.consolidate) {
        sql += QStringLiteral(" AND FP_EMP = ?");
        params << r.company;
    }
    return db_.exec(sql + QStringLiteral(" ORDER BY FP_EMP, FP_COD"), params);
}

QStringList HistoryReportStore::attendanceTitles(const QString& company)
{
    QStringList titles;
    const auto row = db_.first(QStringLiteral("SELECT P_ACU01, P_ACU02, P_ACU03, P_ACU04, P_ACU05, P_ACU06, P_ACU07, "
                                              "P_ACU08, P_ACU09, P_ACU10, P_ACU11 FROM FOLPARAM WHERE P_EMP = ?"),
                               {company});
    // Always returns eleven titles, trimmed, and all blank when the company has no FOLPARAM row.
    for (int i = 0; i < 11; ++i)
        titles << (row ? row->value(i).toString().trimmed() : QString());
    return titles;
}

}  // namespace rh
