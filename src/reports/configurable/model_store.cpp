/*
 * Reads and writes report models kept in three tables keyed by model number: the header row, the
 * fields in CA_SEQ order and the expression lines in CR_SEQ order. insert, replace and remove each
 * run inside a transaction and log the model's fields before and after the change; write and erase
 * do the row work under those transactions. load keeps stored numbers inside their ranges, falling
 * back to defaults and recording the first out-of-range value as the text that stops runs.
 */
#include "reports/configurable/model_store.h"

#include "core/change_log.h"
#include "core/database.h"
#include "core/stored_number.h"
#include "core/write_lock.h"
#include "reports/configurable/attribute_catalogue.h"

namespace rh::configurable {

QString ModelEntry::item() const
{
    // The number is zero-padded to three digits: model 7 named "Folha" lists as "007 - Folha".
    return QStringLiteral("%1 - %2").arg(number, 3, 10, QLatin1Char('0')).arg(name);
}

QString ModelStore::toStored(const QString& line)
{
    // Single quotes are stored as double quotes, and fromStored reverses the swap. A line typed
    // with double quotes therefore comes back with single quotes, and a stored line is cut to 200
    // characters.
    QString s = line;
    s.replace(QLatin1Char('\''), QLatin1Char('"'));
    return s.left(200).trimmed();
}

QString ModelStore::fromStored(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('"'), QLatin1Char('\''));
    return s.left(200);
}

QList<ModelEntry> ModelStore::list()
{
    QList<ModelEntry> out;
    QSqlQuery q = db_.exec(QStringLiteral("SELECT AD_NUM, AD_NOM FROM FOLRELAT_ADICIONAIS ORDER BY AD_NUM"));
    while (fetchNext(q))
        out << ModelEntry{q.value(0).toInt(), trimRight(q.value(1).toString())};
    return out;
}

QString ModelStore::rangeFaultText(int model, const QString& field, const QString& column, const QVariant& value,
                                   qint64 min, qint64 max)
{
    return QStringLiteral("O modelo %1 guarda em \"%2\" (%3) o valor %4, fora da faixa de %5 a %6; nada foi emitido.")
        .arg(model)
        .arg(field, column, value.toString().trimmed())
        .arg(min)
        .arg(max);
}

std::optional<ReportModel> ModelStore::load(int number)
{
    const auto head = db_.first(QStringLiteral("SELECT AD_NUM, AD_NOM, AD_L_R, AD_SAL, AD_RES, AD_ORD, AD_CON "
                                               "FROM FOLRELAT_ADICIONAIS WHERE AD_NUM = ?"),
                                {number});
    // With no header row, neither fields nor criteria are read.
    if (!head)
        return std::nullopt;
    ReportModel m;
    m.number = head->value(0).toInt();
    m.name = trimRight(head->value(1).toString());
    // The output kind is parsed from text, and anything that is not a number reads as 0.
    m.outputKind = head->value(2).toString().trimmed().toInt();
    // Numbers that drive loops and widths, taken only inside their columns.
    auto whole = [&m](const QVariant& v, WholeRange range, int fallback, const QString& field, const char* column) {
        const std::optional<qint64> n = storedWhole(v, range);
        if (n)
            return int(*n);
        if (m.rangeFault.isEmpty())
            m.rangeFault = rangeFaultText(m.number, field, QString::fromLatin1(column), v, range.min, range.max);
        return fallback;
    };
    m.lineSkip = whole(head->value(3), WholeRange::ofDigits(3), 1, QStringLiteral("Salto de Linhas"), "AD_SAL");
    m.summaryKind = whole(head->value(4), WholeRange::ofDigits(1), 1, QStringLiteral("Resumo"), "AD_RES");
    m.order = whole(head->value(5), WholeRange::ofDigits(1), 1, QStringLiteral("Ordem"), "AD_ORD");
    m.consolidate = head->value(6).toString().trimmed() == u"S";
    QSqlQuery f = db_.exec(QStringLiteral("SELECT CA_CAM, CA_DES, CA_TIP, CA_TAM, CA_DEC, CA_ALI FROM FOLRELAT_CAMPOS "
                                          "WHERE CA_NUM = ? ORDER BY CA_SEQ"),
                           {number});
    while (fetchNext(f)) {
        const QString column = f.value(0).toString().trimmed();
        // Columns that are not in the attribute catalogue are dropped and do not reach the form.
        if (!findAttribute(column))
            continue;
        const QString caption = trimRight(f.value(1).toString());
        const int width = whole(f.value(3), WholeRange::countOfDigits(3), 0,
                                QStringLiteral("Tamanho de %1").arg(caption.trimmed()), "CA_TAM");
        const int decimals = whole(f.value(4), WholeRange::countOfDigits(1), 0,
                                   QStringLiteral("Decimais de %1").arg(caption.trimmed()), "CA_DEC");
        m.fields << ModelField{column, caption, f.value(2).toString().trimmed(), width, decimals,
                               f.value(5).toString().trimmed()};
    }
    QSqlQuery c = db_.exec(QStringLiteral("SELECT CR_TX1, CR_TX2 FROM FOLRELAT_CRITERIOS WHERE CR_NUM = ? ORDER BY CR_SEQ"),
                           {number});
    // Shown and hidden lines stay paired by position, one pair per criteria row.
    while (fetchNext(c)) {
        m.shown << fromStored(c.value(0).toString());
        m.hidden << fromStored(c.value(1).toString());
    }
    return m;
}

namespace {

// A model as the change history compares it: its own columns, its fields
// one per line, its expression lines.
FieldValues modelFields(const ReportModel& m)
{
    // Fields with a blank column are left out, as write() leaves them out, so the logged value
    // matches what is stored.
    QStringList fields;
    for (const ModelField& f : m.fields)
        if (!f.column.trimmed().isEmpty())
            fields << QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(f.column.trimmed(), f.caption.trimmed().left(20), f.type)
                          .arg(f.width)
                          .arg(f.decimals)
                          .arg(f.align);
    return {{QStringLiteral("AD_NOM"), m.name.left(60)},
            {QStringLiteral("AD_L_R"), m.outputKind},
            {QStringLiteral("AD_SAL"), m.lineSkip},
            {QStringLiteral("AD_RES"), m.summaryKind},
            {QStringLiteral("AD_ORD"), m.order},
            {QStringLiteral("AD_CON"), m.consolidate ? QStringLiteral("S") : QStringLiteral("N")},
            {QStringLiteral("FOLRELAT_CAMPOS"), fields.join(u'\n')},
            {QStringLiteral("CR_TX1"), m.shown.join(u'\n')},
            {QStringLiteral("CR_TX2"), m.hidden.join(u'\n')}};
}

ChangeTarget modelTarget(int number)
{
    return {QStringLiteral("FOLRELAT_ADICIONAIS"), QString::number(number), QString()};
}

}  // namespace

int ModelStore::nextNumber()
{
    // When the table is empty, the maximum reads as 0 and the first number is 1.
    return db_.scalar(QStringLiteral("SELECT MAX(AD_NUM) FROM FOLRELAT_ADICIONAIS")).toInt() + 1;
}

void ModelStore::write(const ReportModel& m)
{
    // Sequence numbers restart at 1 over the fields that are kept, so skipped blank columns leave
    // no gaps.
    int seq = 0;
    for (const ModelField& f : m.fields) {
        if (f.column.trimmed().isEmpty())
            continue;
        db_.exec(QStringLiteral("INSERT INTO FOLRELAT_CAMPOS (CA_NUM, CA_SEQ, CA_CAM, CA_DES, CA_TIP, CA_TAM, CA_DEC, "
                                "CA_ALI) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {m.number, ++seq, f.column.trimmed(), f.caption.trimmed().left(20), f.type, f.width, f.decimals,
                  f.align});
    }
    // The output kind is stored as text, which load() reads back with toInt.
    db_.exec(QStringLiteral("INSERT INTO FOLRELAT_ADICIONAIS (AD_NUM, AD_NOM, AD_L_R, AD_SAL, AD_RES, AD_ORD, AD_CON) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {m.number, m.name.left(60), QString::number(m.outputKind), m.lineSkip, m.summaryKind, m.order,
              m.consolidate ? QStringLiteral("S") : QStringLiteral("N")});
    // A hidden list shorter than the shown list stores an empty second text for the missing lines.
    for (int i = 0; i < m.shown.size(); ++i)
        db_.exec(QStringLiteral("INSERT INTO FOLRELAT_CRITERIOS (CR_NUM, CR_SEQ, CR_TX1, CR_TX2) VALUES (?, ?, ?, ?)"),
                 {m.number, i + 1, toStored(m.shown.at(i)), toStored(m.hidden.value(i))});
}

void ModelStore::erase(int number)
{
    db_.exec(QStringLiteral("DELETE FROM FOLRELAT_CAMPOS WHERE CA_NUM = ?"), {number});
    db_.exec(QStringLiteral("DELETE FROM FOLRELAT_CRITERIOS WHERE CR_NUM = ?"), {number});
    db_.exec(QStringLiteral("DELETE FROM FOLRELAT_ADICIONAIS WHERE AD_NUM = ?"), {number});
}

int ModelStore::insert(ReportModel model)
{
    Transaction t(db_);
    // Another clerk may have included a model since the number was offered:
    // the number is read again under the numbering lock.
    lockNumbering(db_, QStringLiteral("FOLRELAT_ADICIONAIS"));
    // If the offered number was taken meanwhile, the model takes MAX + 1 instead; the number
    // actually used is returned to the caller.
    if (db_.first(QStringLiteral("SELECT 1 FROM FOLRELAT_ADICIONAIS WHERE AD_NUM = ?"), {model.number}))
        model.number = nextNumber();
    write(model);
    ChangeLog(db_).record(modelTarget(model.number), {}, modelFields(model));
    t.commit();
    return model.number;
}

void ModelStore::replace(const ReportModel& model)
{
    Transaction t(db_);
    // Two clerks saving one model: the later save waits and wins whole.
    lockRows(db_, QStringLiteral("SELECT AD_NUM FROM FOLRELAT_ADICIONAIS WHERE AD_NUM = ?"), {model.number});
    // The old version is read under the row lock and before erase, so the history records what was
    // replaced.
    const std::optional<ReportModel> was = load(model.number);
    erase(model.number);
    write(model);
    ChangeLog(db_).record(modelTarget(model.number), was ? modelFields(*was) : FieldValues{}, modelFields(model));
    t.commit();
}

void ModelStore::remove(int number)
{
    Transaction t(db_);
    // The history entry is written only when the model exists, but the deletes run either way.
    if (const std::optional<ReportModel> was = load(number))
        ChangeLog(db_).record(modelTarget(number), modelFields(*was), {});
    erase(number);
    t.commit();
}

}  // namespace rh::configurable
