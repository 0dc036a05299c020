#pragma once
#include <QList>
#include <QString>
#include <optional>

namespace rh {

class Database;

// A job title of the payroll system (FOLFUNCA).
struct JobTitle {
    QString empresa;     // F_EM
    QString codigo;      // F_CO, 3 characters
    QString descricao;   // F_DE
    int grupo = -1;      // F_GR; -1 when null
};

// Reads the payroll system's job titles; this system never writes them.
class JobTitleStore {
public:
    explicit JobTitleStore(Database& db) : db_(db) {}

    // The job title `codigo` of company `empresa`, or nothing.
    std::optional<JobTitle> find(const QString& empresa, const QString& codigo);

    // The job titles of `empresa` by description; from the letter tab
    // `letra` on (the descriptions greater than or equal to it), all of
    // them for "A" or an empty letter.
    QList<JobTitle> listFrom(const QString& empresa, const QString& letra = QString());

private:
    Database& db_;
};

}  // namespace rh
