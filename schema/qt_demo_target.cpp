/*
 * Sends demo rows through an open Database as multi-row INSERT statements with bound values. Each
 * QtTable gathers values in pending_ until a full batch is ready, then runs one prepared statement
 * that is reused for every full batch. finish() prepares a smaller statement for the rows left
 * over. Empty texts are bound as null strings, and a failed prepare or exec throws DbError naming
 * the table.
 */
#include "schema/qt_demo_target.h"

#include "core/database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <exception>

namespace rh::demo {

namespace {

class QtTable : public DemoTarget::Table {
public:
    QtTable(Database& db, const QString& table, const QStringList& columns)
        : db_(db), table_(table), columns_(columns), many_(db.handle())
    {
        // Aims at about 500 bound values per statement: 11 columns give 45 rows (495 values), and
        // more than 500 columns still give one row.
        batch_ = qMax(1, 500 / int(columns_.size()));
        prepare(many_, batch_);
        pending_.reserve(batch_ * columns_.size());
    }

    ~QtTable() override
    {
        // Rows left here mean finish() was forgotten (or an error is unwinding).
        Q_ASSERT(pending_.isEmpty() || std::uncaught_exceptions() > 0);
    }

    void insert(const QVariantList& values) override
    {
        pending_ += values;
        // Counts values, not rows, so each row must bring exactly one value per column;
        // RowInserter checks this before calling.
        if (pending_.size() == batch_ * columns_.size()) {
            send(many_, batch_);
            pending_.resize(0);  // keeps the capacity
        }
    }

    void finish() override
    {
        if (pending_.isEmpty())
            return;
        // Example: with 45-row batches, 100 rows leave 10 rows here after two full sends.
        const int left = int(pending_.size() / columns_.size());
        QSqlQuery rest(db_.handle());
        prepare(rest, left);
        send(rest, left);
        pending_.clear();
    }

private:
    void prepare(QSqlQuery& query, int rowCount)
    {
        QString group = QStringLiteral("(");
        for (int i = 0; i < columns_.size(); ++i)
            group += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
        group += u')';
        QStringList groups;
        for (int r = 0; r < rowCount; ++r)
            groups << group;
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                                .arg(table_, columns_.join(QStringLiteral(", ")), groups.join(QStringLiteral(", ")));
        if (!query.prepare(sql))
            throw DbError(table_ + QStringLiteral(": ") + query.lastError().text());
    }

    void send(QSqlQuery& query, int rowCount)
    {
        for (int i = 0; i < rowCount * columns_.size(); ++i) {
            const QVariant& v = pending_.at(i);
            if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
                query.bindValue(i, QVariant(QMetaType::fromType<QString>()));
            else
                query.bindValue(i, v);
        }
        if (!query.exec())
            throw DbError(table_ + QStringLiteral(": ") + query.lastError().text());
    }

    Database& db_;
    QString table_;
    QStringList columns_;
    int batch_ = 1;
    QSqlQuery many_;
    QVariantList pending_;
};

}  // namespace

std::unique_ptr<DemoTarget::Table> QtDemoTarget::table(const QString& name, const QStringList& columns)
{
    return std::make_unique<QtTable>(db_, name, columns);
}

void QtDemoTarget::execute(const QString& sql)
{
    QString error;
    if (!db_.execRaw(sql, &error))
        throw DbError(error);
}

}  // namespace rh::demo
