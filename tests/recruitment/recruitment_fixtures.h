#pragma once
#include "recruitment/candidate.h"

#include "core/config.h"
#include "tests/support/pdf_text.h"
#include "tests/support/requirements.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace rh {
class Database;
}

namespace rh::test {

// Rows the recruitment tests build on.
void addJobTitle(Database& db, const QString& empresa, const QString& codigo, const QString& descricao);
void addAppointment(Database& db, int numero, const QDate& dia, const QString& hora);
// A candidate with most columns filled, for round trips.
Candidate sampleCandidate(const QString& nome = QStringLiteral("JOSE DA SILVA"));
// COUNT(*) of a table, optionally with a condition on one bound value.
int countRows(Database& db, const QString& table, const QString& where = QString(), const QVariant& value = {});

// Company "001" named `nomeEmpresa`, user ADMIN (password "admin") and the
// general parameters, and a configuration file "rh.ini" beside the test
// database for rh-cli; returns the file's path.
QString writeCliConfig(Database& db, const QString& baseDir, const DbSettings& settings,
                       const QString& nomeEmpresa = QStringLiteral("VIAÇÃO CENTRAL"));

}  // namespace rh::test
