#pragma once
#include <QDate>
#include <QString>

namespace rh {

// A range typed in two fields, an initial and a final bound. A bound left
// blank is no bound. A final bound before the initial one selects nothing:
// the run is refused with the kind's message and the focus goes to the
// final field (rh-cli ends with status 2).
enum class RangeKind { Date, Registration, CostCentre, Name, Pis, JobTitle, Code };

// "Data final anterior à inicial", "Registro final menor que o inicial" …
QString reversedRangeMessage(RangeKind kind);

// The width of a name in the ranges (an employee's FP_NOM).
inline constexpr int kNameWidth = 40;

// The upper bound of a name range: the final name (blanks around it left
// out) followed by "Z" up to 40 characters and cut to 40, so that every name
// beginning with it is included ("SILVA" takes in "SILVA XAVIER" and
// "SILVANA"); empty for a blank name, which bounds nothing. The one rule of
// every name range: the selections bind it, the checks compare with it.
QString nameUpperBound(const QString& finalName);

// Both dates valid and the final before the initial.
bool isReversed(const QDate& from, const QDate& to);
// Both texts filled (trimmed) and the final below the initial as the
// selection compares them (text order). For names the final bound is
// nameUpperBound, as the selection binds it, so "MAR" to "MAR" is a range.
bool isReversed(const QString& from, const QString& to, RangeKind kind);

}  // namespace rh
