/*
 * Checks the shared routines table by table: each _data method lists rows of input and expected
 * output, and the Qt test framework runs the matching method once per row, fetching the columns by
 * name. The rows cover padding and aligned numbers, printer code notation, confirmation prompts,
 * fixed-capacity session fields, rights strings, Windows-1252 conversion, fixed-point money, ini
 * and configuration reading, and date notations. The date tests change a notation that short_date
 * keeps between calls, so each sets it back to the default at its end. The config tests write a
 * throwaway rh.ini in a temporary directory and read it back.
 */
#include "core/config.h"
#include "core/cp1252.h"
#include "core/ini_file.h"
#include "core/money.h"
#include "core/routines.h"
#include "core/session.h"
#include "core/short_date.h"
#include "tests/support/scripted_prompter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rh;

// Each pair of slots name_data and name is one table-driven test, and slots without a _data
// partner run once.
class TestRoutines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void padding_data();
    void padding();
    void aligned_data();
    void aligned();
    void validaCodigos_data();
    void validaCodigos();
    void converteCodigos_data();
    void converteCodigos();
    void confirmaTexts_data();
    void confirmaTexts();
    void fixedCapacity();
    void rights_data();
    void rights();
    void cp1252RoundTrip();
    void money_data();
    void money();
    void moneyFromDatabase_data();
    void moneyFromDatabase();
    void cp1252EveryByte();
    void decodeLineEnds_data();
    void decodeLineEnds();
    void iniValues_data();
    void iniValues();
    void shortDate_data();
    void shortDate();
    void fixedDate_data();
    void fixedDate();
    void config_data();
    void config();
    void configMissingAndPassword();
    void printerConfig_data();
    void printerConfig();
};

void TestRoutines::padding_data()
{
    QTest::addColumn<bool>("zeros");
    QTest::addColumn<QString>("in");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("out");
    // Zeros go on the left after trimming, so " 12 " becomes "12" and then "012" for width 3; text
    // already as long as the width is kept whole, not cut.
    QTest::newRow("zeros 12 trimmed") << true << " 12 " << 3 << "012";
    QTest::newRow("zeros longer unchanged") << true << "1234" << 3 << "1234";
    QTest::newRow("zeros empty") << true << "" << 3 << "000";
    // Blanks on the right follow the same rule of trimming first and then padding, and text longer
    // than the width (12 letters for width 10) comes back uncut.
    QTest::newRow("blanks three letters") << false << "ABC" << 10 << "ABC       ";
    QTest::newRow("blanks trims first") << false << "  AB " << 4 << "AB  ";
    QTest::newRow("blanks longer") << false << "ABCDEFGHIJKL" << 10 << "ABCDEFGHIJKL";
}

void TestRoutines::padding()
{
    QFETCH(bool, zeros);
    QFETCH(QString, in);
    QFETCH(int, width);
    QFETCH(QString, out);
    // The zeros column picks which of the two routines a row exercises, so both share one table.
    QCOMPARE(zeros ? zeros_esquerda(in, width) : brancos_direita(in, width), out);
}

void TestRoutines::aligned_data()
{
    QTest::addColumn<bool>("integer");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("out");
    // Values get thousands separators and two decimals and are right-aligned to the width; the
    // integer routine drops the decimals, so 1234.25 in width 8 is three blanks plus "1,234".
    QTest::newRow("valor 1234.5") << false << 1234.5 << 12 << "    1,234.50";
    QTest::newRow("inteiro 1234.25") << true << 1234.25 << 8 << "   1,234";
    QTest::newRow("valor million") << false << 1234567.891 << 0 << "1,234,567.89";
    QTest::newRow("valor negative") << false << -1234.5 << 10 << " -1,234.50";
    // 0.125 rounds half up to 0.13, and one blank then fills width 5.
    QTest::newRow("valor half up") << false << 0.125 << 5 << " 0.13";
    QTest::newRow("inteiro zero") << true << 0.0 << 3 << "  0";
    // A width smaller than the text leaves the text whole, and a width of 0, as in the million
    // row, adds no blanks.
    QTest::newRow("too wide kept") << false << 123456.0 << 3 << "123,456.00";
}

void TestRoutines::aligned()
{
    QFETCH(bool, integer);
    QFETCH(double, value);
    QFETCH(int, width);
    QFETCH(QString, out);
    // Both routines take the width before the value, the reverse of the table's column order.
    QCOMPARE(integer ? inteiro_alinhado(width, value) : valor_alinhado(width, value), out);
}

void TestRoutines::validaCodigos_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<bool>("valid");
    // A notation is items joined by "+", each either "#" with decimal digits or a quoted text;
    // "#2A" fails on its letter and a bare E fails for having no quotes.
    QTest::newRow("#27+#15") << "#27+#15" << true;
    QTest::newRow("#27+\"E\"") << "#27+\"E\"" << true;
    QTest::newRow("#2A") << "#2A" << false;
    QTest::newRow("bare E") << "E" << false;
    QTest::newRow("open quote") << "\"E" << false;
    // Empty or blank notation and a lone "#" are accepted, while a lone quote, which is never
    // closed, is refused.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blank") << "   " << true;
    QTest::newRow("hash alone") << "#" << true;
    QTest::newRow("blanks around items") << " #27 + #15 " << true;
    // At most ten items are allowed, and an eleventh makes the whole notation invalid.
    QTest::newRow("ten items") << "#1+#2+#3+#4+#5+#6+#7+#8+#9+#10" << true;
    QTest::newRow("eleven items refused") << "#1+#2+#3+#4+#5+#6+#7+#8+#9+#10+#11" << false;
    QTest::newRow("lone quote") << "\"" << false;
}

void TestRoutines::validaCodigos()
{
    QFETCH(QString, notation);
    QFETCH(bool, valid);
    QCOMPARE(valida_codigos(notation), valid);
}

void TestRoutines::converteCodigos_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QByteArray>("bytes");
    // Each "#n" becomes the byte n and quoted text is copied in, while blanks around the notation
    // are ignored.
    QTest::newRow("#27+\"E\"") << "#27+\"E\"" << QByteArray("\x1b" "E");
    QTest::newRow("#15 blanks") << "  #15  " << QByteArray("\x0f");
    QTest::newRow("#27+#15") << "#27+#15" << QByteArray("\x1b\x0f");
    QTest::newRow("blank") << "  " << QByteArray();
    // A "#" with no digits yields no byte, and numbers above 255 keep their low eight bits: 321 is
    // 256 + 65, giving "A".
    QTest::newRow("hash alone is nothing") << "#+#65" << QByteArray("A");
    QTest::newRow("above 255 low bits") << "#321" << QByteArray("A");
    QTest::newRow("quoted text") << "\"ABC\"" << QByteArray("ABC");
    // Quoted text is encoded as Windows-1252, so each of these characters becomes exactly one
    // byte.
    QTest::newRow("quoted text is Windows-1252") << "#27+\"€Ç“\"" << QByteArray("\x1b\x80\xc7\x93");
    // Output stops at 30 bytes: the 27 from the first text plus the first three of "ABCDEF".
    QTest::newRow("cut at 30 bytes") << "\"123456789012345678901234567\"+\"ABCDEF\""
                                     << QByteArray("123456789012345678901234567ABC");
}

void TestRoutines::converteCodigos()
{
    QFETCH(QString, notation);
    QFETCH(QByteArray, bytes);
    QCOMPARE(converte_codigos(notation), bytes);
}

void TestRoutines::confirmaTexts_data()
{
    // op is the operation letter, and the prompt names Inclusão, Alteração or Exclusão for I, A or
    // E.
    QTest::addColumn<char>("op");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("text");
    QTest::newRow("I ok") << 'I' << true << "Você Confirma a Inclusão ?";
    QTest::newRow("A cancel") << 'A' << false << "Você Confirma a Alteração ?";
    QTest::newRow("E ok") << 'E' << true << "Você Confirma a Exclusão ?";
}

void TestRoutines::confirmaTexts()
{
    QFETCH(char, op);
    QFETCH(bool, answer);
    QFETCH(QString, text);
    // The scripted prompter records each prompt it is shown and gives confirma the answer queued
    // here.
    test::ScriptedPrompter p;
    p.answer(answer);
    QCOMPARE(confirma(p, op), answer);
    // confirma must ask exactly once, with a prompt of kind "confirm", and return the answer
    // unchanged.
    QCOMPARE(p.entries.size(), 1);
    QCOMPARE(p.entries.first().kind, QStringLiteral("confirm"));
    QCOMPARE(p.last(), text);
}

void TestRoutines::fixedCapacity()
{
    // Session fields have fixed capacities and defaults: impressora starts as "PRN" and
    // data_gravacao as "dd/mm/yyyy".
    Session s;
    QCOMPARE(s.impressora.str(), QStringLiteral("PRN"));
    QCOMPARE(s.data_gravacao.str(), QStringLiteral("dd/mm/yyyy"));
    // Assigning longer text cuts it to capacity, so "00123" keeps its first three characters and a
    // 40-byte code keeps 30 bytes.
    s.empresa = QStringLiteral("00123");
    QCOMPARE(s.empresa.str(), QStringLiteral("001"));
    s.codigo_normal = QByteArray(40, 'a');
    QCOMPARE(s.codigo_normal.bytes().size(), 30);
}

void TestRoutines::rights_data()
{
    QTest::addColumn<QString>("rights");
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("granted");
    // The string is 160 characters long with only the first one set, and positions count from 1.
    const QString first = QStringLiteral("1") + QString(159, u'0');
    QTest::newRow("pos 1 of 1+0s") << first << 1 << true;
    QTest::newRow("pos 2 of 1+0s") << first << 2 << false;
    // Digits other than zero and letters count as granted, while "0", blank and "-" do not.
    QTest::newRow("letter A") << QStringLiteral("0A") << 2 << true;
    QTest::newRow("blank") << QStringLiteral("0 ") << 2 << false;
    QTest::newRow("minus") << QStringLiteral("0-") << 2 << false;
    // A position past the string's end is refused rather than read, so 140 ones fail at position
    // 141 but 141 ones grant it.
    QTest::newRow("beyond the end") << QString(140, u'1') << 141 << false;
    QTest::newRow("at 141") << QString(141, u'1') << 141 << true;
    QTest::newRow("nine") << QStringLiteral("9") << 1 << true;
}

void TestRoutines::rights()
{
    QFETCH(QString, rights);
    QFETCH(int, pos);
    QFETCH(bool, granted);
    QCOMPARE(direitoConcedido(rights, pos), granted);
}

void TestRoutines::cp1252RoundTrip()
{
    // Each character here has a single-byte Windows-1252 form, so the byte count equals the
    // character count, with Ç at index 1 and € at index 7.
    const QString text = QStringLiteral("AÇÃO é € “x” – fim");
    const QByteArray b = cp1252::encode(text);
    QCOMPARE(b.size(), text.size());
    QCOMPARE(uchar(b.at(1)), uchar(0xC7));
    QCOMPARE(uchar(b.at(7)), uchar(0x80));
    QCOMPARE(cp1252::decode(b), text);
    // A character with no Windows-1252 form becomes "?".
    QCOMPARE(cp1252::encode(QStringLiteral("漢")), QByteArray("?"));
    const QStringList lines{QStringLiteral("a"), QString(), QStringLiteral("ç"), QString()};
    // encodeLines ends every line with CR LF, empty ones included, and decodeLines gives back the
    // same four lines, the trailing empty one too.
    const QByteArray blob = cp1252::encodeLines(lines);
    QCOMPARE(blob, QByteArray("a\r\n\r\n\xe7\r\n\r\n"));
    QCOMPARE(cp1252::decodeLines(blob), lines);
    // Appended after what a buffer holds, which stays as it was.
    QByteArray buffer("linha 1\r\n");
    cp1252::appendEncoded(buffer, text);
    QCOMPARE(buffer, QByteArray("linha 1\r\n") + b);
}

void TestRoutines::money_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result");
    // Money keeps four decimals, and toString writes all four.
    QTest::newRow("add") << "0.1" << "+" << "0.2" << "0.3000";
    // Products round half to even at the fourth decimal: 0.00625 goes down to 0.0062, and 0.00675
    // goes up to 0.0068.
    QTest::newRow("mul half even down") << "0.0125" << "*" << "0.5" << "0.0062";
    QTest::newRow("mul half even up") << "0.0135" << "*" << "0.5" << "0.0068";
    // 10 / 3 keeps four decimals, giving 3.3333.
    QTest::newRow("div") << "10" << "/" << "3" << "3.3333";
    // roundHalfEven(2) sends 2.345 to 2.34 and 2.355 to 2.36, while roundHalfUp(2) sends 2.345 to
    // 2.35 and -2.345 to -2.35, away from zero.
    QTest::newRow("round2 even") << "2.345" << "r2even" << "" << "2.3400";
    QTest::newRow("round2 even up") << "2.355" << "r2even" << "" << "2.3600";
    QTest::newRow("round2 half up") << "2.345" << "r2up" << "" << "2.3500";
    QTest::newRow("negative round") << "-2.345" << "r2up" << "" << "-2.3500";
    // Parsing text with a fifth decimal also rounds half to even, so 1.00005 becomes 1.0000 and
    // 1.00015 becomes 1.0002; adding 0 only exposes the parsed value.
    QTest::newRow("parse 5 decimals even") << "1.00005" << "+" << "0" << "1.0000";
    QTest::newRow("parse 5 decimals up") << "1.00015" << "+" << "0" << "1.0002";
    // format rounds to two decimals half up (.005 to .01) and adds thousands separators.
    QTest::newRow("format") << "1234567.005" << "fmt" << "" << "1,234,567.01";
    QTest::newRow("negative round2 even down") << "-2.345" << "r2even" << "" << "-2.3400";
    QTest::newRow("negative round2 even up") << "-2.355" << "r2even" << "" << "-2.3600";
    QTest::newRow("negative mul half even") << "-0.0125" << "*" << "0.5" << "-0.0062";
    QTest::newRow("negative parse 5 decimals even") << "-1.00005" << "+" << "0" << "-1.0000";
    QTest::newRow("negative parse 5 decimals up") << "-1.00015" << "+" << "0" << "-1.0002";
    // The texts, written digit by digit: zeros, fractions below one, the
    // sign only when something is left after rounding, carries into a new
    // group of digits, the largest amounts.
    QTest::newRow("text zero") << "0" << "+" << "0" << "0.0000";
    QTest::newRow("text fraction") << "-0.0001" << "+" << "0" << "-0.0001";
    QTest::newRow("text whole") << "1000000" << "+" << "0" << "1000000.0000";
    // The largest amount comes back digit for digit, sign and four decimals included.
    QTest::newRow("text largest") << "-922337203685477.5807" << "+" << "0" << "-922337203685477.5807";
    QTest::newRow("format zero") << "0" << "fmt" << "" << "0.00";
    QTest::newRow("format cents") << "0.05" << "fmt" << "" << "0.05";
    // -0.0049 rounds to zero, and zero is written without a sign.
    QTest::newRow("format negative rounds to zero") << "-0.0049" << "fmt" << "" << "0.00";
    QTest::newRow("format negative") << "-1234.5" << "fmt" << "" << "-1,234.50";
    QTest::newRow("format three digits") << "999.99" << "fmt" << "" << "999.99";
    // 999999.995 rounds up to 1,000,000.00, and the carry adds a new group with its separator.
    QTest::newRow("format carry into a group") << "999999.995" << "fmt" << "" << "1,000,000.00";
    QTest::newRow("format largest") << "-922337203685477.5807" << "fmt" << "" << "-922,337,203,685,477.58";
}

void TestRoutines::money()
{
    QFETCH(QString, a);
    QFETCH(QString, op);
    QFETCH(QString, b);
    QFETCH(QString, result);
    // b is empty for the rounding and format rows, and its parsed value is not used there.
    const Money x = Money::fromString(a), y = Money::fromString(b);
    QString got;
    // op picks the operation, and any op not matched here ("fmt" in the table) falls through to
    // format().
    if (op == u"+") got = (x + y).toString();
    else if (op == u"*") got = (x * y).toString();
    else if (op == u"/") got = (x / y).toString();
    else if (op == u"r2even") got = x.roundHalfEven(2).toString();
    else if (op == u"r2up") got = x.roundHalfUp(2).toString();
    else got = x.format();
    QCOMPARE(got, result);
}

void TestRoutines::moneyFromDatabase_data()
{
    // NUMERIC values as the drivers deliver them (double) round as the same
    // text would: ties to even, negative ones too.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("result");
    // -0.00005 ties to 0.0000 and is written with no sign, while 1234.567851 lies past the tie and
    // rounds up.
    QTest::newRow("tie down") << 1.00005 << "1.0000";
    QTest::newRow("tie up") << 1.00015 << "1.0002";
    QTest::newRow("negative tie down") << -1.00005 << "-1.0000";
    QTest::newRow("negative tie up") << -1.00015 << "-1.0002";
    QTest::newRow("salary tie") << 1234.56785 << "1234.5678";
    QTest::newRow("salary above tie") << 1234.567851 << "1234.5679";
    QTest::newRow("exact") << 2500.75 << "2500.7500";
    QTest::newRow("small negative tie") << -0.00005 << "0.0000";
    QTest::newRow("whole") << 3.0 << "3.0000";
}

void TestRoutines::moneyFromDatabase()
{
    QFETCH(double, value);
    QFETCH(QString, result);
    // The same value must come out alike from a double, from a QVariant holding the double and
    // from a QVariant holding its shortest decimal text.
    QCOMPARE(Money::fromDouble(value).toString(), result);
    QCOMPARE(Money::fromVariant(QVariant(value)).toString(), result);
    QCOMPARE(Money::fromVariant(QVariant(QString::number(value, 'f', QLocale::FloatingPointShortest))).toString(),
             result);
}

void TestRoutines::cp1252EveryByte()
{
    // Every byte, the five unassigned ones and 0xA0 included, survives a
    // decode and encode unchanged.
    QByteArray all;
    // Builds all 256 byte values in order, from 0x00 to 0xFF.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QCOMPARE(cp1252::encode(cp1252::decode(all)), all);
    // An unassigned byte decodes to the code point with the same number, and the round trip above
    // shows encode maps it back.
    for (uchar b : {uchar(0x81), uchar(0x8D), uchar(0x8F), uchar(0x90), uchar(0x9D)})
        QCOMPARE(cp1252::decode(QByteArray(1, char(b))), QString(QChar(b)));
    // 0xA0 decodes to U+00A0, not to an ordinary blank.
    QCOMPARE(cp1252::decode("\xa0"), QString(QChar(0xA0)));
}

void TestRoutines::decodeLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // CR LF, a lone CR and a lone LF each end a line; a last line needs no terminator, and a final
    // terminator adds no empty line.
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("LPT1\rHP\r#27") << QStringList{"LPT1", "HP", "#27"};
    QTest::newRow("lone LF") << QByteArray("a\nb") << QStringList{"a", "b"};
    // Two CRs in a row give one empty line, and an LF followed by CR LF gives another, because the
    // CR LF pair counts as a single line end.
    QTest::newRow("mixed, empty lines kept") << QByteArray("a\r\rb\n\r\nc\r") << QStringList{"a", "", "b", "", "c"};
    QTest::newRow("empty") << QByteArray() << QStringList{};
}

void TestRoutines::decodeLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(cp1252::decodeLines(bytes), lines);
}

void TestRoutines::iniValues_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("value");
    // The value is trimmed of blanks and tabs, then one pair of matching single or double quotes
    // around it is removed, keeping any blanks inside.
    QTest::newRow("blanks around") << "Senha = segredo  " << "segredo";
    QTest::newRow("tab") << "Senha=\tsegredo" << "segredo";
    QTest::newRow("double quotes") << "Senha=\"se gredo\"" << "se gredo";
    QTest::newRow("single quotes") << "Senha = 'segredo'" << "segredo";
    QTest::newRow("blanks inside quotes kept") << "Senha= \" a \" " << " a ";
    QTest::newRow("unmatched quotes kept") << "Senha=\"segredo'" << "\"segredo'";
    QTest::newRow("inner quote kept") << "Senha=se\"gredo" << "se\"gredo";
    QTest::newRow("empty quotes") << "Senha=\"\"" << "";
}

void TestRoutines::iniValues()
{
    QFETCH(QString, line);
    QFETCH(QString, value);
    // The line goes into a [DataBase] section of a fresh rh.ini, and both le_ini and readConfig
    // must read the same value from it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rh.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[DataBase]\r\n%1\r\n").arg(line).toUtf8());
    f.close();
    QCOMPARE(le_ini(path, QStringLiteral("DataBase"), QStringLiteral("Senha")), value);
    QCOMPARE(readConfig(path).config.db.senha, value);
}

void TestRoutines::shortDate_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("shown");
    // The letters d, m and y may be in either case; a doubled d or m pads with a zero, yy gives
    // two year digits, and an empty notation means dd/mm/yyyy.
    QTest::newRow("default") << "" << "05/03/2026";
    QTest::newRow("dd/mm/yyyy") << "dd/mm/yyyy" << "05/03/2026";
    QTest::newRow("short year, no zeros") << "d/m/yy" << "5/3/26";
    QTest::newRow("ISO order") << "yyyy-mm-dd" << "2026-03-05";
    QTest::newRow("upper case letters") << "DD.MM.YYYY" << "05.03.2026";
}

void TestRoutines::fixedDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("day and month below ten") << QDate(2026, 3, 5) << "05/03/2026";
    QTest::newRow("end of a year") << QDate(1999, 12, 31) << "31/12/1999";
    QTest::newRow("first year of four digits") << QDate(1000, 1, 1) << "01/01/1000";
    QTest::newRow("last year of four digits") << QDate(9999, 12, 31) << "31/12/9999";
    // For a year below 1000 the expected text is whatever Qt's dd/MM/yyyy gives, so the test fixes
    // no digit count of its own.
    QTest::newRow("year of three digits, as Qt writes it") << QDate(999, 7, 4) << QDate(999, 7, 4).toString("dd/MM/yyyy");
    QTest::newRow("null") << QDate() << "";
}

// The fixed notation, whatever the configured one.
void TestRoutines::fixedDate()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    // A non-default notation is set first, so a result in dd/mm/yyyy can only come from the fixed
    // format.
    short_date::setNotation(QStringLiteral("yyyy-mm-dd"));
    QCOMPARE(short_date::fixedText(date), text);
    short_date::setNotation({});
    // After the reset to the default, fixedText must still match Qt's dd/MM/yyyy for every valid
    // date.
    if (date.isValid())
        QCOMPARE(short_date::fixedText(date), date.toString(QStringLiteral("dd/MM/yyyy")));
}

void TestRoutines::shortDate()
{
    QFETCH(QString, notation);
    QFETCH(QString, shown);
    const QDate day(2026, 3, 5);
    short_date::setNotation(notation);
    QCOMPARE(short_date::text(day), shown);
    // The shown text must parse back to the same day under the same notation.
    QCOMPARE(short_date::parse(shown), day);
    QCOMPARE(short_date::text({}), QString());
    // 31 February is not a date, so parsing it gives an invalid QDate.
    QVERIFY(!short_date::parse(QStringLiteral("31/02/2026")).isValid());
    short_date::setNotation({});
    // The default notation dd/mm/yyyy maps to Qt's format string, with a capital MM for months.
    QCOMPARE(short_date::format(), QStringLiteral("dd/MM/yyyy"));
}

void TestRoutines::config_data()
{
    QTest::addColumn<QString>("contents");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("gravacao");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("porta");
    // A blank Data_gravacao, Data_display or Porta falls back to dd/mm/yyyy, dd/mm/yyyy and 0.
    QTest::newRow("blank masks default") << "[Mascaras]\r\nData_gravacao=   \r\nData_display=\r\n[DataBase]\r\nPorta=\r\n"
                                         << true << "dd/mm/yyyy" << "dd/mm/yyyy" << 0;
    // Section and key names match in any case, and the display mask is kept as written.
    QTest::newRow("port 1521, case-insensitive keys") << "[DATABASE]\r\nporta=1521\r\n[mascaras]\r\ndata_display=dd/MM/yy\r\n"
                                                      << true << "dd/mm/yyyy" << "dd/MM/yy" << 1521;
    // Data_gravacao is cut to 11 characters, so "dd/mm/yyyy hh:nn" becomes "dd/mm/yyyy " with its
    // trailing blank.
    QTest::newRow("gravacao cut at 11") << "[Mascaras]\r\nData_gravacao=dd/mm/yyyy hh:nn\r\n"
                                        << true << "dd/mm/yyyy " << "dd/mm/yyyy" << 0;
    // A port that is not a number makes readConfig fail with an error that names Porta.
    QTest::newRow("non-numeric port") << "[DataBase]\r\nPorta=abc\r\n" << false << "" << "" << 0;
}

void TestRoutines::config()
{
    QFETCH(QString, contents);
    QFETCH(bool, ok);
    QFETCH(QString, gravacao);
    QFETCH(QString, display);
    QFETCH(int, porta);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rh.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents.toUtf8());
    f.close();
    const ConfigResult r = readConfig(path);
    QCOMPARE(r.ok, ok);
    // On failure only the error text is checked, and the config fields are not compared.
    if (!ok) {
        QVERIFY(r.error.contains(QStringLiteral("Porta")));
        return;
    }
    QCOMPARE(r.config.dataGravacao, gravacao);
    QCOMPARE(r.config.dataDisplay, display);
    QCOMPARE(r.config.db.porta, porta);
}

void TestRoutines::printerConfig_data()
{
    QTest::addColumn<QString>("contents");
    QTest::addColumn<QString>("queue");   // [Impressora] Grafica=
    QTest::addColumn<int>("wait");        // [Impressora] Espera=, -1: refused
    // With no [Impressora] section the queue is empty and the wait is 60 seconds.
    QTest::newRow("absent") << "[DataBase]\r\nPorta=\r\n" << "" << 60;
    // Grafica is trimmed like other values, and Rota is present but not checked here.
    QTest::newRow("queue and wait") << "[Impressora]\r\nRota=/etc/rh/ROTA.TXT\r\nGrafica= laser \r\nEspera=15\r\n"
                                    << "laser" << 15;
    // A wait that is not a positive number, whether text or 0, makes the whole configuration fail.
    QTest::newRow("wait not a number") << "[Impressora]\r\nEspera=dez\r\n" << "" << -1;
    QTest::newRow("wait zero") << "[Impressora]\r\nEspera=0\r\n" << "" << -1;
}

void TestRoutines::printerConfig()
{
    QFETCH(QString, contents);
    QFETCH(QString, queue);
    QFETCH(int, wait);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rh.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents.toUtf8());
    f.close();
    const ConfigResult r = readConfig(path);
    // A wait above 0 marks the rows expected to read, and the -1 rows expect failure with the
    // Espera message.
    QCOMPARE(r.ok, wait > 0);
    if (wait < 0) {
        QVERIFY2(r.error.startsWith(QStringLiteral("Espera inválida no arquivo de configuração")), qPrintable(r.error));
        return;
    }
    QCOMPARE(r.config.graphicQueue, queue);
    QCOMPARE(r.config.printWaitSeconds, wait);
}

void TestRoutines::configMissingAndPassword()
{
    QTemporaryDir dir;
    // With no rh.ini present, readConfig fails with the not-found message.
    const ConfigResult missing = readConfig(dir.filePath(QStringLiteral("rh.ini")));
    QVERIFY(!missing.ok);
    QCOMPARE(missing.error, QStringLiteral("Parâmetros de Configuração não encontrado."));

    // Upper-case extension is found beside a program without extension.
    const QString upper = dir.filePath(QStringLiteral("rh.INI"));
    QFile f(upper);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[DataBase]\r\nProtocolo=sqlite\r\nSenha=inifile\r\n");
    f.close();
    // configPathFor finds the ini beside a program path: "rh" gives rh.INI, and "RH.exe" gives a
    // path that is equal apart from case.
    QCOMPARE(configPathFor(dir.filePath(QStringLiteral("rh"))), upper);
    QCOMPARE(configPathFor(dir.filePath(QStringLiteral("RH.exe"))).toLower(), upper.toLower());
    QCOMPARE(readConfig(upper).config.db.senha, QStringLiteral("inifile"));
    // While RH_DB_PASSWORD is set it overrides the ini's Senha, and unsetting it afterwards lets
    // later tests read the file's value again.
    qputenv("RH_DB_PASSWORD", "fromenv");
    QCOMPARE(readConfig(upper).config.db.senha, QStringLiteral("fromenv"));
    qunsetenv("RH_DB_PASSWORD");
}

QTEST_GUILESS_MAIN(TestRoutines)
#include "test_routines.moc"
