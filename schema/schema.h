#pragma once
#include <QString>
#include <QStringList>

namespace rh {

class Database;

// The DDL of every table RH reads or writes, written once in Oracle style.
// base/*.sql hold the payroll, attendance and shared tables as they stand
// before this system's own tables and columns are added; upgrade.sql is
// the script of "Verificação de Tabelas e Índices" that adds them.
namespace schema {

// Statements of one DDL text: lines up to and including one ending in ";"
// (the ";" dropped); blank lines and "//" or "--" comment lines skipped.
QStringList splitStatements(const QString& text);

// Names of the base DDL files, in the order they are created.
QStringList baseFiles();
QString resourceText(const QString& name);

// The upgrade script text exactly as it travels inside the program.
QString upgradeScript();

// Creates the base tables (translated for the dialect) in one transaction.
void createBase(Database& db);
// Base tables, then the upgrade script: the complete current schema.
void createAll(Database& db);

}  // namespace schema
}  // namespace rh
