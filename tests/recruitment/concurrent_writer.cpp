// A second RH program for test_two_programs: on one SQLite file it includes
// candidates as the registration form does (next number, then the row in a
// transaction that takes another number when someone was quicker), books
// an appointment for each, and between them lists the file's folder as the
// photo dialog does. Prints "numero name" for every inclusion.
//
//   concurrent_writer FILE COUNT TAG
#include "core/database.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/photo/candidate_photo_store.h"
#include "recruitment/scheduling/appointment_store.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "ui/name_only_icon_provider.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemModel>
#include <cstdio>

using namespace rh;

namespace {

void listFolder(const QString& dir)
{
    rh::NameOnlyIconProvider icons;
    QFileSystemModel model;
    model.setIconProvider(&icons);
    bool loaded = false;
    QObject::connect(&model, &QFileSystemModel::directoryLoaded, &model, [&loaded] { loaded = true; });
    model.setRootPath(dir);
    const QModelIndex root = model.index(dir);
    QElapsedTimer t;
    t.start();
    while (!loaded && t.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int r = 0; r < model.rowCount(root); ++r) {
        (void)model.data(model.index(r, 0, root), Qt::DecorationRole);
        (void)model.type(model.index(r, 0, root));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 4) {
        std::fputs("uso: concurrent_writer ARQUIVO QUANTOS MARCA\n", stderr);
        return 2;
    }
    DbSettings s;
    s.protocolo = QStringLiteral("sqlite");
    s.banco = args.at(1);
    QString error;
    auto db = Database::open(s, QString(), &error);
    if (!db) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const int count = args.at(2).toInt();
    const QString folder = QFileInfo(args.at(1)).absolutePath();
    CandidateStore candidates(*db);
    AppointmentStore agenda(*db);
    try {
        for (int i = 0; i < count; ++i) {
            Candidate c = test::sampleCandidate(QStringLiteral("%1 %2").arg(args.at(3)).arg(i));
            c.numero = candidates.nextNumber();
            {
                Transaction t(*db);
                c.numero = candidates.insert(c);
                CandidatePhotoStore(*db).write(c.numero, QByteArray());
                t.commit();
            }
            if (!agenda.insert(QDate(2027, 1, 4), QStringLiteral("08:00"), c.numero)) {
                std::fprintf(stderr, "agendamento recusado: %d\n", c.numero);
                return 1;
            }
            std::printf("%d %s\n", c.numero, qPrintable(c.nom));
            std::fflush(stdout);
            if (i % 4 == 0)
                listFolder(folder);
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
