#include "shell/features.h"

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
void Features::modalOnDemand(const QString& item)
{
    window_.setHandler(item, [this] {
        Form form(ctx_, &window_);
        form.exec();
    });
}

Features::Features(TMenuPrinc& window, AppContext& ctx)
    : window_(window), ctx_(ctx), help_(std::make_unique<HelpSystem>())
{
    qApp->installEventFilter(help_.get());
    modalOnDemand<TT_troca_senha>(QStringLiteral("rocadeSenha1"));
    modalOnDemand<Tcheck_tables>(QStringLiteral("VerificaodeTabelasendices1"));
    window_.setHandler(QStringLiteral("menu104"), [this] {
        if (!parametros_)
            parametros_ = std::make_unique<Tc_parametros>(ctx_, &window_);
        parametros_->exec();
    });
    window_.setHandler(QStringLiteral("Contedo1"), [this] { help_->contents(); });
    window_.setHandler(QStringLiteral("ComoUsaroHelp1"), [this] { help_->helpOnHelp(); });
    window_.setHandler(QStringLiteral("AtualizaodeVerso1"), [this] {
        VersionUpdater::launch(ctx_.programDir, ctx_.programPath, ctx_.prompter, QStringLiteral("Sistema de RH"));
    });
    window_.setHandler(QStringLiteral("Sobre1"), [this] {
        ctx_.session.operacao = QStringLiteral("Z");
        TT_about about(&window_);
        about.exec();
    });
}

Features::~Features()
{
    if (help_)
        qApp->removeEventFilter(help_.get());
}

}  // namespace rh
