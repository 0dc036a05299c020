#pragma once
#include "core/stale_record.h"

#include <QList>
#include <QString>
#include <optional>

namespace rh {

class Database;

// A person who recommends candidates (FOLINDIC).
struct Indicator {
    QString nom;   // I_NOM, upper case, trimmed; the key
    QString fun;   // I_FUN title or office
    QString par;   // I_PAR political party
    bool operator==(const Indicator&) const = default;
};

class IndicatorStore {
public:
    explicit IndicatorStore(Database& db) : db_(db) {}

    std::optional<Indicator> find(const QString& nom);
    // By name, from the letter tab on (every name for "A" or no letter).
    QList<Indicator> listFrom(const QString& letra = QString());

    // Each in its own transaction.
    void insert(const Indicator& i);
    // Sets the title and the party, provided the row is still `asRead` (as
    // the form read it); otherwise writes nothing, and on Changed gives the
    // row as stored now in `storedNow`.
    SaveOutcome update(const Indicator& i, const Indicator& asRead, Indicator* storedNow = nullptr);
    // Deletes the row provided it is still `asRead`, as update() writes;
    // refused (DbError with inUseMessage()) while a candidate names him.
    SaveOutcome remove(const Indicator& asRead, Indicator* storedNow = nullptr);
    // True when some candidate names the indicator (C_INDI).
    bool inUse(const QString& nom);

    static QString inUseMessage()
    {
        return QStringLiteral("Existe(m) Candidato(s) associado(s) a este Indicador");
    }

private:
    // The row, locked until the transaction ends; nothing when not stored.
    std::optional<Indicator> lockedRow(const QString& nom);

    Database& db_;
};

}  // namespace rh
