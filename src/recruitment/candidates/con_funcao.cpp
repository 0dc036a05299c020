#include "recruitment/candidates/con_funcao.h"

#include "recruitment/candidates/candidate.h"
#include "ui_con_funcao.h"

namespace rh {

TT_con_funcao::TT_con_funcao(AppContext& ctx, QWidget* parent)
    : LetterTabLookup(ctx.prompter, parent), ctx_(ctx), ui(std::make_unique<Ui::TT_con_funcao>())
{
    ui->setupUi(this);
    setUpLookup(ui->abas, ui->grade, ui->Ok, ui->Retorna, {QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO")});
    ui->grade->setColumnWidth(0, 80);
}

TT_con_funcao::~TT_con_funcao() = default;

QList<QStringList> TT_con_funcao::loadFrom(const QString& letter)
{
    rows_ = JobTitleStore(ctx_.db).listFrom(QString::fromLatin1(kCandidateCompany), letter);
    QList<QStringList> cells;
    for (const JobTitle& t : rows_)
        cells << QStringList{t.codigo, t.descricao};
    return cells;
}

}  // namespace rh
