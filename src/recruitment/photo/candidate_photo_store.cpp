/*
 * Reads and replaces the single CANIMAGE row of a candidate and logs each real change of the
 * photo.
 */
#include "recruitment/photo/candidate_photo_store.h"

#include "core/change_log.h"
#include "core/database.h"
#include "recruitment/candidates/candidate.h"
#include "recruitment/candidates/candidate_store.h"

namespace rh {

QByteArray CandidatePhotoStore::read(int numero)
{
    const QVariant v = db_.scalar(QStringLiteral("SELECT I_IMA FROM CANIMAGE WHERE I_COD = ?"), {photoKey(numero)});
    return v.isNull() ? QByteArray() : v.toByteArray();
}

void CandidatePhotoStore::write(int numero, const QByteArray& jpeg)
{
    Transaction t(db_);
    lockCandidate(db_, numero);
    const QString key = photoKey(numero);
    // The history says that the photo changed, never holds the picture.
    const QByteArray was = read(numero);
    // No stored bytes gives an inclusion, empty new bytes a deletion, anything else an alteration;
    // equal bytes log nothing.
    if (was != jpeg)
        ChangeLog(db_).recordEvent(candidateTarget(QStringLiteral("CANIMAGE"), numero),
                                   was.isEmpty()    ? ChangeKind::Inclusion
                                   : jpeg.isEmpty() ? ChangeKind::Deletion
                                                    : ChangeKind::Alteration,
                                   QStringLiteral("I_IMA"), QStringLiteral("foto"));
    // Delete then insert leaves one row under the key whether or not one existed; an empty photo
    // becomes a row with a null image.
    db_.exec(QStringLiteral("DELETE FROM CANIMAGE WHERE I_COD = ?"), {key});
    const QVariant image = jpeg.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(jpeg);
    db_.exec(QStringLiteral("INSERT INTO CANIMAGE (I_COD, I_IMA) VALUES (?, ?)"), {key, image});
    t.commit();
}

}  // namespace rh
