/*
 * Wires each menu item of the main window to the form it runs. The constructor registers one
 * handler per item name through window_.setHandler. A handler either builds a modal form on the
 * stack and runs it once, or fetches a long-lived form from its unique_ptr slot, creating it on
 * the first call and reusing it afterwards. Several handlers set ctx_.session.operacao to "Z"
 * before opening a form. The help system is an application-wide event filter for as long as this
 * object lives.
 */
#include "shell/features.h"

#include "core/config_lookup.h"
#include "employees/cad_funcionario.h"
#include "employees/con_funcionarios.h"
#include "employees/courses/dig_cursos1.h"
#include "employees/courses/dig_cursos2.h"
#include "employees/history/con_hist.h"
#include "employees/history/rec_historico.h"
#include "employees/uniforms/fol_medidas.h"
#include "exports/peoplenet/fol_people.h"
#include "exports/spreadsheet/fol_exporta_func.h"
#include "recruitment/candidate_list/fol_candidato.h"
#include "recruitment/candidates/cad_candidato.h"
#include "recruitment/candidates/con_candidato.h"
#include "recruitment/indicators/cad_indicador.h"
#include "recruitment/indicators/con_indicador.h"
#include "recruitment/record_card/fol_ficha.h"
#include "recruitment/referral/fol_encaminha.h"
#include "recruitment/scheduling/agendamento.h"
#include "recruitment/scheduling/fol_agendamento.h"
#include "reports/admdem/fol_adm_dem.h"
#include "reports/attendance/fre_freoco.h"
#include "reports/configurable/fol_funcionario.h"
#include "reports/duedates/fol_vencimentos.h"
#include "reports/provision/fol_provisao.h"
#include "shell/about.h"
#include "shell/check_tables.h"
#include "shell/help_system.h"
#include "shell/menu_princ.h"
#include "shell/parametros.h"
#include "shell/troca_senha.h"
#include "shell/updater.h"

#include <QApplication>

namespace rh {

template <typename Form>
void Features::modalOnDemand(const QString& item, bool fromMenu)
{
    // The handler captures only this and fromMenu; the form is built with the shared context and
    // the main window as parent each time the item is chosen, and destroyed when exec() returns,
    // so no state carries over between runs.
    window_.setHandler(item, [this, fromMenu] {
        // The consultation forms learn from `operacao` that the menu opened them.
        if (fromMenu)
            ctx_.session.operacao = QStringLiteral("Z");
        Form form(ctx_, &window_);
        form.exec();
    });
}

template <typename Form>
Form& Features::longLived(std::unique_ptr<Form>& slot)
{
    // Creation happens once per slot; later calls return the same form, so it keeps what the user
    // left in it.
    if (!slot)
        slot = std::make_unique<Form>(ctx_, &window_);
    return *slot;
}

Features::Features(TMenuPrinc& window, AppContext& ctx)
    : window_(window), ctx_(ctx), help_(std::make_unique<HelpSystem>())
{
    // Installed on qApp so F1 is seen for every widget; the destructor removes it again.
    qApp->installEventFilter(help_.get());
    modalOnDemand<TT_troca_senha>(QStringLiteral("rocadeSenha1"));
    modalOnDemand<Tcheck_tables>(QStringLiteral("VerificaodeTabelasendices1"));
    // exec() on a long-lived form runs it modally but keeps the form after it closes.
    window_.setHandler(QStringLiteral("menu104"), [this] { longLived(parametros_).exec(); });
    // Modeless forms do not block the menu; raise and activateWindow bring an already open one to
    // the front instead of leaving it behind other windows.
    auto modeless = [](QWidget& form) {
        form.show();
        form.raise();
        form.activateWindow();
    };
    window_.setHandler(QStringLiteral("menu101"), [this, modeless] { modeless(longLived(indicador_)); });
    // The candidate form goes through candidato(), not longLived, so its query hookup is made on
    // first creation whichever item creates it.
    window_.setHandler(QStringLiteral("menu102"), [this, modeless] { modeless(candidato()); });
    window_.setHandler(QStringLiteral("menu402"), [this] {
        ctx_.session.operacao = QStringLiteral("Z");
        // The query receives a callback, not the form, so the registration form is created only if
        // the query asks for it.
        longLived(conCandidato_).openFromMenu([this]() -> TCad_candidato& { return candidato(); });
    });
    window_.setHandler(QStringLiteral("menu201"), [this] {
        // Scheduling borrows the long-lived candidate query, creating it if needed, while the
        // scheduling form itself is rebuilt each time.
        TT_agendamento form(ctx_, &window_, &longLived(conCandidato_));
        form.exec();
    });
    modalOnDemand<Tfol_agendamento>(QStringLiteral("AgendamentodeTesteEntrevista1"));
    window_.setHandler(QStringLiteral("menu501"), [this, modeless] { modeless(longLived(folCandidato_)); });
    window_.setHandler(QStringLiteral("menu502"), [this] { longLived(folFicha_).exec(); });
    window_.setHandler(QStringLiteral("menu508"), [this, modeless] { modeless(longLived(folEncaminha_)); });
    modalOnDemand<Tfol_exporta_func>(QStringLiteral("ExportaodeFuncionariosExcel1"));
    modalOnDemand<Tfol_people>(QStringLiteral("E1"));
    window_.setHandler(QStringLiteral("menu506"), [this, modeless] { modeless(longLived(provisao_)); });
    modalOnDemand<Tfol_funcionario>(QStringLiteral("menu503"));
    modalOnDemand<Tfol_adm_dem>(QStringLiteral("menu504"));
    window_.setHandler(QStringLiteral("menu505"), [this] { longLived(vencimentos_).exec(); });
    window_.setHandler(QStringLiteral("menu507"), [this, modeless] { modeless(longLived(freoco_)); });
    window_.setHandler(QStringLiteral("menu103"), [this] { longLived(funcionario_).exec(); });
    // true: these consultations are told they were opened from the menu, so operacao is set to "Z"
    // first.
    modalOnDemand<TT_con_indicador>(QStringLiteral("menu401"), true);
    modalOnDemand<TT_con_funcionarios>(QStringLiteral("menu403"), true);
    window_.setHandler(QStringLiteral("menu404"), [this] {
        ctx_.session.operacao = QStringLiteral("Z");
        longLived(conHist_).exec();
    });
    modalOnDemand<TT_dig_cursos1>(QStringLiteral("CursosRealizadoslayout11"));
    modalOnDemand<TT_dig_cursos2>(QStringLiteral("CursosRealizadoslayout21"));
    modalOnDemand<Tfol_medidas>(QStringLiteral("MedidasdeUniformes1"));
    window_.setHandler(QStringLiteral("HistricodeFuncionriosPerfil1"),
                       [this, modeless] { modeless(longLived(recHistorico_)); });
    window_.setHandler(QStringLiteral("Contedo1"), [this] { help_->contents(); });
    window_.setHandler(QStringLiteral("ComoUsaroHelp1"), [this] { help_->helpOnHelp(); });
    window_.setHandler(QStringLiteral("AtualizaodeVerso1"), [this] {
        VersionUpdater::launch(ctx_.programDir, ctx_.programPath, ctx_.prompter, QStringLiteral("Sistema de RH"));
    });
    window_.setHandler(QStringLiteral("Sobre1"), [this] {
        ctx_.session.operacao = QStringLiteral("Z");
        // The configuration is looked up again from the program's path each time the dialog opens.
        TT_about about(&window_, describeConfig(findConfig(ctx_.programPath)));
        about.exec();
    });
}

TCad_candidato& Features::candidato()
{
    if (!candidato_) {
        // The returned reference is ignored: this call only fills the slot, so the callback below
        // is set once, on the new form.
        longLived(candidato_);
        // The registration form's "Consulta" button uses the long-lived query.
        candidato_->setCandidateQuery([this](TCad_candidato& f) { longLived(conCandidato_).openFor(f); });
    }
    return *candidato_;
}

Features::~Features()
{
    // Removing the filter before help_ is destroyed stops qApp from calling an object already
    // freed.
    if (help_)
        qApp->removeEventFilter(help_.get());
}

}  // namespace rh
