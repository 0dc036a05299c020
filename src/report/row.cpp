/*
 * Reads values from a copied row by column name and turns them into the text a report prints.
 * Columns are found through a FieldIndex that ignores case. Row::value throws for a name the row's
 * source lacks, unless the row is empty. Row::text passes that value through displayText.
 */
#include "report/row.h"

#include <QDate>
#include <QDateTime>
#include <stdexcept>

namespace rh::report {

FieldIndex::FieldIndex(const QStringList& names) : names_(names)
{
    // Keys are stored upper-cased, and indexOf upper-cases its argument, so "nome", "NOME" and
    // "Nome" all find the same column. A repeated name keeps its last position, because insert
    // replaces the earlier entry.
    for (int i = 0; i < names.size(); ++i)
        index_.insert(names.at(i).toUpper(), i);
}

QVariant Row::value(const QString& name) const
{
    const int i = fields_ ? fields_->indexOf(name) : -1;
    // An empty row has no index, so it answers every name with an invalid QVariant, which
    // displayText prints as empty. Only a filled row throws.
    if (i < 0) {
        if (!fields_)
            return {};
        throw std::invalid_argument("campo inexistente no relatório: " + name.toStdString());
    }
    // QList::value gives a default QVariant when the row holds fewer values than names.
    return values_.value(i);
}

QString Row::text(const QString& name) const
{
    return displayText(value(name));
}

QString Row::displayText(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // A date-time at exactly 00:00 prints as the date alone. Any other time adds hh:mm, so
        // 14:30 prints the date followed by "14:30".
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    }
    default: {
        QString s = v.toString();
        // Only trailing blanks are dropped: "AB  " becomes "AB", while " AB" keeps its leading
        // blank.
        qsizetype end = s.size();
        while (end > 0 && s.at(end - 1).isSpace())
            --end;
        s.truncate(end);
        return s;
    }
    }
}

}  // namespace rh::report
