#pragma once
#include <QList>
#include <QString>
#include <optional>

namespace rh {

class Database;

// An occupational physician (FOLMEDIC), kept by the payroll system.
struct Physician {
    QString codigo;    // M_COD, 6 characters with leading zeros
    QString nome;      // M_NOM
    QString crm;       // M_CRM
    QString endereco;  // M_END
    QString bairro;    // M_BAI
    QString cidade;    // M_CID
    QString cep;       // M_CEP
    QString estado;    // M_EST
    QString telefone;  // M_TEL
    QString email;     // M_EMA
};

// The physicians table, read only.
class PhysicianStore {
public:
    enum class Order { Codigo, Nome, Crm };

    explicit PhysicianStore(Database& db) : db_(db) {}

    // Throws DbError.
    std::optional<Physician> find(const QString& codigo);
    QList<Physician> list(Order order);

private:
    Database& db_;
};

}  // namespace rh
