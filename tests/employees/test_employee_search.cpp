/*
 * Tests the employee search in two ways: at the store level, through `EmployeeSearchStore::open`
 * with a `SearchFilter` read through a cursor, and through the `TT_con_funcionarios` dialog driven
 * by simulated clicks and keys. `fillEmployees` seeds two job titles, eight conditions and nine
 * employees across companies 001 and 002. `init` builds a fresh sqlite `FormFixture` per test with
 * the session company set to 001, and `cleanup` drops it. The store tests build their own database
 * per backend. The dialog tests read results through the dialog's model. The last test checks that
 * a cursor read while another connection writes still yields each row once, in the statement's
 * order.
 */
#include "core/database.h"
#include "employees/con_funcionarios.h"
#include "employees/employee_search_model.h"
#include "employees/employee_search_store.h"
#include "tests/employees/employee_fixtures.h"
#include "tests/support/find_widget.h"
#include "tests/support/form_fixture.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "tests/support/typing.h"
#include "ui/entry_field_env.h"
#include "ui/text_edit.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace rh;
using namespace rh::test;

namespace {

// The names are chosen around the bound SILVA: SILVA itself, longer names starting with it
// (SILVANA COSTA), the next letter (SILVB TESTE), and SILVA in the middle or at the end of a name.
void fillEmployees(Database& db)
{
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"));
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("030"), QStringLiteral("COBRADOR"), 3);
    const char* conditions[] = {"ATIVO", "EM FÉRIAS", "AVISO PRÉVIO", "AFASTADO", "ACIDENTE", "MATERNIDADE", "DESLIGADO",
                                "APOSENTADO"};
    // Codes run 01 to 08. Only index 6, code 07 (DESLIGADO), gets 1 as the last argument.
    for (int i = 0; i < 8; ++i)
        addCondition(db, QStringLiteral("0%1").arg(i + 1), QString::fromUtf8(conditions[i]), i == 6 ? 1 : 0);
    // Employee 000107 has job 099, which has no job title row. Every expected result in these
    // tests leaves it out, even where its name or condition would match.
    const struct { const char* emp; const char* cod; const char* nom; const char* con; const char* ccu; const char* pis;
                   const char* job; QDate adm; } rows[] = {
        {"001", "000101", "ANA SOUZA", "01", "1010000", "10000000001", "030", QDate(2010, 5, 1)},
        {"001", "000102", "BRUNO SILVA", "02", "2010000", "10000000002", "020", QDate(2012, 1, 9)},
        {"001", "000103", "SILVA", "01", "2020000", "", "020", QDate(2001, 2, 3)},
        {"001", "000104", "SILVANA COSTA", "03", "2030000", "", "020", QDate(2015, 7, 7)},
        {"001", "000105", "SILVB TESTE", "01", "2030000", "", "020", QDate(2016, 8, 8)},
        {"001", "000106", "CARLOS SILVEIRA", "07", "2040000", "", "020", QDate(2003, 3, 3)},
        {"001", "000107", "SEM FUNCAO SILVA", "01", "2040000", "", "099", QDate(2004, 4, 4)},
        {"002", "000201", "ALICE SILVA", "01", "2010000", "", "020", QDate(2019, 9, 9)},
        {"002", "000202", "ANTONIO", "01", "2010000", "", "030", QDate(2020, 1, 1)},
    };
    for (const auto& r : rows) {
        EmployeeRow e;
        e.company = QString::fromLatin1(r.emp);
        e.code = QString::fromLatin1(r.cod);
        e.name = QString::fromLatin1(r.nom);
        e.condition = QString::fromLatin1(r.con);
        e.costCentre = QString::fromLatin1(r.ccu);
        e.pis = QString::fromLatin1(r.pis);
        e.job = QString::fromLatin1(r.job);
        e.admission = r.adm;
        addEmployee(db, e);
    }
}

// Drains the cursor, so it can be read only once. Joining company and code lets a comparison check
// both which rows came and their order.
QStringList codesOf(EmployeeCursor& cursor)
{
    QStringList out;
    SearchRow r;
    while (cursor.next(r))
        out << r.company + u'/' + r.code;
    return out;
}

}  // namespace

// The employee search: its query rules on both databases and the dialog
// driven through its widgets.
class TestEmployeeSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void queryRules_data();
    void queryRules();
    void conditionLimit();
    void rangesArePaddedAndSurnameDisablesThem();
    void consolidateAndTitleOrder();
    void handsTheChoiceBack();
    void rowsComeInBatches();
    void scrollsOnceInOrderWhileOthersWrite_data() { TestDatabase::addBackendRows(); }
    void scrollsOnceInOrderWhileOthersWrite();

private:
    // Rebuilt by `init` before each test, so every dialog test starts from the same seeded
    // database.
    std::unique_ptr<FormFixture> f_;
};

void TestEmployeeSearch::init()
{
    f_ = std::make_unique<FormFixture>(QStringLiteral("sqlite"), TestDatabase::Schema::All, QDate(2024, 3, 10));
    QVERIFY(f_->ok());
    fillEmployees(f_->db());
    // The dialog opens scoped to this company, which is why the dialog tests start from the six
    // 001 rows that have job titles.
    f_->session.empresa = QStringLiteral("001");
}

void TestEmployeeSearch::cleanup()
{
    f_.reset();
}

void TestEmployeeSearch::queryRules_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<SearchFilter>("filter");
    QTest::addColumn<QStringList>("expected");
    // Every case starts from company 001 and default values for the other fields.
    auto f = [] { SearchFilter s; s.company = QStringLiteral("001"); return s; };
    struct Case { const char* name; SearchFilter filter; QStringList expected; };
    QList<Case> cases;
    {
        SearchFilter s = f();
        s.nameFrom = QStringLiteral("SILVA");
        s.nameTo = QStringLiteral("SILVA");
        s.order = SearchColumn::Nome;
        // SILVA..SILVA keeps 000103 (SILVA) and 000104 (SILVANA COSTA) but not SILVB TESTE. The
        // upper bound therefore takes in every name that begins with it.
        cases.append({"final name includes longer names, excludes the next letter", s,
                      {QStringLiteral("001/000103"), QStringLiteral("001/000104")}});
    }
    {
        SearchFilter s = f();
        s.codeFrom = QStringLiteral("000102");
        s.codeTo = QStringLiteral("000104");
        cases.append({"registration range", s,
                      {QStringLiteral("001/000102"), QStringLiteral("001/000103"), QStringLiteral("001/000104")}});
    }
    {
        SearchFilter s = f();
        s.costCentreFrom = QStringLiteral("2010000");
        s.costCentreTo = QStringLiteral("2020000");
        s.pisFrom = QStringLiteral("10000000002");
        // The cost centre range keeps 000102 (2010000) and 000103 (2020000). The PIS lower bound
        // then drops 000103, whose PIS is empty.
        cases.append({"cost centre and PIS ranges", s, {QStringLiteral("001/000102")}});
    }
    {
        SearchFilter s = f();
        s.conditions = QStringList{QStringLiteral("02"), QStringLiteral("03")};
        s.order = SearchColumn::Con;
        // Conditions 02 and 03 match only 000102 and 000104, ordered by condition code.
        cases.append({"chosen conditions", s, {QStringLiteral("001/000102"), QStringLiteral("001/000104")}});
    }
    {
        SearchFilter s = f();
        s.surname = QStringLiteral("SILV");
        s.codeFrom = QStringLiteral("999999");  // ranges play no part
        s.order = SearchColumn::Registro;      // nor the clicked column
        // SILV is matched anywhere in the name. The results are sorted by name whatever the order
        // field says: BRUNO SILVA, CARLOS SILVEIRA, SILVA, SILVANA COSTA, SILVB TESTE.
        cases.append({"surname anywhere, by name", s,
                      {QStringLiteral("001/000102"), QStringLiteral("001/000106"), QStringLiteral("001/000103"),
                       QStringLiteral("001/000104"), QStringLiteral("001/000105")}});
    }
    {
        SearchFilter s = f();
        s.surname = QStringLiteral(" SILVA");
        s.consolidate = true;
        // The leading space is kept, so only names with a space before SILVA match: BRUNO SILVA in
        // 001 and ALICE SILVA in 002. With consolidate, company 002 is searched too.
        cases.append({"surname as typed, all companies", s,
                      {QStringLiteral("001/000102"), QStringLiteral("002/000201")}});
    }
    {
        SearchFilter s = f();
        s.surname = QStringLiteral("silva");
        // Lowercase finds nothing against the uppercase names, so the comparison is
        // case-sensitive.
        cases.append({"surname compares as stored", s, {}});
    }
    {
        SearchFilter s = f();
        s.consolidate = true;
        s.order = SearchColumn::Funcao;
        // Within each company, COBRADOR rows (job 030) come before MOTORISTA rows. That puts
        // 000202 ahead of 000201 in company 002, and 000107 is still absent.
        cases.append({"all companies by job title within each company", s,
                      {QStringLiteral("001/000101"), QStringLiteral("001/000102"), QStringLiteral("001/000103"),
                       QStringLiteral("001/000104"), QStringLiteral("001/000105"), QStringLiteral("001/000106"),
                       QStringLiteral("002/000202"), QStringLiteral("002/000201")}});
    }
    // Each case runs once per backend, and the row name carries the backend so failures say where.
    for (const QString& backend : TestDatabase::backends())
        for (const Case& c : cases)
            QTest::newRow(qPrintable(backend + u' ' + QLatin1String(c.name))) << backend << c.filter << c.expected;
}

void TestEmployeeSearch::queryRules()
{
    QFETCH(QString, backend);
    QFETCH(SearchFilter, filter);
    QFETCH(QStringList, expected);
    // Uses a database of its own rather than `f_`, which is always sqlite, so every backend is
    // exercised.
    auto t = TestDatabase::create(backend, TestDatabase::Schema::All);
    QVERIFY(t);
    fillEmployees(t->db());
    auto cursor = EmployeeSearchStore(t->db()).open(filter);
    QCOMPARE(codesOf(*cursor), expected);
}

void TestEmployeeSearch::conditionLimit()
{
    TT_con_funcionarios dlg(f_->ctx());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* list = child<QListWidget>(&dlg, "condicao");
    // The list shows all eight conditions as "code - description".
    QCOMPARE(list->count(), 8);
    QCOMPARE(list->item(1)->text(), QStringLiteral("02 - EM FÉRIAS"));
    auto click = [list](int i) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
    };
    // Each click adds to the selection, giving five conditions: 01, 02, 03, 04 and 07.
    for (int i : {0, 1, 2, 3, 6})
        click(i);
    QCOMPARE(dlg.condicoes_escolhidas(),
             (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                          QStringLiteral("07")}));
    QVERIFY(f_->prompter.entries.isEmpty());
    // A sixth choice brings the prompt. The test expects the refused item to stay unselected and
    // the last accepted one, 07, to be dropped as well, leaving the first four.
    click(7);
    QCOMPARE(f_->prompter.texts(), QStringList{QStringLiteral("Selecione no máximo 5 condições")});
    QCOMPARE(dlg.condicoes_escolhidas(),
             (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")}));
    for (int i = 0; i < list->count(); ++i)
        QCOMPARE(list->item(i)->isSelected(), i < 4);
    // The choice is not run by itself; "&Selecionar" runs it.
    QCOMPARE(dlg.modelo().rowCount(), 6);
    QTest::mouseClick(child<QPushButton>(&dlg, "Selecionar"), Qt::LeftButton);
    // Of the six 001 rows, 000106 has condition 07, so selecting 01 to 04 leaves five.
    QCOMPARE(dlg.modelo().rowCount(), 5);
}

void TestEmployeeSearch::rangesArePaddedAndSurnameDisablesThem()
{
    TT_con_funcionarios dlg(f_->ctx());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto* f1 = child<TTextEdit>(&dlg, "f1");
    auto* f2 = child<TTextEdit>(&dlg, "f2");
    auto* f3 = child<TTextEdit>(&dlg, "f3");
    focusOn(f1);
    // Only the digits reach the field. Enter pads them with zeros to six characters and moves
    // focus to the next field.
    typeText(f1, QStringLiteral("1x03"));  // letters are not typed
    pressEnter(f1);
    QCOMPARE(f1->text(), QStringLiteral("000103"));
    QVERIFY(f2->hasFocus());
    typeText(f2, QStringLiteral("104"));
    pressEnter(f2);
    QCOMPARE(f2->text(), QStringLiteral("000104"));
    QVERIFY(f3->hasFocus());
    QTest::mouseClick(child<QPushButton>(&dlg, "Selecionar"), Qt::LeftButton);
    // Codes 000103 to 000104 give two rows, with the lower code first.
    QCOMPARE(dlg.modelo().rowCount(), 2);
    QCOMPARE(dlg.modelo().row(0).code, QStringLiteral("000103"));

    auto* sob1 = child<QLineEdit>(&dlg, "sob1");
    focusOn(sob1);
    // Typing a surname clears and disables these range fields and paints their background in the
    // button colour. That is why ranges play no part in a surname search.
    typeText(sob1, QStringLiteral("ILV"));
    for (const char* name : {"f1", "f2", "f3", "f5", "f7", "f8", "f9", "f10"}) {
        auto* f = child<TTextEdit>(&dlg, name);
        QVERIFY2(!f->isEnabled(), name);
        QVERIFY2(f->text().isEmpty(), name);
        QCOMPARE(f->palette().color(QPalette::Base), f->palette().color(QPalette::Button));
    }
    // Any title click orders a surname search by company and name.
    QHeaderView* titles = child<QTableView>(&dlg, "grade")->horizontalHeader();
    // Clicking column 1 still gives name order.
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, QPoint(titles->sectionViewportPosition(1) + 5, 5));
    QStringList names;
    for (int i = 0; i < dlg.modelo().rowCount(); ++i)
        names << dlg.modelo().row(i).name;
    QCOMPARE(names, (QStringList{QStringLiteral("BRUNO SILVA"), QStringLiteral("CARLOS SILVEIRA"), QStringLiteral("SILVA"),
                                 QStringLiteral("SILVANA COSTA"), QStringLiteral("SILVB TESTE")}));
    // Clearing the surname enables the fields again with the default base colour.
    sob1->clear();
    QVERIFY(f1->isEnabled());
    QCOMPARE(f1->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
}

void TestEmployeeSearch::consolidateAndTitleOrder()
{
    TT_con_funcionarios dlg(f_->ctx());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    EmployeeSearchModel& m = dlg.modelo();
    QCOMPARE(m.rowCount(), 6);  // company 001, job titles joined
    // The first row is highlighted when the dialog opens.
    QCOMPARE(m.highlighted(), 0);
    auto* consolidar = child<QCheckBox>(&dlg, "consolidar");
    focusOn(consolidar);
    // Ticking consolidate refreshes the grid at once, without "Selecionar". Both companies then
    // show, by company and code, still without 000107.
    QTest::keyClick(consolidar, Qt::Key_Space);
    QVERIFY(consolidar->isChecked());
    QStringList rows;
    for (int i = 0; i < m.rowCount(); ++i)
        rows << m.row(i).company + u'/' + m.row(i).code;
    QCOMPARE(rows, (QStringList{QStringLiteral("001/000101"), QStringLiteral("001/000102"), QStringLiteral("001/000103"),
                                QStringLiteral("001/000104"), QStringLiteral("001/000105"), QStringLiteral("001/000106"),
                                QStringLiteral("002/000201"), QStringLiteral("002/000202")}));

    QHeaderView* titles = child<QTableView>(&dlg, "grade")->horizontalHeader();
    // A click on the title of column 2 sorts by name within each company: the 001 names come
    // first, then ALICE SILVA and ANTONIO from 002.
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, QPoint(titles->sectionViewportPosition(2) + 5, 5));
    rows.clear();
    for (int i = 0; i < m.rowCount(); ++i)
        rows << m.row(i).name;
    QCOMPARE(rows, (QStringList{QStringLiteral("ANA SOUZA"), QStringLiteral("BRUNO SILVA"), QStringLiteral("CARLOS SILVEIRA"),
                                QStringLiteral("SILVA"), QStringLiteral("SILVANA COSTA"), QStringLiteral("SILVB TESTE"),
                                QStringLiteral("ALICE SILVA"), QStringLiteral("ANTONIO")}));
    // Only the clicked column's title takes the highlight colour; every other title keeps the
    // plain one.
    for (int c = 0; c < kSearchColumns; ++c)
        QCOMPARE(m.headerData(c, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
                 c == 2 ? QColor(193, 198, 238) : QColor(231, 227, 232));
    QCOMPARE(m.headerData(5, Qt::Horizontal).toString(), QStringLiteral("FUNÇÃO"));
    // Row 0 is now ANA SOUZA, whose admission date of 2010-05-01 shows in column 7 as dd/MM/yyyy.
    QCOMPARE(m.data(m.index(0, 7)).toString(), QStringLiteral("01/05/2010"));
}

void TestEmployeeSearch::handsTheChoiceBack()
{
    // Checked below to come back unchanged after a choice is made.
    f_->session.operacao = QStringLiteral("B");
    {
        TT_con_funcionarios dlg(f_->ctx());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* grade = child<QTableView>(&dlg, "grade");
        // In company and code order, row 2 is 000103.
        const QRect cell = grade->visualRect(dlg.modelo().index(2, 2));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, cell.center());
        // A double click accepts the dialog and hands back the row under the cursor through
        // `escolhido`.
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(dlg.escolhido());
        QCOMPARE(dlg.escolhido()->code, QStringLiteral("000103"));
        QCOMPARE(f_->session.operacao.str(), QStringLiteral("B"));
    }
    {
        TT_con_funcionarios dlg(f_->ctx());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // "Retorna" rejects the dialog and hands back no choice.
        QTest::mouseClick(child<QPushButton>(&dlg, "Retorna"), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!dlg.escolhido());
    }
    {
        // Nothing found: the grid is empty and "&Ok" stays disabled.
        TT_con_funcionarios dlg(f_->ctx());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* sob1 = child<QLineEdit>(&dlg, "sob1");
        // No name contains XYZ.
        sob1->setText(QStringLiteral("XYZ"));
        QTest::mouseClick(child<QPushButton>(&dlg, "Selecionar"), Qt::LeftButton);
        QCOMPARE(dlg.modelo().rowCount(), 0);
        QVERIFY(!child<QPushButton>(&dlg, "Ok")->isEnabled());
    }
}

void TestEmployeeSearch::rowsComeInBatches()
{
    Database& db = f_->db();
    {
        Transaction t(db);
        // The codes are "9" followed by five zero-padded digits, so 900000 to 900299, in company
        // 004 alone.
        for (int i = 0; i < 300; ++i) {
            EmployeeRow e;
            e.company = QStringLiteral("004");
            e.code = QStringLiteral("9%1").arg(i, 5, 10, QLatin1Char('0'));
            e.name = QStringLiteral("LOTE %1").arg(i);
            addEmployee(db, e);
        }
        t.commit();
    }
    f_->session.empresa = QStringLiteral("004");
    TT_con_funcionarios dlg(f_->ctx());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    EmployeeSearchModel& m = dlg.modelo();
    // The model loads lazily: at opening it holds fewer than the 300 rows and reports more to
    // fetch.
    QVERIFY(m.rowCount() < 300);
    QVERIFY(m.canFetchMore());
    auto* grade = child<QTableView>(&dlg, "grade");
    // Scrolling to the bottom makes the view ask for more. `QTRY_VERIFY` waits until that brings
    // in more than one batch.
    grade->scrollToBottom();
    QTRY_VERIFY(m.rowCount() > EmployeeSearchModel::kBatch);
    while (m.canFetchMore())
        m.fetchMore();
    QCOMPARE(m.rowCount(), 300);
    // Once everything is fetched, the last row is the highest code, so rows come in code order.
    QCOMPARE(m.row(299).code, QStringLiteral("900299"));
}

void TestEmployeeSearch::scrollsOnceInOrderWhileOthersWrite()
{
    QFETCH(QString, backend);
    auto t = TestDatabase::create(backend, TestDatabase::Schema::All);
    QVERIFY(t);
    Database& db = t->db();
    addJobTitle(db, QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("MOTORISTA"));
    auto employee = [](const QString& company, int n, const QString& name) {
        EmployeeRow e;
        e.company = company;
        // Codes are zero-padded to six digits. With c*1000+i, company 001 gets 001000 to 001079
        // and company 003 gets 003000 to 003079.
        e.code = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
        e.name = name;
        e.job = QStringLiteral("020");
        return e;
    };
    {
        // Three companies of 80, seven names each, so that runs of one
        // name cross the grid's pages.
        Transaction tr(db);
        // (i*3)%7 spreads the seven names over each company's 80 rows. Runs of one name, about 11
        // or 12 rows each, therefore straddle the 50th row where reading pauses.
        for (int c = 1; c <= 3; ++c)
            for (int i = 0; i < 80; ++i)
                addEmployee(db, employee(QStringLiteral("00%1").arg(c), c * 1000 + i,
                                         QStringLiteral("NOME %1").arg((i * 3) % 7)));
        tr.commit();
    }
    SearchFilter f;
    f.consolidate = true;
    f.order = SearchColumn::Nome;
    auto cursor = EmployeeSearchStore(db).open(f);
    QStringList shown;
    SearchRow r;
    // Reads only the first 50 rows before the other connection writes.
    for (int i = 0; i < 50 && cursor->next(r); ++i)
        shown << r.company + u'/' + r.code;
    // Another clerk, past the first page: removes the last employee, adds
    // one after every row and one before the rows shown.
    auto other = t->openAnother();
    QVERIFY(other);
    // 003/003079 is one of the rows not yet read.
    other->exec(QStringLiteral("DELETE FROM FOLFUNCI WHERE FP_EMP = '003' AND FP_COD = '003079'"));
    // ZULMIRA sorts after every NOME row, so it lies past the cursor's position.
    addEmployee(*other, employee(QStringLiteral("003"), 9999, QStringLiteral("ZULMIRA")));
    // ANA sorts before every NOME row in company 001, so it lies behind rows already shown.
    addEmployee(*other, employee(QStringLiteral("001"), 999, QStringLiteral("ANA")));
    while (cursor->next(r))
        shown << r.company + u'/' + r.code;

    const GridStatement s = EmployeeSearchStore(db).statement(f);
    QStringList expected;
    // Runs the store's statement again after the writes to get the order a fresh read would give.
    // Trailing spaces are trimmed and the ANA row is skipped, since the cursor had already passed
    // its place.
    db.forEach(s.sql(), s.params, [&](const DbCursor& c) {
        const QString id = trimRight(c.value(0).toString()) + u'/' + trimRight(c.value(1).toString());
        if (id != u"001/000999")
            expected << id;
    });
    // 3 × 80 rows, minus the deleted one, plus ZULMIRA, gives 240.
    QCOMPARE(expected.size(), 240);
    QCOMPARE(shown, expected);
    QVERIFY(!shown.contains(QStringLiteral("003/003079")));
    QVERIFY(shown.contains(QStringLiteral("003/009999")));
}

QTEST_MAIN(TestEmployeeSearch)
#include "test_employee_search.moc"
