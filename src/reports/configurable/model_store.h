#pragma once
#include "reports/configurable/report_model.h"

#include <QVariant>
#include <optional>

namespace rh {
class Database;
}

namespace rh::configurable {

// The three model tables. Models have no company and no user: every user of
// every company sees them. Expression texts are stored with single quotes
// as double quotes (and read back the other way), trimmed, cut to 200
// characters; names are cut to 60. Each write runs in one transaction;
// DbError is thrown and nothing is left half-written.
class ModelStore {
public:
    explicit ModelStore(Database& db) : db_(db) {}

    QList<ModelEntry> list();
    // The model with its fields (in sequence order; columns the catalogue
    // does not have are skipped) and expression lines; nothing when there
    // is no such model. A number outside its column's range ("Salto de
    // Linhas" AD_SAL NUMBER(3), summary AD_RES and order AD_ORD NUMBER(1),
    // width CA_TAM from 0 to 999, decimals CA_DEC from 0 to 9) is read as
    // its default and named in the model's `rangeFault`.
    std::optional<ReportModel> load(int number);
    // "O modelo 7 guarda em "Salto de Linhas" (AD_SAL) o valor …, fora da
    // faixa de -999 a 999; nada foi emitido."
    static QString rangeFaultText(int model, const QString& field, const QString& column, const QVariant& value,
                                  qint64 min, qint64 max);
    // The highest number plus 1 (1 for an empty table).
    int nextNumber();
    // Writes the model under model.number (rows of a blank column skipped),
    // or under the highest number plus one when another workstation has
    // taken that number since it was offered. Returns the number used.
    int insert(ReportModel model);
    // Deletes the rows of the number and writes the model under it, in one
    // transaction.
    void replace(const ReportModel& model);
    void remove(int number);

    static QString toStored(const QString& line);
    static QString fromStored(const QString& text);

private:
    void write(const ReportModel& model);
    void erase(int number);
    Database& db_;
};

}  // namespace rh::configurable
