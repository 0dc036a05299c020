/*
 * Builds the fixture's parts in member order: clock, the test database, then the entry-field scope
 * on prompter and clock. The AppContext exists only when the database was made, so ctx() needs
 * ok().
 */
#include "tests/support/form_fixture.h"

#include "core/change_log.h"

namespace rh::test {

FormFixture::FormFixture(const QString& backend, TestDatabase::Schema schema, const QDate& today, bool strict)
    : clock(today), tdb_(TestDatabase::create(backend, schema)), env_(&prompter, &clock)
{
    prompter.strict = strict;
    if (tdb_) {
        ctx_.reset(new AppContext{session, tdb_->db(), prompter, clock, QString(), QString(), {}});
        installChangeAuthor(tdb_->db(), session, clock, QStringLiteral("rh"));
    }
}

FormFixture::~FormFixture()
{
    // Leftover scripted answers fail the test here only in strict mode.
    if (prompter.strict)
        prompter.verifyDone();
}

}  // namespace rh::test
