#pragma once
#include "core/app_context.h"
#include "core/clock.h"
#include "core/session.h"
#include "tests/support/find_widget.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/test_database.h"
#include "ui/entry_field_env.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <memory>

namespace rh::test {

// What a form test needs, made in one line: a throwaway database, a
// session, a scripted Prompter, a fixed clock, the AppContext over them,
// and the entry fields' environment pointed at the same Prompter and clock
// for as long as the fixture lives.
//
//     FormFixture f;                      // SQLite, every table, 10/03/2024
//     QVERIFY(f.ok());
//     TT_con_indicador form(f.ctx());
//     RH_FIND(nome, QLineEdit, &form, "nome");
//
// With `strict` (the default) the Prompter fails the test on a question it
// has no scripted answer for, and the fixture fails it when it ends with
// scripted answers left over.
class FormFixture {
public:
    static QDate defaultToday() { return {2024, 3, 10}; }

    explicit FormFixture(const QString& backend = QStringLiteral("sqlite"),
                         TestDatabase::Schema schema = TestDatabase::Schema::All, const QDate& today = defaultToday(),
                         bool strict = true);
    ~FormFixture();
    FormFixture(const FormFixture&) = delete;
    FormFixture& operator=(const FormFixture&) = delete;

    // False when the database could not be made (the reason is logged).
    bool ok() const { return tdb_ != nullptr; }
    Database& db() { return tdb_->db(); }
    TestDatabase& database() { return *tdb_; }
    AppContext& ctx() { return *ctx_; }

    Session session;
    ScriptedPrompter prompter;
    FixedClock clock;

private:
    std::unique_ptr<TestDatabase> tdb_;
    std::unique_ptr<AppContext> ctx_;
    EntryFieldEnv::Scope env_;
};

}  // namespace rh::test
