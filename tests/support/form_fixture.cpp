#include "tests/support/form_fixture.h"

#include <QTest>

namespace rh::test {

FormFixture::FormFixture(const QString& backend, TestDatabase::Schema schema, const QDate& today, bool strict)
    : clock(today), tdb_(TestDatabase::create(backend, schema)), env_(&prompter, &clock)
{
    prompter.strict = strict;
    if (tdb_)
        ctx_.reset(new AppContext{session, tdb_->db(), prompter, clock, QString(), QString(), {}});
}

FormFixture::~FormFixture()
{
    if (prompter.strict)
        prompter.verifyDone();
}

QObject* findNamed(const QObject* root, const char* name, const QMetaObject& type, const char* typeName,
                   const char* file, int line)
{
    if (!root) {
        QTest::qFail(qPrintable(QStringLiteral("no form to look for \"%1\" in").arg(QLatin1String(name))), file, line);
        return nullptr;
    }
    const QString wanted = QLatin1String(name);
    QObject* found = root->findChild<QObject*>(wanted);
    if (!found) {
        QTest::qFail(qPrintable(QStringLiteral("%1 has no child named \"%2\"")
                                    .arg(QLatin1String(root->metaObject()->className()), wanted)),
                     file, line);
        return nullptr;
    }
    if (!type.cast(found)) {
        QTest::qFail(qPrintable(QStringLiteral("\"%1\" is a %2, not a %3")
                                    .arg(wanted, QLatin1String(found->metaObject()->className()),
                                         QLatin1String(typeName))),
                     file, line);
        return nullptr;
    }
    return found;
}

}  // namespace rh::test
