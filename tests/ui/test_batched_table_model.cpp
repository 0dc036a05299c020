/*
 * Checks BatchedTableModel against a source function that yields one row per call and returns
 * false at the end. The tests expect setSource to read a first batch, fetchMore to read the next
 * one, and a thrown DbError to stop reading, keep the rows already read and emit fetchFailed with
 * the error text.
 */
#include "core/database.h"
#include "ui/batched_table_model.h"

#include <QBrush>
#include <QSignalSpy>
#include <QTest>

using namespace rh;

namespace {

// Rows 1..n; with `failAt`, reading that row fails.
BatchedTableModel<int>::Source numbers(int n, int failAt = 0)
{
    // Held in a shared_ptr so that every copy of the returned function advances the same position.
    auto next = std::make_shared<int>(0);
    return [next, n, failAt](int& row) {
        if (*next >= n)
            return false;
        // The counter is incremented before the comparison, so with failAt 100 the calls return
        // rows 1 to 99 and the hundredth call throws.
        if (++*next == failAt)
            throw DbError(QStringLiteral("conexão perdida"));
        row = *next;
        return true;
    };
}

QVariant cellOf(const int& row, int column)
{
    return column == 0 ? QVariant(row) : QVariant(QString::number(row * 10));
}

}  // namespace

class TestBatchedTableModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsInBatches();
    void failureKeepsTheRowsRead();
    void titlesAndAlignment();
};

void TestBatchedTableModel::readsInBatches()
{
    BatchedTableModel<int> m({QStringLiteral("N"), QStringLiteral("DEZ")}, &cellOf);
    QVERIFY(!m.canFetchMore());
    m.setSource(numbers(150));
    // These counts only hold while 2 * kBatch < 150 <= 3 * kBatch, so the third batch is the short
    // last one.
    QCOMPARE(m.rowCount(), BatchedTableModelBase::kBatch);
    QVERIFY(m.canFetchMore());
    m.fetchMore();
    QCOMPARE(m.rowCount(), 2 * BatchedTableModelBase::kBatch);
    m.fetchMore();
    QCOMPARE(m.rowCount(), 150);
    QVERIFY(!m.canFetchMore());
    QCOMPARE(m.row(149), 150);
    QCOMPARE(m.data(m.index(149, 1)).toString(), QStringLiteral("1500"));
    QCOMPARE(m.columnCount(), 2);

    // A new source replaces the rows; clear() ends the reading.
    m.setSource(numbers(3));
    QCOMPARE(m.rowCount(), 3);
    QVERIFY(!m.canFetchMore());
    m.setSource(numbers(100));
    m.clear();
    QCOMPARE(m.rowCount(), 0);
    QVERIFY(!m.canFetchMore());
}

void TestBatchedTableModel::failureKeepsTheRowsRead()
{
    BatchedTableModel<int> m({QStringLiteral("N")}, &cellOf);
    QSignalSpy failed(&m, &BatchedTableModelBase::fetchFailed);
    // Row 100 falls in the second batch, so setSource reads without error and the first fetchMore
    // throws.
    m.setSource(numbers(500, 100));
    QCOMPARE(failed.count(), 0);
    m.fetchMore();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("conexão perdida"));
    QCOMPARE(m.rowCount(), 99);
    QVERIFY(!m.canFetchMore());
    // After a failure canFetchMore is false, so another fetchMore neither reads nor signals again.
    m.fetchMore();
    QCOMPARE(failed.count(), 1);

    // Failing in the first batch: the grid stays empty and says why.
    m.setSource(numbers(10, 1));
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(failed.count(), 2);
}

void TestBatchedTableModel::titlesAndAlignment()
{
    BatchedTableModel<int> m({QStringLiteral("N"), QStringLiteral("DEZ")}, &cellOf);
    m.setAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    m.setSource(numbers(2));
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("DEZ"));
    // Only column 0 was given an alignment; the other column returns an invalid variant.
    QCOMPARE(m.data(m.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    QVERIFY(!m.data(m.index(0, 1), Qt::TextAlignmentRole).isValid());
    QVERIFY(!m.headerData(0, Qt::Horizontal, Qt::BackgroundRole).isValid());
    m.setTitleColours(Qt::gray, Qt::blue);
    m.setHighlighted(1);
    // Once colours are set, the highlighted column's header takes the second colour and every
    // other header the first.
    QCOMPARE(m.headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::gray));
    QCOMPARE(m.headerData(1, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::blue));
}

QTEST_MAIN(TestBatchedTableModel)
#include "test_batched_table_model.moc"
