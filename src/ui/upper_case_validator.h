#pragma once
#include <QRegularExpression>
#include <QValidator>

namespace rh {

// Turns what is typed into upper case and, when a character class is
// given, refuses characters outside it.
class UpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    UpperCaseValidator(bool upperCase, const QString& allowedClass, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    bool upperCase_;
    QRegularExpression allowed_;
};

}  // namespace rh
