#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace rh {

// The eight sections of the history document, in printing order.
enum class HistorySection { Courses, Accidents, Damages, Occurrences, Fines, Lawsuits, Attendance, DoubleShifts };
inline constexpr int kHistorySections = 8;

// A date range; a null bound is no bound.
struct Period {
    QDate from, to;
    bool isEmpty() const { return from.isNull() && to.isNull(); }
};

// What the selection form (or rh-cli) asks of the document.
struct HistoryRequest {
    QString code;            // registration code
    QString company;         // `empresa`
    bool consolidate = false;  // "Consolidar Empresas"
    int jobGroup = -1;       // F_GR of the employee (accidents and fines need 2)
    QDate today;
    std::array<bool, kHistorySections> checked{true, true, true, true, true, true, true, true};
    std::array<Period, kHistorySections> periods{};

    bool isChecked(HistorySection s) const { return checked.at(size_t(s)); }
    const Period& period(HistorySection s) const { return periods.at(size_t(s)); }
};

namespace history_sections {

// The check box captions of the selection form.
QString caption(HistorySection s);
// Short names for rh-cli ("cursos", "acidentes", "avarias", "ocorrencias",
// "multas", "processos", "frequencias", "dobras").
QString key(HistorySection s);
// A section by its short name or its caption, without regard to case or
// accents; false when none matches.
bool fromName(const QString& name, HistorySection* out);
// Checked, and for accidents and fines also job group 2.
bool wanted(const HistoryRequest& r, HistorySection s);

}  // namespace history_sections

}  // namespace rh
