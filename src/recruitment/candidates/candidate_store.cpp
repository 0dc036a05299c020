#include "recruitment/candidates/candidate_store.h"

#include "core/change_log.h"
#include "core/database.h"
#include "core/write_lock.h"

#include <QSqlRecord>

namespace rh {

namespace {

// The named columns in storage order; the three reserved columns (46, 47
// and 50) are never named by any statement.
const char* const kReadColumns =
    "C_EMP, C_NOM, C_NUM, C_SIT, C_DAT, C_CAR1, C_CAR2, C_CAR3, C_CAR4, C_CAR5, C_CAR6, C_CAR7, "
    "C_FUN, C_SAL, C_END1, C_END2, C_END3, C_END4, C_END5, C_END6, C_PAI, C_MAE, C_CON1, C_CON2, "
    "C_CON3, C_DOC1, C_DOC1A, C_DOC1B, C_DOC2, C_DOC2A, C_DOC2B, C_DOC3, C_DOC3A, C_DOC3B, C_DOC4, "
    "C_DOC4A, C_DOC4B, C_DOC5, C_DOC6, C_DOC7, C_DOC7A, C_DOC8, C_DOC8A, C_DOC9, C_DOC9A, C_EXF, "
    "C_INDI, C_NOM1, C_NAS1, C_SEX1, C_NOM2, C_NAS2, C_SEX2, C_NOM3, C_NAS3, C_SEX3, C_NOM4, C_NAS4, "
    "C_SEX4, C_NOM5, C_NAS5, C_SEX5, C_NOM6, C_NAS6, C_SEX6, C_NOM7, C_NAS7, C_SEX7, C_NOM8, C_NAS8, "
    "C_SEX8, C_CADA, C_FICH, C_END7, C_TEL3, C_EMAIL";

// Columns 2 to 45 as both the insertion (after C_EMP) and the alteration
// write them, C_NUM excepted.
QVariantList leadingValues(const Candidate& c)
{
    return {textParam(c.sit), dateParam(c.dat), textParam(c.car1), dateParam(c.car2), textParam(c.car3), c.car4, c.car5,
            c.car6, c.car7, textParam(c.fun), c.sal.toVariant(), textParam(c.end1), textParam(c.end2),
            textParam(c.end3), textParam(c.end4), textParam(c.end5), textParam(c.end6), textParam(c.pai),
            textParam(c.mae), textParam(c.con1), textParam(c.con2), dateParam(c.con3), textParam(c.doc1),
            textParam(c.doc1a), textParam(c.doc1b), textParam(c.doc2), textParam(c.doc2a), textParam(c.doc2b),
            textParam(c.doc3), textParam(c.doc3a), textParam(c.doc3b), textParam(c.doc4), dateParam(c.doc4a),
            textParam(c.doc4b), textParam(c.doc5), textParam(c.doc6), textParam(c.doc7), textParam(c.doc7a),
            textParam(c.doc8), dateParam(c.doc8a), textParam(c.doc9), textParam(c.doc9a)};
}

QVariantList dependantValues(const Candidate& c)
{
    QVariantList v;
    for (const Dependant& d : c.dependentes)
        v << textParam(d.nom) << dateParam(d.nas) << textParam(d.sex);
    return v;
}

QVariantList trailingValues(const Candidate& c)
{
    return {dateParam(c.cada), c.fich, textParam(c.end7), textParam(c.tel3), textParam(c.email)};
}

// Every column the alteration writes, in the order of its values.
const char* const kWrittenColumns =
    "C_NOM C_SIT C_DAT C_CAR1 C_CAR2 C_CAR3 C_CAR4 C_CAR5 C_CAR6 C_CAR7 C_FUN C_SAL C_END1 C_END2 C_END3 C_END4 "
    "C_END5 C_END6 C_PAI C_MAE C_CON1 C_CON2 C_CON3 C_DOC1 C_DOC1A C_DOC1B C_DOC2 C_DOC2A C_DOC2B C_DOC3 C_DOC3A "
    "C_DOC3B C_DOC4 C_DOC4A C_DOC4B C_DOC5 C_DOC6 C_DOC7 C_DOC7A C_DOC8 C_DOC8A C_DOC9 C_DOC9A C_EXF C_INDI "
    "C_NOM1 C_NAS1 C_SEX1 C_NOM2 C_NAS2 C_SEX2 C_NOM3 C_NAS3 C_SEX3 C_NOM4 C_NAS4 C_SEX4 C_NOM5 C_NAS5 C_SEX5 "
    "C_NOM6 C_NAS6 C_SEX6 C_NOM7 C_NAS7 C_SEX7 C_NOM8 C_NAS8 C_SEX8 C_CADA C_FICH C_END7 C_TEL3 C_EMAIL";

QVariantList writtenValues(const Candidate& c)
{
    QVariantList v{textParam(c.nom)};
    v << leadingValues(c) << textParam(c.exf) << textParam(c.indi) << dependantValues(c) << trailingValues(c);
    return v;
}

}  // namespace

FieldValues candidateFieldValues(const Candidate& c)
{
    static const QStringList columns = QString::fromLatin1(kWrittenColumns).split(u' ');
    const QVariantList values = writtenValues(c);
    FieldValues out;
    for (int i = 0; i < columns.size() && i < values.size(); ++i) {
        // A list with nothing chosen shows empty, as on the form.
        const QVariant& v = values[i];
        out << qMakePair(columns[i], v.typeId() == QMetaType::Int && v.toInt() == -1 ? QVariant() : v);
    }
    return out;
}

ChangeTarget candidateTarget(const QString& table, int numero, const QString& item)
{
    return {table, QString::number(numero), item};
}

Candidate candidateFromRecord(const QSqlRecord& r)
{
    auto s = [&](const char* col) { return r.value(QLatin1String(col)).toString(); };
    auto d = [&](const char* col) { return dateValue(r.value(QLatin1String(col))); };
    auto p = [&](const char* col) { return positionValue(r.value(QLatin1String(col))); };
    Candidate c;
    c.nom = s("C_NOM");
    c.numero = r.value(QStringLiteral("C_NUM")).toInt();
    c.sit = trimRight(s("C_SIT"));
    c.dat = d("C_DAT");
    c.car1 = trimRight(s("C_CAR1"));
    c.car2 = d("C_CAR2");
    c.car3 = s("C_CAR3");
    c.car4 = p("C_CAR4");
    c.car5 = p("C_CAR5");
    c.car6 = p("C_CAR6");
    c.car7 = p("C_CAR7");
    c.fun = trimRight(s("C_FUN"));
    c.sal = Money::fromVariant(r.value(QStringLiteral("C_SAL")));
    c.end1 = s("C_END1");
    c.end2 = s("C_END2");
    c.end3 = s("C_END3");
    c.end4 = s("C_END4");
    c.end5 = trimRight(s("C_END5"));
    c.end6 = s("C_END6");
    c.pai = s("C_PAI");
    c.mae = s("C_MAE");
    c.con1 = s("C_CON1");
    c.con2 = s("C_CON2");
    c.con3 = d("C_CON3");
    c.doc1 = s("C_DOC1");
    c.doc1a = s("C_DOC1A");
    c.doc1b = trimRight(s("C_DOC1B"));
    c.doc2 = s("C_DOC2");
    c.doc2a = s("C_DOC2A");
    c.doc2b = trimRight(s("C_DOC2B"));
    c.doc3 = s("C_DOC3");
    c.doc3a = s("C_DOC3A");
    c.doc3b = s("C_DOC3B");
    c.doc4 = s("C_DOC4");
    c.doc4a = d("C_DOC4A");
    c.doc4b = s("C_DOC4B");
    c.doc5 = s("C_DOC5");
    c.doc6 = s("C_DOC6");
    c.doc7 = s("C_DOC7");
    c.doc7a = s("C_DOC7A");
    c.doc8 = s("C_DOC8");
    c.doc8a = d("C_DOC8A");
    c.doc9 = s("C_DOC9");
    c.doc9a = s("C_DOC9A");
    c.exf = trimRight(s("C_EXF"));
    c.indi = s("C_INDI");
    for (int i = 0; i < 8; ++i) {
        const QString n = QString::number(i + 1);
        c.dependentes[i].nom = r.value(QStringLiteral("C_NOM") + n).toString();
        c.dependentes[i].nas = dateValue(r.value(QStringLiteral("C_NAS") + n));
        c.dependentes[i].sex = trimRight(r.value(QStringLiteral("C_SEX") + n).toString());
    }
    c.cada = d("C_CADA");
    c.fich = p("C_FICH");
    c.end7 = s("C_END7");
    c.tel3 = s("C_TEL3");
    c.email = s("C_EMAIL");
    return c;
}

void lockCandidate(Database& db, int numero)
{
    lockRows(db, QStringLiteral("SELECT C_NUM FROM FOLCANDI WHERE C_EMP = ? AND C_NUM = ?"),
             {QString::fromLatin1(kCandidateCompany), numero});
}

QString candidateColumns()
{
    return QLatin1String(kReadColumns);
}

int CandidateStore::nextNumber()
{
    const QVariant v = db_.scalar(QStringLiteral("SELECT MAX(C_NUM) FROM FOLCANDI"));
    return v.isNull() ? 1 : v.toInt() + 1;
}

std::optional<Candidate> CandidateStore::readOne(const QString& where, const QVariant& key)
{
    const QString sql = QStringLiteral("SELECT %1 FROM FOLCANDI WHERE C_EMP = ? AND %2 ORDER BY C_NUM")
                            .arg(QLatin1String(kReadColumns), where);
    const auto r = db_.first(sql, {QString::fromLatin1(kCandidateCompany), key});
    if (!r)
        return std::nullopt;
    return candidateFromRecord(*r);
}

std::optional<Candidate> CandidateStore::findByNumber(int numero)
{
    return readOne(QStringLiteral("C_NUM = ?"), numero);
}

std::optional<Candidate> CandidateStore::findByIdentity(const QString& cedula)
{
    return readOne(QStringLiteral("C_DOC7 = ?"), cedula);
}

bool CandidateStore::numberTaken(int numero)
{
    return db_.first(QStringLiteral("SELECT 1 FROM FOLCANDI WHERE C_EMP = ? AND C_NUM = ?"),
                     {QString::fromLatin1(kCandidateCompany), numero})
        .has_value();
}

int CandidateStore::insert(Candidate c)
{
    // All 79 columns in storage order, the reserved ones as empty text.
    QString marks = QStringLiteral("?");
    for (int i = 1; i < 79; ++i)
        marks += QStringLiteral(", ?");
    const QString sql = QStringLiteral("INSERT INTO FOLCANDI VALUES (%1)").arg(marks);

    Transaction t(db_);
    // The number is the highest plus one, read under the numbering lock so
    // that no other clerk reads the same highest before this row is
    // committed; the lock is held until the caller's transaction ends.
    lockNumbering(db_, QStringLiteral("FOLCANDI"));
    if (c.numero <= 0 || numberTaken(c.numero))
        c.numero = nextNumber();
    QVariantList v{QString::fromLatin1(kCandidateCompany), textParam(c.nom), c.numero};
    v << leadingValues(c) << textParam(QString()) << textParam(QString()) << textParam(c.exf) << textParam(c.indi)
      << textParam(QString())
      << dependantValues(c) << trailingValues(c);
    db_.exec(sql, v);
    ChangeLog(db_).record(candidateTarget(QStringLiteral("FOLCANDI"), c.numero), {}, candidateFieldValues(c));
    t.commit();
    return c.numero;
}

CandidateUpdate CandidateStore::update(const Candidate& c, const Candidate& asRead)
{
    Transaction t(db_);
    CandidateUpdate result;
    lockCandidate(db_, c.numero);
    // Read back the way the form read it, so padding, dates and amounts
    // compare alike whatever the database returns them as.
    const std::optional<Candidate> now = readOne(QStringLiteral("C_NUM = ?"), c.numero);
    if (!now) {
        result.outcome = SaveOutcome::Gone;
    } else if (!(*now == asRead)) {
        result.outcome = SaveOutcome::Changed;
        result.stored = *now;
    } else {
        write(c);
        ChangeLog(db_).record(candidateTarget(QStringLiteral("FOLCANDI"), c.numero), candidateFieldValues(*now),
                              candidateFieldValues(c));
    }
    t.commit();
    return result;
}

void CandidateStore::write(const Candidate& c)
{
    const QString sql = QStringLiteral(
        "UPDATE FOLCANDI SET C_NOM = ?, C_SIT = ?, C_DAT = ?, C_CAR1 = ?, C_CAR2 = ?, C_CAR3 = ?, C_CAR4 = ?, "
        "C_CAR5 = ?, C_CAR6 = ?, C_CAR7 = ?, C_FUN = ?, C_SAL = ?, C_END1 = ?, C_END2 = ?, C_END3 = ?, "
        "C_END4 = ?, C_END5 = ?, C_END6 = ?, C_PAI = ?, C_MAE = ?, C_CON1 = ?, C_CON2 = ?, C_CON3 = ?, "
        "C_DOC1 = ?, C_DOC1A = ?, C_DOC1B = ?, C_DOC2 = ?, C_DOC2A = ?, C_DOC2B = ?, C_DOC3 = ?, "
        "C_DOC3A = ?, C_DOC3B = ?, C_DOC4 = ?, C_DOC4A = ?, C_DOC4B = ?, C_DOC5 = ?, C_DOC6 = ?, "
        "C_DOC7 = ?, C_DOC7A = ?, C_DOC8 = ?, C_DOC8A = ?, C_DOC9 = ?, C_DOC9A = ?, C_EXF = ?, "
        "C_INDI = ?, C_NOM1 = ?, C_NAS1 = ?, C_SEX1 = ?, C_NOM2 = ?, C_NAS2 = ?, C_SEX2 = ?, C_NOM3 = ?, "
        "C_NAS3 = ?, C_SEX3 = ?, C_NOM4 = ?, C_NAS4 = ?, C_SEX4 = ?, C_NOM5 = ?, C_NAS5 = ?, C_SEX5 = ?, "
        "C_NOM6 = ?, C_NAS6 = ?, C_SEX6 = ?, C_NOM7 = ?, C_NAS7 = ?, C_SEX7 = ?, C_NOM8 = ?, C_NAS8 = ?, "
        "C_SEX8 = ?, C_CADA = ?, C_FICH = ?, C_END7 = ?, C_TEL3 = ?, C_EMAIL = ? "
        "WHERE C_EMP = ? AND C_NUM = ?");
    QVariantList v = writtenValues(c);
    v << QString::fromLatin1(kCandidateCompany) << c.numero;
    db_.exec(sql, v);
}

void CandidateStore::remove(int numero)
{
    Transaction t(db_);
    // What is deleted is recorded as it stood.
    if (const std::optional<Candidate> was = findByNumber(numero))
        ChangeLog(db_).record(candidateTarget(QStringLiteral("FOLCANDI"), numero), candidateFieldValues(*was), {});
    db_.exec(QStringLiteral("DELETE FROM FOLCANDI WHERE C_EMP = ? AND C_NUM = ?"),
             {QString::fromLatin1(kCandidateCompany), numero});
    db_.exec(QStringLiteral("DELETE FROM FOLEXPPR WHERE E_NUM = ?"), {numero});
    db_.exec(QStringLiteral("DELETE FROM FOLHISCA WHERE H_NUM = ?"), {numero});
    db_.exec(QStringLiteral("DELETE FROM FOLREFEM WHERE R_NUM = ?"), {numero});
    db_.exec(QStringLiteral("DELETE FROM FOLREFPE WHERE P_NUM = ?"), {numero});
    db_.exec(QStringLiteral("DELETE FROM FOLACOMP WHERE A_NUM = ?"), {numero});
    db_.exec(QStringLiteral("DELETE FROM CANIMAGE WHERE I_COD = ?"), {photoKey(numero)});
    t.commit();
}

QString photoKey(int numero)
{
    return QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
}

}  // namespace rh
