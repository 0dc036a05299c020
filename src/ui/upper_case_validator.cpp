/*
 * Validator that can upper-case the input and can check every character against a class. validate
 * upper-cases the input in place through fixup, then matches the whole string against the pattern
 * built from the given class.
 */
#include "ui/upper_case_validator.h"

namespace rh {

UpperCaseValidator::UpperCaseValidator(bool upperCase, const QString& allowedClass, QObject* parent)
    : QValidator(parent), upperCase_(upperCase)
{
    // With an empty class the pattern stays empty, and validate accepts any text.
    if (!allowedClass.isEmpty())
        allowed_.setPattern(QStringLiteral("^%1*$").arg(allowedClass));
}

QValidator::State UpperCaseValidator::validate(QString& input, int&) const
{
    fixup(input);
    // A refused character gives Invalid rather than Intermediate, so it is not kept in the field.
    if (allowed_.isValid() && !allowed_.pattern().isEmpty() && !allowed_.match(input).hasMatch())
        return Invalid;
    return Acceptable;
}

void UpperCaseValidator::fixup(QString& input) const
{
    if (upperCase_)
        input = input.toUpper();
}

}  // namespace rh
