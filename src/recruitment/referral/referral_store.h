#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace rh {

class Database;

// A person who gets a referral letter: an employee or a candidate.
struct ReferralPerson {
    QString nome;        // FP_NOM or C_NOM
    QString matricula;   // FP_COD or C_NUM
    QString funcao;      // F_DE
    QDate nascimento;    // FP_D13 or C_CAR2
    QString ctps;        // FP_NCT or C_DOC1
    QString serie;       // FP_SCT or C_DOC1A
};

// The reads and the one write of the medical referral. Employees are
// those of one company (the current one, whose name the letter prints).
class ReferralStore {
public:
    explicit ReferralStore(Database& db) : db_(db) {}

    // The number checks: the candidate of the register (with his job
    // title) or the employee of the company (with his condition); the name,
    // or nothing. Throw DbError.
    std::optional<QString> candidateName(int numero);
    std::optional<QString> employeeName(const QString& empresa, const QString& codigo);

    // Active employees (condition C_AT 0) of the company with their job
    // title, by code: admitted in a period, whose medical examination falls
    // due in a period, or with one of the codes.
    QList<ReferralPerson> admittedBetween(const QString& empresa, const QDate& de, const QDate& ate);
    QList<ReferralPerson> examDueBetween(const QString& empresa, const QDate& de, const QDate& ate);
    QList<ReferralPerson> employees(const QString& empresa, const QStringList& codigos);
    // Candidates of the register with one of the numbers and their job title.
    QList<ReferralPerson> candidates(const QList<int>& numeros);

    // The two remark lines of the referral (P_OBS1, P_OBS2 of company "001").
    QStringList remarks();
    // Stores both lines in one transaction; false when there is no row of
    // "001". Throws DbError (nothing written).
    bool saveRemarks(const QString& obs1, const QString& obs2);

private:
    QList<ReferralPerson> employeesWhere(const QString& condition, const QVariantList& params);
    Database& db_;
};

}  // namespace rh
