#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace rh {

// The integer-coded columns of FOLFUNCI.
enum class CodedColumn { FP_C11, FP_C15, FP_C16, FP_C17, FP_COR, FP_SANGUE };

// The texts of a column by stored value 0, 1, 2 …
const QStringList& codeTable(CodedColumn column);
// The text of a stored value; empty for a value outside the table.
QString texto_codigo(CodedColumn column, int value);

// The profile screen's sex: "Masculino" for 0, "Feminino" for any other value.
QString sexoPerfil(int fpC16);

// An employee's age as the profile shows it: "42 anos e 7 meses", "30 anos".
// Years and months count 365 and 30 days; empty without a birth date or
// with a birth date after today.
QString idade(const QDate& nascimento, const QDate& hoje);

}  // namespace rh
