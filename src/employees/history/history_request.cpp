/*
 * Names and selection of the history sections. caption and key map a section to its printed title
 * and its short key. fromName resolves either form back to a section, ignoring accents, case and
 * spacing, and wanted decides whether a checked section applies.
 */
#include "employees/history/history_request.h"

namespace rh::history_sections {

namespace {

// Decomposes to NFD and drops combining marks, so "Trânsito" and "transito" compare equal;
// simplified collapses runs of whitespace.
QString plain(const QString& text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    return out.simplified();
}

}  // namespace

QString caption(HistorySection s)
{
    switch (s) {
    case HistorySection::Courses: return QStringLiteral("Cursos Realizados");
    case HistorySection::Accidents: return QStringLiteral("Acidentes de Trânsito e/ou Ocorrências");
    case HistorySection::Damages: return QStringLiteral("Avarias");
    case HistorySection::Occurrences: return QStringLiteral("Ocorrências Disciplinares");
    case HistorySection::Fines: return QStringLiteral("Multas de Trânsito");
    case HistorySection::Lawsuits: return QStringLiteral("Processos Trabalhistas");
    case HistorySection::Attendance: return QStringLiteral("Frequências Acumulada");
    case HistorySection::DoubleShifts: return QStringLiteral("Dobras e Folgas");
    }
    return {};
}

QString key(HistorySection s)
{
    static const char* const keys[] = {"cursos", "acidentes", "avarias", "ocorrencias",
                                       "multas", "processos", "frequencias", "dobras"};
    // Indexed by the enum value, so this array must keep the enum's order.
    return QString::fromLatin1(keys[int(s)]);
}

bool fromName(const QString& name, HistorySection* out)
{
    const QString wantedName = plain(name);
    for (int i = 0; i < kHistorySections; ++i) {
        const auto s = HistorySection(i);
        // The input and each caption both pass through plain, while keys are already plain; for
        // example, "FREQUÊNCIAS" becomes "frequencias" and matches the attendance key. With no
        // match, *out is left untouched.
        if (wantedName == key(s) || wantedName == plain(caption(s))) {
            *out = s;
            return true;
        }
    }
    return false;
}

bool wanted(const HistoryRequest& r, HistorySection s)
{
    if (!r.isChecked(s))
        return false;
    // Accidents and fines apply only to job group 2, even when checked.
    if (s == HistorySection::Accidents || s == HistorySection::Fines)
        return r.jobGroup == 2;
    return true;
}

}  // namespace rh::history_sections
