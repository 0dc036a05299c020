// Bounded, seeded fuzzing of the parsers that read what comes from outside
// the program: the configuration file, the printer control-code notation,
// the configurable report's stored condition lines, the listing viewer's
// file and rh-cli's arguments. Each runs a fixed number of cases in a few
// seconds; a failing case names its seed (RH_FUZZ_SEED=N repeats it).
#include "cli/command_table.h"
#include "core/config.h"
#include "core/cp1252.h"
#include "core/routines.h"
#include "core/session.h"
#include "report/t_visualizar.h"
#include "reports/configurable/condition_parser.h"
#include "tests/support/find_widget.h"
#include "tests/support/fuzz.h"
#include "tests/support/scripted_prompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace rh;
using rh::test::child;
using rh::test::Fuzz;

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A configuration file: known sections and keys with odd values, unknown
// ones, lines without "=", mixed line ends, stray bytes.
QByteArray configText(QRandomGenerator& r)
{
    static const QList<QString> sections{QStringLiteral("Mascaras"), QStringLiteral("DataBase"),
                                         QStringLiteral("Impressora"), QStringLiteral("database"), QStringLiteral("X")};
    static const QList<QString> keys{
        QStringLiteral("Data_gravacao"), QStringLiteral("Data_display"), QStringLiteral("Protocolo"),
        QStringLiteral("Host"), QStringLiteral("Porta"), QStringLiteral("Banco_de_Dados"), QStringLiteral("Usuario"),
        QStringLiteral("Senha"), QStringLiteral("Tempo_Conexao"), QStringLiteral("Tempo_Comando"),
        QStringLiteral("SSL_Modo"), QStringLiteral("SSL_CA"), QStringLiteral("Rota"), QStringLiteral("porta")};
    static const QList<QString> values{
        QString(), QStringLiteral("0"), QStringLiteral("5432"), QStringLiteral("65536"), QStringLiteral("-1"),
        QStringLiteral("99999999999999999999"), QStringLiteral(" 15 "), QStringLiteral("sqlite"),
        QStringLiteral("postgresql"), QStringLiteral("verify-full"), QStringLiteral("VERIFY-CA"), QStringLiteral("sim"),
        QStringLiteral("a;sslmode=disable"), QStringLiteral("dd/mm/yyyy hh:nn:ss longo"), QStringLiteral("=="),
        QStringLiteral("[DataBase]"), QStringLiteral("ç ã é")};
    static const QList<QByteArray> ends{"\r\n", "\n", "\r", ""};
    QByteArray out;
    if (Fuzz::chance(r, 10))
        out += "\xEF\xBB\xBF";
    const int lines = int(r.bounded(40u));
    for (int i = 0; i < lines; ++i) {
        const int kind = int(r.bounded(10u));
        if (kind < 2)
            out += "[" + Fuzz::pick(r, sections).toUtf8() + "]";
        else if (kind < 7)
            out += Fuzz::pick(r, keys).toUtf8() + "="
                   + (Fuzz::chance(r, 70) ? Fuzz::pick(r, values) : Fuzz::text(r, 40)).toUtf8();
        else if (kind < 9)
            out += Fuzz::text(r, 60).toUtf8();
        else
            out += Fuzz::bytes(r, 80);
        out += Fuzz::pick(r, ends);
    }
    if (Fuzz::chance(r, 3))
        out += QByteArray(20000, 'x');
    return out;
}

// A notation the routines must take: "#n" and quoted items, with the bytes
// each stands for.
QString validNotation(QRandomGenerator& r, QByteArray* bytes)
{
    QStringList items;
    const int n = 1 + int(r.bounded(10u));
    for (int i = 0; i < n; ++i) {
        if (Fuzz::chance(r, 60)) {
            const int code = int(r.bounded(1000u));
            items << QStringLiteral("#%1").arg(code);
            bytes->append(char(code & 0xFF));
        } else {
            // The routines keep ten characters of an item, blanks around
            // it included: eight between the quotes, six when blanks pad it.
            const QString inner = Fuzz::text(r, 6, QStringLiteral("ABCxyz019 !#\"çÉ"));
            items << QStringLiteral("\"") + inner + QStringLiteral("\"");
            bytes->append(cp1252::encode(inner));
        }
    }
    QString notation;
    for (const QString& item : items)
        notation += (notation.isEmpty() ? QString() : QStringLiteral("+"))
                    + (Fuzz::chance(r, 30) ? QStringLiteral(" ") + item + QStringLiteral(" ") : item);
    return notation;
}

QString columnSql(const QString& c)
{
    return QStringLiteral("T.") + c;
}

// Stored condition lines: connectors where they belong or not, terms made
// of catalogue columns, operators and values, with stray parentheses,
// quotes and text.
QStringList conditionLines(QRandomGenerator& r)
{
    static const QList<QString> columns{QStringLiteral("FP_CCU"), QStringLiteral("FP_NOM"), QStringLiteral("FP_D23"),
                                        QStringLiteral("RF_DIA"), QStringLiteral("FP_SAT"), QStringLiteral("FP_TEL"),
                                        QStringLiteral("XX_NAO"), QStringLiteral("fp_nom"), QStringLiteral("FP_NOM;")};
    static const QList<QString> operators{QStringLiteral("="), QStringLiteral("<>"), QStringLiteral(">="),
                                          QStringLiteral("<="), QStringLiteral("<"), QStringLiteral(">"),
                                          QStringLiteral("=="), QStringLiteral("LIKE"), QString()};
    static const QList<QString> values{
        QStringLiteral("'D''AVILA'"), QStringLiteral("'x'); DROP TABLE FOLFUNCI; --'"), QStringLiteral("'31/07/2025'"),
        QStringLiteral("'31/02/2025'"), QStringLiteral("10"), QStringLiteral("1500.5"), QStringLiteral("-3"),
        QStringLiteral("''"), QStringLiteral("'"), QStringLiteral("1e9999"), QStringLiteral("'a' OR 1=1"),
        QStringLiteral("99999999999999999999999")};
    static const QList<QString> connectors{QStringLiteral("WHERE"), QStringLiteral("AND"), QStringLiteral("OR"),
                                           QStringLiteral("NOT"), QString()};
    QStringList lines;
    const int n = int(r.bounded(12u));
    for (int i = 0; i < n; ++i) {
        if (i % 2 == 0 && !Fuzz::chance(r, 10)) {
            lines << (i == 0 ? (Fuzz::chance(r, 90) ? QStringLiteral("WHERE") : Fuzz::pick(r, connectors))
                             : Fuzz::pick(r, connectors));
            continue;
        }
        QString term = QString(int(r.bounded(3u)), u'(') + Fuzz::pick(r, columns) + Fuzz::pick(r, operators)
                       + (Fuzz::chance(r, 85) ? Fuzz::pick(r, values) : Fuzz::text(r, 20))
                       + QString(int(r.bounded(3u)), u')');
        if (Fuzz::chance(r, 10))
            term = Fuzz::text(r, 30);
        lines << term;
    }
    return lines;
}

// Bytes of a listing with the line ends a file from elsewhere may have,
// made the way the viewer shows them: every line end CR LF, one after the
// last line.
QByteArray crlfLines(const QByteArray& in)
{
    QByteArray out;
    qsizetype i = 0;
    while (i < in.size()) {
        const char c = in.at(i);
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            i += (c == '\r' && i + 1 < in.size() && in.at(i + 1) == '\n') ? 2 : 1;
            continue;
        }
        out += c;
        ++i;
    }
    if (!out.isEmpty() && !out.endsWith("\r\n"))
        out += "\r\n";
    return out;
}

QByteArray listingBytes(QRandomGenerator& r)
{
    static const QList<QByteArray> pieces{"\r\n", "\n", "\r", "\x0c", "\x1b\x0f", "\x1b\x12", "\x81\x8d\x8f\x90\x9d",
                                          "\xe7\xe3\xc9", QByteArray(1, '\0'), "   TOTAL GERAL ......   1,234.56"};
    QByteArray b;
    const int n = int(r.bounded(60u));
    for (int i = 0; i < n; ++i)
        b += Fuzz::chance(r, 60) ? Fuzz::pick(r, pieces) : Fuzz::bytes(r, 140);
    return b;
}

// Every option name rh-cli knows, from the commands' declarations and
// usage lines.
QStringList cliOptionNames()
{
    QStringList names{QStringLiteral("--help"), QStringLiteral("--"), QStringLiteral("-"), QStringLiteral("--f12"),
                      QStringLiteral("--f13"), QStringLiteral("--f0")};
    static const QRegularExpression option(QStringLiteral("--[a-z0-9-]+"));
    for (const cli::Command* c : cli::CommandTable::instance().commands()) {
        for (const cli::Option& o : c->options)
            names << o.name;
        auto it = option.globalMatch(c->usage() + c->arguments.join(u' '));
        while (it.hasNext())
            names << it.next().captured(0);
    }
    names.removeDuplicates();
    return names;
}

}  // namespace

class TestFuzz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void configurationFile();
    void controlCodeNotation();
    void storedConditionLines();
    void listingFile();
    void listingViewer();
    void cliArguments();
};

// Any configuration file is read or refused with a message; what is read
// keeps within the limits start-up relies on.
void TestFuzz::configurationFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rh.ini"));
    Fuzz::run("configuração", 600, [&](QRandomGenerator& r) -> QString {
        if (!writeBytes(path, configText(r)))
            return QStringLiteral("arquivo não gravado");
        const ConfigResult c = readConfig(path);
        if (!c.ok)
            return c.error.isEmpty() ? QStringLiteral("recusado sem mensagem") : QString();
        const DbSettings& db = c.config.db;
        if (db.porta < 0 || db.porta > 65535)
            return QStringLiteral("porta %1").arg(db.porta);
        if (db.connectTimeout < 0 || db.connectTimeout > 86400 || db.statementTimeout < 0 || db.statementTimeout > 86400)
            return QStringLiteral("tempo fora dos limites");
        if (!db.sslMode.isEmpty() && !sslModes().contains(db.sslMode))
            return QStringLiteral("SSL_Modo \"%1\"").arg(db.sslMode);
        if (db.sslCa.contains(u';'))
            return QStringLiteral("SSL_CA com \";\"");
        if (c.config.dataGravacao.size() > 11 || c.config.dataGravacao.trimmed().isEmpty()
            || c.config.dataDisplay.trimmed().isEmpty())
            return QStringLiteral("máscara de data \"%1\"").arg(c.config.dataGravacao);
        return {};
    });
}

// Any notation is validated and converted without harm; a notation built
// of valid items is valid and stands for exactly its bytes.
void TestFuzz::controlCodeNotation()
{
    Fuzz::run("notação de códigos", 3000, [](QRandomGenerator& r) -> QString {
        const QString junk = Fuzz::chance(r, 50) ? Fuzz::text(r, 80, QStringLiteral("#\"+ 0123456789AZaz\t\x7f"))
                                                 : Fuzz::text(r, 80);
        valida_codigos(junk);
        if (converte_codigos(junk).size() > 30)
            return QStringLiteral("mais de 30 bytes de \"%1\"").arg(junk);
        QByteArray expected;
        const QString notation = validNotation(r, &expected);
        if (!valida_codigos(notation))
            return QStringLiteral("\"%1\" recusada").arg(notation);
        if (converte_codigos(notation) != expected.left(30))
            return QStringLiteral("\"%1\" convertida em %2, esperado %3")
                .arg(notation, QString::fromLatin1(converte_codigos(notation).toHex()),
                     QString::fromLatin1(expected.left(30).toHex()));
        return {};
    });
}

// Any stored expression is read or refused with the line at fault; what is
// read holds catalogue columns, operators and "?" markers only, one marker
// for each bound value: nothing of a stored value reaches the statement.
void TestFuzz::storedConditionLines()
{
    static const QRegularExpression onlySql(
        QStringLiteral("^(\\s|\\(|\\)|\\?|,|''|AND|OR|COALESCE|T\\.[A-Z0-9_]+|<>|>=|<=|=|<|>)*$"));
    const configurable::ConditionParser parser(QStringLiteral("dd/mm/yyyy"), &columnSql);
    Fuzz::run("expressão condicional", 3000, [&](QRandomGenerator& r) -> QString {
        const QStringList lines = conditionLines(r);
        configurable::ConditionError error;
        const auto c = parser.parse(lines, &error);
        if (!c) {
            if (error.line < 1 || error.line > lines.size())
                return QStringLiteral("linha %1 de %2 em %3").arg(error.line).arg(lines.size()).arg(lines.join(u'|'));
            return {};
        }
        if (c->sql.count(u'?') != c->params.size())
            return QStringLiteral("%1 marcadores, %2 valores: %3").arg(c->sql.count(u'?')).arg(c->params.size()).arg(c->sql);
        if (!onlySql.match(c->sql).hasMatch())
            return QStringLiteral("texto estranho no comando: %1 (de %2)").arg(c->sql, lines.join(u'|'));
        return {};
    });
}

// A listing file of any bytes reads as lines that give the same bytes back,
// with CR LF after each line.
void TestFuzz::listingFile()
{
    Fuzz::run("arquivo de listagem", 1000, [](QRandomGenerator& r) -> QString {
        const QByteArray bytes = listingBytes(r);
        const QByteArray back = cp1252::encodeLines(cp1252::decodeLines(bytes));
        if (back != crlfLines(bytes))
            return QStringLiteral("%1 bytes lidos, %2 de volta").arg(bytes.size()).arg(back.size());
        return {};
    });
}

// The viewer opens such a file and shows those lines.
void TestFuzz::listingViewer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RH_FUZZ.001"));
    Session session;
    test::ScriptedPrompter prompter;
    TT_Visualizar viewer(session, prompter);
    auto* visual = child<QPlainTextEdit>(&viewer, QStringLiteral("Visual"));
    QVERIFY(visual);
    Fuzz::run("visualizador", 80, [&](QRandomGenerator& r) -> QString {
        const QByteArray bytes = listingBytes(r);
        if (!writeBytes(path, bytes))
            return QStringLiteral("arquivo não gravado");
        QTimer::singleShot(0, &viewer, &QDialog::accept);
        viewer.visualizar(path);
        if (!prompter.texts().isEmpty())
            return prompter.texts().join(u'\n');
        // The widget hands a no-break space back as a plain one.
        const QString shown = cp1252::decodeLines(bytes).join(u'\n').replace(QChar::Nbsp, u' ');
        if (visual->toPlainText() != shown)
            return QStringLiteral("o texto mostrado não é o do arquivo (%1 bytes)").arg(bytes.size());
        return {};
    });
}

// Any arguments after a command's name are refused with status 2, or reach
// the login (which fails here, the configuration file missing) with status
// 1; only --help answers 0. Nothing is written.
void TestFuzz::cliArguments()
{
    QTemporaryDir dir;
    cli::Options global;
    global.config = dir.filePath(QStringLiteral("nao-existe.ini"));
    global.programDir = dir.path();
    QList<QStringList> commands;
    for (const cli::Command* c : cli::CommandTable::instance().commands())
        if (c->login)   // init-demo writes a database: left out
            commands << c->words;
    QVERIFY(commands.size() >= 10);
    const QList<QString> options = cliOptionNames();
    const QList<QString> values{
        QStringLiteral("01/06/2025"), QStringLiteral("1/6/2025"), QStringLiteral("31/02/2024"), QStringLiteral("0"),
        QStringLiteral("-1"), QStringLiteral("99999999999999999999"), QStringLiteral("02,07,03"), QStringLiteral(",,,"),
        QStringLiteral("registro"), QStringLiteral("avos"), QStringLiteral("ferias"), QStringLiteral("13"),
        QStringLiteral("admitted"), QStringLiteral("historicos"), QStringLiteral("SECAO=01/01/2024..31/12/2024"),
        QStringLiteral("=.."), QString(), QStringLiteral(" "), dir.filePath(QStringLiteral("saida.pdf")),
        dir.filePath(QStringLiteral("saida.txt")), QStringLiteral("ç\u00e3\u4e2d\U0001F600"), QString(3000, u'9')};
#ifdef Q_OS_UNIX
    // The commands' own messages would fill the test's output.
    const int quiet = open("/dev/null", O_WRONLY);
    const auto silence = [quiet](int* saved) {
        fflush(stdout);
        fflush(stderr);
        saved[0] = dup(STDOUT_FILENO);
        saved[1] = dup(STDERR_FILENO);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    };
    const auto restore = [](int* saved) {
        cli::out().flush();
        cli::err().flush();
        fflush(stdout);
        fflush(stderr);
        dup2(saved[0], STDOUT_FILENO);
        dup2(saved[1], STDERR_FILENO);
        close(saved[0]);
        close(saved[1]);
    };
#endif
    Fuzz::run("argumentos do rh-cli", 600, [&](QRandomGenerator& r) -> QString {
        QStringList args = Fuzz::pick(r, commands);
        const int n = int(r.bounded(12u));
        for (int i = 0; i < n; ++i) {
            const int kind = int(r.bounded(10u));
            if (kind < 5)
                args << Fuzz::pick(r, options);
            else if (kind < 9)
                args << Fuzz::pick(r, values);
            else
                args << Fuzz::text(r, 30);
        }
        int status = -1;
#ifdef Q_OS_UNIX
        int saved[2];
        silence(saved);
        status = cli::CommandTable::instance().run(args, global);
        restore(saved);
#else
        status = cli::CommandTable::instance().run(args, global);
#endif
        const bool help = args.contains(QStringLiteral("--help"));
        if (status != 1 && status != 2 && !(status == 0 && help))
            return QStringLiteral("saída %1 para: %2").arg(status).arg(args.join(u' '));
        if (QDir(dir.path()).entryList(QDir::Files).size() > 0)
            return QStringLiteral("um arquivo foi gravado por: %1").arg(args.join(u' '));
        return {};
    });
#ifdef Q_OS_UNIX
    close(quiet);
#endif
}

QTEST_MAIN(TestFuzz)
#include "test_fuzz.moc"
