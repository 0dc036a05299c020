#pragma once
#include "recruitment/candidates/candidate.h"

#include "core/config.h"
#include "tests/support/fixtures.h"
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
void addAppointment(Database& db, int numero, const QDate& dia, const QString& hora);
// A candidate with most columns filled, for round trips.
Candidate sampleCandidate(const QString& nome = QStringLiteral("JOSE DA SILVA"));
// COUNT(*) of a table, optionally with a condition on one bound value.
int countRows(Database& db, const QString& table, const QString& where = QString(), const QVariant& value = {});

}  // namespace rh::test
