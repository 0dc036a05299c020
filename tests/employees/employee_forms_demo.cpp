// Manual check of the employee forms on a database file (not a test):
//   employee_forms_demo FILE cad CODE PAGE [SUBPAGE]   the profile form
//   employee_forms_demo FILE con                      the search dialog
//   employee_forms_demo FILE cores CODE               the colour chooser open
//   employee_forms_demo FILE excluir CODE PAGE        the deletion question
// The window stays open until closed; `RH_DEMO_GRAB=out.png` saves it and quits.
#include "core/app_context.h"
#include "core/database.h"
#include "employees/cad_funcionario.h"
#include "employees/con_funcionarios.h"
#include "tests/support/find_widget.h"
#include "ui/entry_field_env.h"
#include "ui/message_box_prompter.h"
#include "ui/text_edit.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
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

    std::unique_ptr<QDialog> form;
    if (args.at(2) == u"con") {
        session.operacao = QStringLiteral("Z");
        form = std::make_unique<TT_con_funcionarios>(ctx);
        form->show();
    } else {
        auto* cad = new TT_cad_funcionario(ctx);
        form.reset(cad);
        cad->show();
        if (args.size() > 3) {
            rh::test::widgetOrExit<TTextEdit>(cad, QStringLiteral("fun"))->setText(args.at(3));
            cad->carrega_funcionario();
        }
        auto* paginas = rh::test::widgetOrExit<QTabWidget>(cad, QStringLiteral("paginas"));
        if (args.size() > 4)
            paginas->setCurrentIndex(args.at(4).toInt());
        if (args.size() > 5)
            rh::test::widgetOrExit<QTabWidget>(cad, QStringLiteral("an_paginas"))->setCurrentIndex(args.at(5).toInt());
        if (args.at(2) == u"cores")
            cad->medida_corClick();
        if (args.at(2) == u"excluir")
            QTimer::singleShot(300, cad, [cad] { rh::test::widgetOrExit<QPushButton>(cad, QStringLiteral("Excluir"))->click(); });
    }
    const QString grab = qEnvironmentVariable("RH_DEMO_GRAB");
    if (!grab.isEmpty()) {
        QTimer::singleShot(800, [&] {
            form->grab().save(grab);
            app.quit();
        });
    }
    return app.exec();
}
