/*
 * Resolves a named descendant and checks its class through the meta-object, turning each kind of
 * miss into a test failure at the caller's file and line, with nullptr returned.
 */
#include "tests/support/find_widget.h"

#include <QTest>

namespace rh::test {

QObject* findNamed(const QObject* root, QAnyStringView name, const QMetaObject& type, const char* file, int line)
{
    const QString wanted = name.toString();
    if (!root) {
        QTest::qFail(qPrintable(QStringLiteral("no form to look for \"%1\" in").arg(wanted)), file, line);
        return nullptr;
    }
    // The search covers all descendants by name alone; the type is checked afterwards so the
    // message can name the real class.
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
                                         QLatin1String(type.className()))),
                     file, line);
        return nullptr;
    }
    return found;
}

}  // namespace rh::test
