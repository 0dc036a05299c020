/*
 * Reads what the record card prints: candidates with their job title and photo, and the company
 * register. Every candidate query is limited to the company kCandidateCompany and joins the job
 * titles, so a candidate without one is never read or counted as existing. byNumber and byName
 * both go through select, which fetches the rows first and then all their photos in a single
 * query.
 */
#include "recruitment/record_card/record_card_store.h"

#include "core/database.h"
#include "recruitment/candidates/candidate_store.h"

#include <QHash>
#include <QSqlRecord>

namespace rh {

QList<CardCandidate> RecordCardStore::byNumber(int numero)
{
    return select(QStringLiteral("C_NUM = ?"), numero);
}

QList<CardCandidate> RecordCardStore::byName(const QString& nome)
{
    return select(QStringLiteral("C_NOM = ?"), nome);
}

QList<CardCandidate> RecordCardStore::select(const QString& condition, const QVariant& value)
{
    // The inner join drops candidates whose function has no row for the same company. Rows come
    // out ordered by number, and the order is the same for a name match.
    QSqlQuery q = db_.exec(QStringLiteral("SELECT %1, F_DE, F_GR FROM FOLCANDI INNER JOIN FOLFUNCA "
                                          "ON F_EM = C_EMP AND F_CO = C_FUN WHERE C_EMP = ? AND %2 ORDER BY C_NUM")
                               .arg(candidateColumns(), condition),
                           {QString::fromLatin1(kCandidateCompany), value});
    QList<CardCandidate> out;
    while (fetchNext(q)) {
        CardCandidate c;
        const QSqlRecord r = q.record();
        c.candidato = candidateFromRecord(r);
        c.funcao = trimRight(r.value(QStringLiteral("F_DE")).toString());
        c.grupo = r.value(QStringLiteral("F_GR")).toInt();
        out << c;
    }
    if (out.isEmpty())
        return out;
    // The photos of all of them in one statement.
    QStringList markers;
    QVariantList keys;
    for (const CardCandidate& c : out) {
        markers << QStringLiteral("?");
        // Each candidate adds one "?" marker and its photoKey. For example, three candidates give
        // "IN (?,?,?)" with three keys.
        keys << photoKey(c.candidato.numero);
    }
    QSqlQuery p = db_.exec(QStringLiteral("SELECT I_COD, I_IMA FROM CANIMAGE WHERE I_COD IN (%1)").arg(markers.join(u',')),
                           keys);
    QHash<QString, QByteArray> photos;
    while (fetchNext(p))
        photos.insert(trimRight(p.value(0).toString()), p.value(1).toByteArray());
    for (CardCandidate& c : out) {
        const QByteArray bytes = photos.value(photoKey(c.candidato.numero));
        if (!bytes.isEmpty())
            c.foto = QImage::fromData(bytes, "JPG");
    }
    return out;
}

bool RecordCardStore::exists(int numero)
{
    // The join and company are the same as in select, so exists agrees with what byNumber would
    // return.
    return db_.first(QStringLiteral("SELECT C_NUM FROM FOLCANDI INNER JOIN FOLFUNCA ON F_EM = C_EMP AND F_CO = C_FUN "
                                    "WHERE C_EMP = ? AND C_NUM = ?"),
                     {QString::fromLatin1(kCandidateCompany), numero})
        .has_value();
}

bool RecordCardStore::existsByName(const QString& nome)
{
    return db_.first(QStringLiteral("SELECT C_NUM FROM FOLCANDI INNER JOIN FOLFUNCA ON F_EM = C_EMP AND F_CO = C_FUN "
                                    "WHERE C_EMP = ? AND C_NOM = ?"),
                     {QString::fromLatin1(kCandidateCompany), nome})
        .has_value();
}

QList<CardCompany> RecordCardStore::companies()
{
    QSqlQuery q = db_.exec(QStringLiteral("SELECT E_CO, E_NO, E_CGC, E_FANTASIA, E_LOG, E_NUMERO, E_BAI, E_CID "
                                          "FROM CTBEMPR2 ORDER BY E_CO"));
    QList<CardCompany> out;
    while (fetchNext(q)) {
        auto s = [&q](int i) { return trimRight(q.value(i).toString()); };
        // The eight columns go in selection order into the CardCompany fields, from codigo to
        // cidade, each trimmed on the right.
        out << CardCompany{s(0), s(1), s(2), s(3), s(4), s(5), s(6), s(7)};
    }
    return out;
}

}  // namespace rh
