/*
 * Decides which recorded tables a session may read history from, and builds the record
 * descriptions the forms open their history with. mayViewChanges upper-cases and trims the table
 * name, then maps it to the menu right that opens its form. The course tables are open to every
 * session, USUARIOS only to the user named by the key, and any other table is refused. Each
 * builder returns a caption, the tables and the key. profileChanges already keeps only the tables
 * the session may see; the other builders leave that filtering to their caller.
 */
#include "changes/change_rights.h"

#include "core/change_log.h"
#include "core/session.h"

namespace rh {

namespace {

// Rights positions of the forms whose records are recorded (the main menu's).
constexpr int kIndicators = 1;
constexpr int kCandidates = 2;
constexpr int kClinical = 3;
constexpr int kAnamnesis = 4;
constexpr int kFollowUp = 5;
constexpr int kParameters = 6;
constexpr int kReportModels = 103;

// These seven tables all belong to the candidate form, so one right covers them all.
const QStringList kCandidateTables{QStringLiteral("FOLCANDI"), QStringLiteral("FOLHISCA"), QStringLiteral("FOLREFEM"),
                                   QStringLiteral("FOLREFPE"), QStringLiteral("FOLEXPPR"), QStringLiteral("FOLACOMP"),
                                   QStringLiteral("CANIMAGE")};

}  // namespace

bool mayViewChanges(const QString& table, const QString& key, const Session& s)
{
    // Normalised so that, for example, " folcandi " matches "FOLCANDI".
    const QString t = table.trimmed().toUpper();
    if (kCandidateTables.contains(t))
        return s.temDireito(kCandidates);
    if (t == u"FOLINDIC")
        return s.temDireito(kIndicators);
    // The shared profile table is readable with any one of the three page rights.
    if (t == u"FUNC_TABELA0")
        return s.temDireito(kClinical) || s.temDireito(kAnamnesis) || s.temDireito(kFollowUp);
    if (t == u"FUNC_TABELA1")
        return s.temDireito(kClinical);
    if (t == u"FUNC_TABELA2")
        return s.temDireito(kAnamnesis);
    if (t == u"FUNC_ACOMP1")
        return s.temDireito(kFollowUp);
    if (t == u"FOLMOVCURSOS" || t == u"FOLCURSOS")
        return true;  // the course forms are open to every user
    if (t == u"FOLRELAT_ADICIONAIS")
        return s.temDireito(kReportModels);
    if (t == u"FOLPARCA")
        return s.temDireito(kParameters);
    // The key is compared with the session's user, trimmed and ignoring case. With an empty key,
    // as the period command passes, no non-blank user matches, so that command passes the user's
    // own name to the store instead.
    if (t == u"USUARIOS")
        return key.trimmed().compare(s.usuario.str().trimmed(), Qt::CaseInsensitive) == 0;
    return false;
}

ChangeRecord candidateChanges(int numero)
{
    // The key is the number in plain decimal with no padding: 123 gives "123".
    return {QStringLiteral("Candidato %1").arg(numero), kCandidateTables, QString::number(numero)};
}

ChangeRecord indicatorChanges(const QString& nome)
{
    return {QStringLiteral("Indicador %1").arg(nome.trimmed()), {QStringLiteral("FOLINDIC")}, nome.trimmed()};
}

ChangeRecord profileChanges(const QString& company, const QString& code, const Session& session)
{
    // The same key is used as the caption text and as the lookup key for every table.
    const QString key = ChangeLog::employeeKey(company, code);
    QStringList tables;
    // A session without any of the three page rights gets an empty table list.
    for (const char* t : {"FUNC_TABELA0", "FUNC_TABELA1", "FUNC_TABELA2", "FUNC_ACOMP1"})
        if (mayViewChanges(QLatin1String(t), key, session))
            tables << QLatin1String(t);
    return {QStringLiteral("Funcionário %1 (Perfil)").arg(key), tables, key};
}

ChangeRecord coursesTakenChanges(const QString& company, const QString& code)
{
    const QString key = ChangeLog::employeeKey(company, code);
    return {QStringLiteral("Cursos do funcionário %1").arg(key), {QStringLiteral("FOLMOVCURSOS")}, key};
}

ChangeRecord courseChanges(const QString& code)
{
    return {QStringLiteral("Curso %1").arg(code.trimmed()), {QStringLiteral("FOLCURSOS")}, code.trimmed()};
}

ChangeRecord reportModelChanges(int number)
{
    return {QStringLiteral("Modelo %1").arg(number), {QStringLiteral("FOLRELAT_ADICIONAIS")}, QString::number(number)};
}

ChangeRecord parametersChanges()
{
    // The general parameters form a single record whose key is always "001".
    return {QStringLiteral("Parâmetros Gerais"), {QStringLiteral("FOLPARCA")}, QStringLiteral("001")};
}

}  // namespace rh
