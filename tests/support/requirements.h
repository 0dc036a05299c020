#pragma once
#include <QByteArray>
#include <QString>
#include <QTest>

namespace rh::test {

// Something a test needs from the machine beyond its own code: a program,
// a database server, a privilege. A test states it with RH_REQUIRE:
//
//     RH_REQUIRE(pdfTools());
//     RH_REQUIRE(rhCli());
//
// When it is missing the test fails, naming what is missing. Only a
// developer's explicit opt-out, RH_TEST_ALLOW_SKIP=1, turns that into a
// skip, and never in CI (CI=true, which CI services and .ci/run set).
// Needs marked `ciOnly` (a PostgreSQL server, root) are skipped outside CI,
// so that the suite passes on a workstation without a server.
struct Requirement {
    QString what;          // "pdftotext (poppler-utils)"
    bool present = false;
    bool ciOnly = false;   // only CI must have it
};

// pdftotext and pdfinfo (poppler-utils), to read PDFs back.
Requirement pdfTools();
// rh-cli built beside the test executables.
Requirement rhCli();
// The system's python3 (Debian's modules live with /usr/bin/python3).
Requirement python3();
// A module of the system's python3, from the Debian package `package`.
Requirement pythonModule(const QString& module, const QString& package);
// A file the test reads from the source tree (RH_SOURCE_DIR).
Requirement sourceFile(const QString& relativePath);
// A PostgreSQL server named by RH_TEST_PG.
Requirement postgresServer();
// Running as root, for `why`.
Requirement rootUser(const QString& why);

// The path rh-cli has beside the test executables (whether built or not).
QString rhCliPath();

// Whether a missing requirement fails the running test (else it skips).
bool missingFails(const Requirement& r);
// What the failure or skip says.
QString missingMessage(const Requirement& r);

}  // namespace rh::test

// Fails or skips the running test function (see Requirement) when the
// requirement is not met.
#define RH_REQUIRE(requirement)                                                            \
    do {                                                                                   \
        const ::rh::test::Requirement rhRequired_ = (requirement);                         \
        if (!rhRequired_.present) {                                                        \
            const QByteArray rhWhy_ = ::rh::test::missingMessage(rhRequired_).toUtf8();    \
            if (::rh::test::missingFails(rhRequired_))                                     \
                QFAIL(rhWhy_.constData());                                                 \
            else                                                                           \
                QSKIP(rhWhy_.constData());                                                 \
        }                                                                                  \
    } while (false)
