#pragma once
#include "core/app_context.h"
#include "core/clock.h"
#include "core/session.h"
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

// The descendant of `root` named `name` of type W. A missing name, or a
// widget of another type, fails the running test with both names and
// gives nullptr.
QObject* findNamed(const QObject* root, const char* name, const QMetaObject& type, const char* typeName,
                   const char* file, int line);
template <typename W>
W* findWidget(const QObject* root, const char* name, const char* file = __builtin_FILE(),
              int line = __builtin_LINE())
{
    return static_cast<W*>(findNamed(root, name, W::staticMetaObject, W::staticMetaObject.className(), file, line));
}

}  // namespace rh::test

// Declares `var` as the widget of `Type` named `name` under `root`; a wrong
// name or type fails the test and returns from the test function.
#define RH_FIND(var, Type, root, name)                                                    \
    Type* var = ::rh::test::findWidget<Type>((root), (name), __FILE__, __LINE__);         \
    if (!var)                                                                              \
    return
