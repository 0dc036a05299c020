/*
 * Exercises the command table directly, without starting rh-cli. A sample command with one option
 * of each kind is parsed into an Invocation and read back through has/text and the typed getters,
 * with each failure compared by its exact Portuguese message. The same command is looked up by its
 * words, shown as usage, and run through CommandTable::run with a run callback. Most tests use a
 * local CommandTable holding only copies of sample(); the help test also reads
 * CommandTable::instance(), so its expected lines depend on the program's real commands.
 */
#include "cli/command_table.h"
#include "cli/standard_options.h"

#include <QDir>
#include <QTest>

using namespace rh::cli;

namespace {

// A command of the tests' own, with every kind of option.
Command sample()
{
    Command c;
    c.words = {QStringLiteral("report"), QStringLiteral("amostra")};
    c.summary = QStringLiteral("relatório de amostra");
    // needed() makes --inicio mandatory ("Falta a opção --inicio"). filterOption(1) and
    // filterOption(12) read as --f1 and --f12. between(1, 99) limits --n. repeated() lets --period
    // appear several times.
    c.options = {dateOption(QStringLiteral("--inicio"), QStringLiteral("primeiro dia")).needed(),
                 timeOption(QStringLiteral("--hora"), QStringLiteral("hora")),
                 integerOption(QStringLiteral("--seed"), QStringLiteral("S"), QStringLiteral("semente")),
                 pdfOption(), textOption(), printOption(), normalOption(),
                 filterOption(1, QStringLiteral("registro inicial")),
                 filterOption(12, QStringLiteral("função final")),
                 choiceOption(QStringLiteral("--kind"), {QStringLiteral("ferias"), QStringLiteral("13")},
                              QStringLiteral("tipo")),
                 choiceListOption(QStringLiteral("--groups"), {QStringLiteral("a"), QStringLiteral("b"),
                                                               QStringLiteral("c")},
                                  QStringLiteral("grupos")),
                 integerOption(QStringLiteral("--n"), QStringLiteral("N"), QStringLiteral("dias")).between(1, 99),
                 valueOption(QStringLiteral("--period"), QStringLiteral("P"), QStringLiteral("período")).repeated()};
    // Exactly one positional argument: none gives "Falta o argumento ARQUIVO" and a second gives
    // "Argumento inesperado".
    c.arguments = {QStringLiteral("ARQUIVO")};
    // Without a login requirement, runsWithoutLogin can run the command with no database.
    c.login = false;
    return c;
}

}  // namespace

class TestCommandTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void findsTheLongestName();
    void helpListsEveryCommand();
    void runsWithoutLogin();
};

void TestCommandTable::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");          // empty: parsed
    // Each pair is split at its first '=': the value may be empty ("--print=") or hold a newline,
    // as the repeated --period values do.
    QTest::addColumn<QStringList>("expected");   // option=value pairs that must be read back

    // Missing leading zeros are added: 5/3/2024 reads as 05/03/2024, day first, and 9:05 as 09:05.
    QTest::newRow("datas e hora completadas")
        << QStringList{"--inicio", "5/3/2024", "--hora", "9:05", "saida.txt"} << QString()
        << QStringList{"--inicio=05/03/2024", "--hora=09:05"};
    // The positional argument may come first. Filter values are kept as given, leading zeros and
    // spaces included; a flag reads back as "1".
    QTest::newRow("filtros, flag e número")
        << QStringList{"x", "--inicio", "01/01/2024", "--f1", "001817", "--f12", " 5", "--normal", "--seed", "7"}
        << QString() << QStringList{"--f1=001817", "--f12= 5", "--normal=1", "--seed=7"};
    QTest::newRow("data impossível") << QStringList{"--inicio", "31/02/2024", "x"}
                                     << QStringLiteral("Data informada, incoerente... (31/02/2024)") << QStringList();
    QTest::newRow("hora impossível") << QStringList{"--inicio", "01/02/2024", "--hora", "24:00", "x"}
                                     << QStringLiteral("Hora informada, incoerente: 24:00 (use hh:mm)") << QStringList();
    // Without between(), an integer option accepts 0 and up, so -1 is refused.
    QTest::newRow("número negativo")
        << QStringList{"--inicio", "01/02/2024", "--seed", "-1", "x"}
        << QStringLiteral("Valor inválido para --seed: -1 (use um número inteiro a partir de 0)") << QStringList();
    QTest::newRow("número fora da faixa")
        << QStringList{"--inicio", "01/02/2024", "--n", "100", "x"}
        << QStringLiteral("Valor inválido para --n: 100 (use um número de 1 a 99)") << QStringList();
    // Choices are trimmed and matched in any case: " 13" is 13. "C,a,c" becomes "c,a", dropping
    // the repeated c and keeping the given order; choices() then returns the declared indices {0,
    // 2}.
    QTest::newRow("escolhas em qualquer caixa, repetidas uma vez")
        << QStringList{"--inicio", "01/02/2024", "--kind", " 13", "--groups", "C,a,c", "--period", "p1", "--period",
                       "p2", "x"}
        << QString() << QStringList{"--kind=13", "--groups=c,a", "--period=p1\np2"};
    QTest::newRow("escolha que não existe")
        << QStringList{"--inicio", "01/02/2024", "--kind", "natal", "x"}
        << QStringLiteral("Valor inválido para --kind: natal (use ferias ou 13)") << QStringList();
    QTest::newRow("lista com um item que não existe")
        << QStringList{"--inicio", "01/02/2024", "--groups", "a,d", "x"}
        << QStringLiteral("Valor inválido para --groups: d (use a, b ou c)") << QStringList();
    // A list with no items is refused, and the message quotes the raw value ",".
    QTest::newRow("lista vazia") << QStringList{"--inicio", "01/02/2024", "--groups", ",", "x"}
                                 << QStringLiteral("Valor inválido para --groups: , (use a, b ou c)") << QStringList();
    QTest::newRow("opção desconhecida") << QStringList{"--inicio", "01/02/2024", "--fim", "x"}
                                        << QStringLiteral("Opção desconhecida: --fim") << QStringList();
    // --inicio is the last word, so it has no value.
    QTest::newRow("sem valor") << QStringList{"x", "--inicio"} << QStringLiteral("Falta o valor de --inicio")
                               << QStringList();
    QTest::newRow("opção obrigatória") << QStringList{"x"} << QStringLiteral("Falta a opção --inicio") << QStringList();
    // --print takes a queue when a word follows it, none before another
    // option or at the end.
    QTest::newRow("--print sem fila antes de opção")
        << QStringList{"--inicio", "01/01/2024", "--print", "--normal", "x"} << QString()
        << QStringList{"--print=", "--normal=1"};
    QTest::newRow("--print sem fila no fim") << QStringList{"x", "--inicio", "01/01/2024", "--print"} << QString()
                                             << QStringList{"--print="};
    QTest::newRow("--print com fila") << QStringList{"x", "--print", "laser", "--inicio", "01/01/2024"} << QString()
                                      << QStringList{"--print=laser"};
    // The missing positional is reported even though every option is valid.
    QTest::newRow("sem argumento") << QStringList{"--inicio", "01/02/2024"}
                                   << QStringLiteral("Falta o argumento ARQUIVO") << QStringList();
    QTest::newRow("argumento a mais") << QStringList{"--inicio", "01/02/2024", "x", "y"}
                                      << QStringLiteral("Argumento inesperado: y") << QStringList();
}

void TestCommandTable::parse()
{
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    QFETCH(QStringList, expected);
    const Command c = sample();
    const Options global;
    Invocation in(c, global);
    QString why;
    // why receives the message on failure; the test needs it empty on success, not just left
    // untouched.
    const bool ok = CommandTable::parse(c, args, in, &why);
    QCOMPARE(why, error);
    QCOMPARE(ok, error.isEmpty());
    for (const QString& pair : expected) {
        QVERIFY(in.has(pair.section(u'=', 0, 0)));
        // section(u'=', 1) with no end takes everything after the first '=', so values containing
        // '=' or a newline read back whole.
        QCOMPARE(in.text(pair.section(u'=', 0, 0)), pair.section(u'=', 1));
    }
    if (ok) {
        QVERIFY(in.date(QStringLiteral("--inicio")).isValid());
        QCOMPARE(in.argument(0), args.contains("saida.txt") ? QStringLiteral("saida.txt") : QStringLiteral("x"));
        QCOMPARE(filter(in, 1), in.text(QStringLiteral("--f1")));
        if (in.has(QStringLiteral("--kind"))) {
            // "13" is the second choice of {ferias, 13}, so its index is 1.
            QCOMPARE(in.choice(QStringLiteral("--kind")), 1);
            QCOMPARE(in.choices(QStringLiteral("--groups")), QList<int>({0, 2}));   // in the declared order
            QCOMPARE(in.values(QStringLiteral("--period")), QStringList({"p1", "p2"}));
        } else {
            // When the option is absent, choice() returns the default passed to it, here 7.
            QCOMPARE(in.choice(QStringLiteral("--kind"), 7), 7);
            QVERIFY(in.choices(QStringLiteral("--groups")).isEmpty());
        }
    }
}

// Both "report" and "report amostra" are in the table: find must prefer the longer name and report
// in used how many words it consumed.
void TestCommandTable::findsTheLongestName()
{
    CommandTable table;
    Command shortOne = sample();
    shortOne.words = {QStringLiteral("report")};
    table.add(shortOne);
    table.add(sample());
    int used = 0;
    const Command* c = table.find({"report", "amostra", "--inicio"}, &used);
    QVERIFY(c);
    QCOMPARE(c->name(), QStringLiteral("report amostra"));
    QCOMPARE(used, 2);
    // A second word that names no command falls back to "report", consuming one word.
    c = table.find({"report", "outro"}, &used);
    QVERIFY(c);
    QCOMPARE(used, 1);
    // With no match the result is null and used is reset to 0.
    QVERIFY(!table.find({"export"}, &used));
    QCOMPARE(used, 0);
}

void TestCommandTable::helpListsEveryCommand()
{
    const QString help = CommandTable::instance().commandList();
    int last = -1;
    for (const char* name : {"check-schema", "init-demo", "report agendamento"}) {
        // indexOf gives -1 for a missing name, which is never greater than the starting -1, so a
        // missing command fails here as an out-of-order one does.
        const int at = help.indexOf(QLatin1String("\n  ") + QLatin1String(name));
        QVERIFY2(at > last, name);   // every command, in name order
        last = at;
    }
    QVERIFY(help.contains(
        QStringLiteral("report agendamento --date dd/mm/aaaa [--time hh:mm] [--pdf ARQUIVO] [--print [FILA]]")));
    QVERIFY(help.contains(QStringLiteral("cria o banco de demonstração (um arquivo SQLite novo, ou o banco vazio da "
                                         "configuração) (não exige login)")));
    QVERIFY(help.contains(QStringLiteral("init-demo [--employees N] [--candidates M] [--seed S] [--before-upgrade] "
                                         "[ARQUIVO]")));

    // Every report and export is a declaration of the table, its options
    // in the synopsis.
    for (const char* name : {"report admdem --kind admitted|dismissed --from dd/mm/aaaa --to dd/mm/aaaa",
                             "report candidatos [--order registro|nome|identidade]", "report encaminhamento --kind ",
                             "report ficha [--numero N]", "report freoco --from dd/mm/aaaa", "report funcionarios --model N",
                             "report historico --employee CODIGO", "report medidas [--groups 0,1,2,3,4]",
                             "report provisao --ref dd/mm/aaaa", "report vencimentos --kind 1..6",
                             "export excel --dir PASTA [--order registro|ccreg|ccnome|nome]", "export peoplenet --dir PASTA"})
        QVERIFY2(help.contains(QLatin1String("\n  ") + QString::fromUtf8(name)), name);

    const Command c = sample();
    const QString usage = c.usage();
    QVERIFY(usage.startsWith(QStringLiteral("Uso: rh-cli report amostra --inicio dd/mm/aaaa [--hora hh:mm]")));
    // A choice shows as a|b, a list as a,b,c, a repeated option is followed by "...", and the
    // positional argument ends the line.
    QVERIFY(usage.contains(QStringLiteral("[--kind ferias|13] [--groups a,b,c] [--n N] [--period P]... ARQUIVO\n")));
    QVERIFY(usage.contains(QStringLiteral("  --normal ")));
}

void TestCommandTable::runsWithoutLogin()
{
    CommandTable table;
    Command c = sample();
    QString seen;
    c.run = [&](Invocation& in) {
        seen = in.date(QStringLiteral("--inicio")).toString(Qt::ISODate) + QLatin1Char(' ') + in.argument(0);
        // The callback's return value becomes the result of table.run.
        return 5;
    };
    table.add(c);
    const Options global;
    QCOMPARE(table.run({"report", "amostra", "--inicio", "1/2/2024", "a.txt"}, global), 5);
    // 1/2/2024 is read day first as 1 February 2024.
    QCOMPARE(seen, QStringLiteral("2024-02-01 a.txt"));
    seen.clear();
    // Month 13 fails parsing with status 2, and the callback is not called.
    QCOMPARE(table.run({"report", "amostra", "--inicio", "1/13/2024", "a.txt"}, global), 2);
    QCOMPARE(table.run({"report", "nada"}, global), 2);
    // "report" alone, and "report --help", list this table's report commands with status 0;
    // "export --help" is 2, since this table has no export command.
    QCOMPARE(table.run({"report"}, global), 0);             // the report commands
    QCOMPARE(table.run({"report", "--help"}, global), 0);
    QCOMPARE(table.run({"export", "--help"}, global), 2);
    QCOMPARE(table.run({"report", "amostra", "--help"}, global), 0);
    // seen was cleared after the first run, so this shows the callback was not called for any
    // failed or help invocation.
    QVERIFY(seen.isEmpty());
}

// Runs with a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCommandTable)
#include "test_command_table.moc"
