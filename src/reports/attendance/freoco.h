#pragma once
#include "reports/common/employee_order.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace rh::reports {

// What the clerk chose on "Relatório da Frequência por Ocorrência".
struct FreocoOptions {
    QDate inicio, fim;
    QStringList codigos{5};        // oco1 … oco5; empty fields match nothing
    bool exceto = false;           // "Somente funcionários SEM a(s) ocorrência(s)"
    EmployeeOrder order = EmployeeOrder::Registro;
    EmployeeRange range;
    QString titulo;
    bool condensada = true;
};

// One day of the attendance of an employee.
struct FreocoDay {
    QDate data;
    QString mov;
};

// One printed employee: the dates of the occurrences (a day matched by two
// code fields is listed twice), their count, the code of each day of the
// period for the report's grid, and the count per code field.
struct FreocoEmployee {
    QString cod, nom, funcao;
    QList<QDate> datas;
    int total = 0;
    std::array<QString, 31> dias;
    std::array<int, 5> porCodigo{};
};

class Freoco {
public:
    static constexpr int kPageLimit = 58;
    static constexpr int kWidth = 131;
    static constexpr int kMaxDays = 31;
    static constexpr int kDatesPerLine = 9;

    // More than 31 days (the final date over 30 days after the first).
    static bool periodTooLong(const QDate& inicio, const QDate& fim);
    static QString periodMessage() { return QStringLiteral("Intervalo de datas não poderá ser superior a 31 dias"); }
    static QString notFoundMessage() { return QStringLiteral("Atenção !  Ocorrência não encontrada !"); }
    // "Frequência por Ocorrência no Período de dd/mm/yyyy a dd/mm/yyyy".
    static QString defaultTitle(const QDate& inicio, const QDate& fim);

    // Counts the days of one employee against the code fields (days
    // outside the period are ignored); the employee's dates, total, grid
    // (the last matching field wins a day) and counts per field.
    static void count(const FreocoOptions& o, const QList<FreocoDay>& days, FreocoEmployee& e);
    // Whether the employee is printed: with occurrences, or in the
    // "without" mode with none.
    static bool printed(const FreocoOptions& o, const FreocoEmployee& e);

    // The lines of one employee in the listing: nine dates a line,
    // continuation lines from column 55, the count at 127–131, and a rule
    // unless in the "without" mode.
    static QStringList lines(const FreocoOptions& o, const FreocoEmployee& e);
    static QString totalLine(int total);
    // Header lines 2 to 6 of a page.
    static QStringList header(const QString& nomeEmpresa, const QDateTime& agora, const FreocoOptions& o, int page);
    static QString columnHeadings();
};

}  // namespace rh::reports
