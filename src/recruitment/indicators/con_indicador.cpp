/*
 * Serves as the indicator lookup built on LetterTabLookup. setUpLookup wires tabs, grid and
 * buttons, and loadFrom supplies the cells for a letter while keeping rows_ in grid order, so
 * take(row) picks the matching indicator.
 */
#include "recruitment/indicators/con_indicador.h"

#include "ui_con_indicador.h"

namespace rh {

TT_con_indicador::TT_con_indicador(AppContext& ctx, QWidget* parent)
    : LetterTabLookup(ctx.prompter, parent), ctx_(ctx), ui(std::make_unique<Ui::TT_con_indicador>())
{
    ui->setupUi(this);
    setUpLookup(ui->abas, ui->grade, ui->Ok, ui->Retorna,
                {QStringLiteral("NOME"), QStringLiteral("FUNÇÃO"), QStringLiteral("PART")});
    ui->grade->setColumnWidth(0, 300);
    ui->grade->setColumnWidth(1, 140);
}

TT_con_indicador::~TT_con_indicador() = default;

QList<QStringList> TT_con_indicador::loadFrom(const QString& letter)
{
    rows_ = IndicatorStore(ctx_.db).listFrom(letter);
    QList<QStringList> cells;
    for (const Indicator& i : rows_)
        cells << QStringList{i.nom, i.fun, i.par};
    return cells;
}

}  // namespace rh
