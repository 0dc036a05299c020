#include "core/database.h"
#include "core/grid_query.h"
#include "tests/support/test_database.h"

#include <QSet>
#include <QTest>

using namespace rh;
using rh::test::TestDatabase;

namespace {

// A table ordered by company, a name that repeats and may be null, and a
// number that makes the row unique: the shape of the grids' orders.
GridStatement statement()
{
    GridStatement s;
    s.select = QStringLiteral("G_EMP, G_NUM, G_NOM");
    s.from = QStringLiteral("GRIDROWS");
    s.conditions << QStringLiteral("G_NUM < ?");
    s.params << 100000;
    s.order = {{QStringLiteral("G_EMP"), false}, {QStringLiteral("G_NOM"), true}, {QStringLiteral("G_NUM"), false}};
    s.identity = {0, 2};
    return s;
}

QString id(const QVariant& emp, const QVariant& num)
{
    return trimRight(emp.toString()) + u'/' + QString::number(num.toInt());
}

// The rows as one whole statement orders them now.
QStringList wholeRead(Database& db)
{
    const GridStatement s = statement();
    QStringList out;
    db.forEach(s.sql(), s.params, [&](const DbCursor& c) { out << id(c.value(0), c.value(1)); });
    return out;
}

void insert(Database& db, const QString& emp, int num, const QVariant& name)
{
    db.exec(QStringLiteral("INSERT INTO GRIDROWS (G_EMP, G_NUM, G_NOM) VALUES (?, ?, ?)"), {emp, num, name});
}

}  // namespace

// The grids' keyset pages: every row once, in the order of the whole
// statement, whatever another connection writes meanwhile.
class TestGridQuery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scrollsThroughTiesAndNulls_data() { TestDatabase::addBackendRows(); }
    void scrollsThroughTiesAndNulls();
};

void TestGridQuery::scrollsThroughTiesAndNulls()
{
    QFETCH(QString, backend);
    auto t = TestDatabase::create(backend, TestDatabase::Schema::None);
    QVERIFY(t);
    Database& db = t->db();
    db.execDdl(QStringLiteral("CREATE TABLE GRIDROWS (G_EMP CHAR(3) NOT NULL, G_NUM NUMBER(6,0) NOT NULL, "
                              "G_NOM VARCHAR(10), PRIMARY KEY (G_EMP, G_NUM))"));
    // Runs of equal names and of nulls, longer than a page, in two companies.
    const QVariant names[] = {QVariant(), QStringLiteral("ANA"), QStringLiteral("BIA"), QStringLiteral("ANA"),
                              QVariant(), QStringLiteral("ANA")};
    {
        Transaction tr(db);
        for (int n = 1; n <= 36; ++n) {
            insert(db, QStringLiteral("001"), n, names[n % 6]);
            insert(db, QStringLiteral("002"), 100 + n, names[(n / 2) % 6]);
        }
        tr.commit();
    }
    const QStringList before = wholeRead(db);
    QCOMPARE(before.size(), 72);

    auto other = t->openAnother();
    QVERIFY(other);
    constexpr int kPage = 2, kLargest = 4;
    GridQuery q(db, statement(), kPage, kLargest);
    QStringList shown;
    QStringList deletedAhead, deletedNear, insertedAhead, insertedBehind, moved;
    QList<int> statementsAtInsert;
    int step = 0;
    while (q.next()) {
        shown << id(q.value(0), q.value(1));
        if (++step % 3 != 0)
            continue;
        // Another clerk deletes a row not yet shown and inserts one before
        // and one after every row shown so far.
        const QString victim = [&] {
            for (qsizetype i = before.size() - 1; i >= 0; --i)
                if (!deletedAhead.contains(before.at(i)) && !deletedNear.contains(before.at(i)))
                    return before.at(i);
            return QString();
        }();
        if (!victim.isEmpty() && !shown.contains(victim)) {
            // Rows already read into the current page may still show.
            (before.indexOf(victim) > shown.size() + kLargest ? deletedAhead : deletedNear) << victim;
            const QStringList key = victim.split(u'/');
            other->exec(QStringLiteral("DELETE FROM GRIDROWS WHERE G_EMP = ? AND G_NUM = ?"),
                        {key.at(0), key.at(1).toInt()});
        }
        // and renames a row shown, which moves it on in the order.
        const QStringList key = shown.at(shown.size() / 2).split(u'/');
        other->exec(QStringLiteral("UPDATE GRIDROWS SET G_NOM = 'ZZZ' WHERE G_EMP = ? AND G_NUM = ?"),
                    {key.at(0), key.at(1).toInt()});
        moved << shown.at(shown.size() / 2);
        insert(*other, QStringLiteral("000"), 500 + step, QStringLiteral("ANA"));
        insertedBehind << QStringLiteral("000/%1").arg(500 + step);
        insert(*other, QStringLiteral("003"), 600 + step, QStringLiteral("Z%1").arg(step, 3, 10, QLatin1Char('0')));
        insertedAhead << QStringLiteral("003/%1").arg(600 + step);
        statementsAtInsert << q.statements();
    }
    QVERIFY(q.atEnd());

    // Once each, in the order of the whole statement as it stands now.
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
    const QStringList after = wholeRead(db);
    // (a row moved by its new name shows where it was)
    QStringList shownStill;
    for (const QString& r : after)
        if (shown.contains(r) && !moved.contains(r))
            shownStill << r;
    QStringList shownInOrder;
    for (const QString& r : shown)
        if (after.contains(r) && !moved.contains(r))
            shownInOrder << r;
    QCOMPARE(shownInOrder, shownStill);
    // Every row there from start to end shows; rows inserted after the
    // reading point show, before it not; rows deleted ahead of it do not.
    for (const QString& r : before)
        if (after.contains(r))
            QVERIFY2(shown.contains(r), qPrintable(r));
    // (those inserted after the last page was read came too late)
    for (qsizetype i = 0; i < insertedAhead.size(); ++i)
        if (statementsAtInsert.at(i) < q.statements())
            QVERIFY2(shown.contains(insertedAhead.at(i)), qPrintable(insertedAhead.at(i)));
    for (const QString& r : insertedBehind)
        QVERIFY2(!shown.contains(r), qPrintable(r));
    for (const QString& r : deletedAhead)
        QVERIFY2(!shown.contains(r), qPrintable(r));
    QVERIFY(!deletedAhead.isEmpty());
    QVERIFY(!insertedAhead.isEmpty());
}

QTEST_MAIN(TestGridQuery)
#include "test_grid_query.moc"
