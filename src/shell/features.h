#pragma once
#include "core/app_context.h"

#include <QObject>
#include <memory>

namespace rh {

class HelpSystem;
class TCad_candidato;
class TCad_indicador;
class TMenuPrinc;
class TT_cad_funcionario;
class TT_con_candidato;
class TT_con_hist;
class Trec_historico;
class Tfol_candidato;
class Tfol_encaminha;
class Tfol_ficha;
class Tc_parametros;
class Tfol_provisao;
class Tfol_vencimentos;
class Tfre_freoco;

// Connects the menu items to the forms that carry them out. Long-lived
// forms are created on first use and kept for the whole run; forms on
// demand live for one modal run.
class Features : public QObject {
    Q_OBJECT
public:
    Features(TMenuPrinc& window, AppContext& ctx);
    ~Features() override;
    HelpSystem& help() { return *help_; }

private:
    template <typename Form>
    void modalOnDemand(const QString& item, bool fromMenu = false);
    // Long-lived forms: created on first use, then only shown again.
    template <typename Form>
    Form& longLived(std::unique_ptr<Form>& slot);

    TMenuPrinc& window_;
    AppContext& ctx_;
    std::unique_ptr<HelpSystem> help_;
    std::unique_ptr<Tc_parametros> parametros_;
    std::unique_ptr<TCad_indicador> indicador_;
    std::unique_ptr<TCad_candidato> candidato_;
    std::unique_ptr<TT_cad_funcionario> funcionario_;
    std::unique_ptr<TT_con_candidato> conCandidato_;
    std::unique_ptr<TT_con_hist> conHist_;
    std::unique_ptr<Trec_historico> recHistorico_;
    std::unique_ptr<Tfol_candidato> folCandidato_;
    std::unique_ptr<Tfol_encaminha> folEncaminha_;
    std::unique_ptr<Tfol_ficha> folFicha_;
    std::unique_ptr<Tfol_provisao> provisao_;
    std::unique_ptr<Tfol_vencimentos> vencimentos_;
    std::unique_ptr<Tfre_freoco> freoco_;
    TCad_candidato& candidato();
};

}  // namespace rh
