// Manual check of the history, course and uniform forms on a database file
// (not a test):
//   history_forms_demo FILE hist CODE PAGE      the history viewer on a page
//   history_forms_demo FILE rec CODE            the history document's form
//   history_forms_demo FILE cursos1 CODE SEQ    layout 1 with a course recalled
//   history_forms_demo FILE cursos2             layout 2
//   history_forms_demo FILE catalogo            the course catalogue
//   history_forms_demo FILE medidas CATEGORY    the uniform summary's form
// The window stays open until closed; `RH_DEMO_GRAB=out.png` saves it and quits.
#include "core/app_context.h"
#include "core/database.h"
#include "employees/courses/cad_cursos.h"
#include "employees/courses/dig_cursos1.h"
#include "employees/courses/dig_cursos2.h"
#include "employees/history/con_hist.h"
#include "employees/history/rec_historico.h"
#include "employees/uniforms/fol_medidas.h"
#include "tests/support/find_widget.h"
#include "ui/entry_field_env.h"
#include "ui/int_edit.h"
#include "ui/message_box_prompter.h"
#include "ui/text_edit.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>

using namespace rh;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    DbSettings settings;
    settings.protocolo = QStringLiteral("sqlite");
    settings.banco = QFileInfo(args.at(1)).absoluteFilePath();
    auto db = Database::open(settings, QString());
    if (!db)
        return 1;
    Session session;
    session.empresa = QStringLiteral("001");
    session.nome_empresa = QStringLiteral("VIAÇÃO CENTRAL");
    session.direitos = QString(160, u'1');
    MessageBoxPrompter prompter(QStringLiteral("Sistema de RH"));
    Clock clock;
    AppContext ctx{session, *db, prompter, clock, {}, {}, {}};
    EntryFieldEnv::Scope env(&prompter, &clock);

    const QString mode = args.at(2);
    std::unique_ptr<QDialog> form;
    if (mode == u"hist") {
        auto* f = new TT_con_hist(ctx);
        form.reset(f);
        f->show();
        rh::test::widgetOrExit<TTextEdit>(f, QStringLiteral("fun"))->setText(args.value(3));
        f->consulta();
        rh::test::widgetOrExit<QTabWidget>(f, QStringLiteral("tabela"))->setCurrentIndex(args.value(4).toInt());
    } else if (mode == u"rec") {
        auto* f = new Trec_historico(ctx);
        form.reset(f);
        f->show();
        rh::test::widgetOrExit<TTextEdit>(f, QStringLiteral("fun"))->setText(args.value(3));
        f->funExit();
    } else if (mode == u"cursos1") {
        auto* f = new TT_dig_cursos1(ctx);
        form.reset(f);
        f->show();
        rh::test::widgetOrExit<TTextEdit>(f, QStringLiteral("fun"))->setText(args.value(3));
        rh::test::widgetOrExit<TIntEdit>(f, QStringLiteral("seq"))->setValue(args.value(4).toInt());
        f->seqExit();
    } else if (mode == u"cursos2") {
        form = std::make_unique<TT_dig_cursos2>(ctx);
        form->show();
    } else if (mode == u"catalogo") {
        form = std::make_unique<TT_cad_cursos>(ctx);
        form->show();
    } else {
        auto* f = new Tfol_medidas(ctx);
        form.reset(f);
        f->show();
        rh::test::widgetOrExit<QListWidget>(f, QStringLiteral("cor"))->setCurrentRow(args.value(3).toInt());
    }
    const QString grab = qEnvironmentVariable("RH_DEMO_GRAB");
    if (!grab.isEmpty()) {
        QTimer::singleShot(300, &app, [&] {
            form->grab().save(grab);
            app.quit();
        });
    }
    return app.exec();
}
