#pragma once
#include "recruitment/candidates/candidate.h"

#include <QImage>
#include <QList>
#include <QString>
#include <optional>

namespace rh {

class Database;

// A candidate as the record card prints him: the register row, his job
// title (description and group) and his photo.
struct CardCandidate {
    Candidate candidato;
    QString funcao;   // F_DE
    int grupo = 0;    // F_GR
    QImage foto;      // null when there is none (or it cannot be read)
};

// A company of the register CTBEMPR2.
struct CardCompany {
    QString codigo;      // E_CO
    QString nome;        // E_NO
    QString cnpj;        // E_CGC
    QString fantasia;    // E_FANTASIA, the short name
    QString logradouro;  // E_LOG
    QString numero;      // E_NUMERO
    QString bairro;      // E_BAI
    QString cidade;      // E_CID
    // The short name, or the name when there is none.
    QString nomeCurto() const { return fantasia.trimmed().isEmpty() ? nome.trimmed() : fantasia.trimmed(); }
};

// The reads of the record card.
class RecordCardStore {
public:
    explicit RecordCardStore(Database& db) : db_(db) {}

    // The candidates of the register with that number, or with exactly that
    // name, whose job title exists; by number. Photos in one read.
    // Throws DbError.
    QList<CardCandidate> byNumber(int numero);
    QList<CardCandidate> byName(const QString& nome);
    // Whether the register has that candidate with a job title.
    bool exists(int numero);
    // Whether the register has a candidate of exactly that name with a job
    // title.
    bool existsByName(const QString& nome);
    // The companies of the register, by code.
    QList<CardCompany> companies();

private:
    QList<CardCandidate> select(const QString& condition, const QVariant& value);
    Database& db_;
};

}  // namespace rh
