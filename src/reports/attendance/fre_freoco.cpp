/*
 * Drives the attendance-by-occurrence dialog. It takes two dates, up to five occurrence codes
 * checked against FreocoStore, an include or except switch, and an employee order with its range.
 * regraDatas enables Visualizar and Imprimir only when both dates are filled, the period is within
 * the limit and at least one code is given; ocoExit and bClick both end in it. imprime checks the
 * dates and ranges again and hands FreocoOptions to FormOutput for the listing or Tqr_freoco.
 * FormActivate does not clear the fields, so they keep their values.
 */
#include "reports/attendance/fre_freoco.h"

#include "core/database.h"
#include "core/range_check.h"
#include "report/form_output.h"
#include "reports/attendance/con_ocorr.h"
#include "reports/attendance/freoco_listing.h"
#include "reports/attendance/freoco_store.h"
#include "reports/attendance/qr_freoco.h"
#include "reports/common/listing_output.h"
#include "reports/common/order_filter_group.h"
#include "ui/company_switch.h"
#include "ui/enter_moves_focus.h"
#include "ui_fre_freoco.h"

#include <QApplication>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

namespace rh {

Tfre_freoco::Tfre_freoco(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::Tfre_freoco>())
{
    ui->setupUi(this);
    // The base QLineEdit limit is set directly, capping each name bound at 40 characters.
    ui->n1->QLineEdit::setMaxLength(40);
    ui->n2->QLineEdit::setMaxLength(40);
    ordem_ = new reports::OrderFilterGroup(this);
    // In the order of EmployeeOrder: registration, cost centre and
    // registration, cost centre and name, name.
    ordem_->addOrder(ui->o3, {ui->r1, ui->r2});
    // The two cost-centre orders share the fields c1 and c2.
    ordem_->addOrder(ui->o1, {ui->c1, ui->c2});
    ordem_->addOrder(ui->o2, {ui->c1, ui->c2});
    ordem_->addOrder(ui->o4, {ui->n1, ui->n2});
    if (ctx_.companies)
        empresas_ = new CompanySwitch(ui->todas_as_empresas, *ctx_.companies, ctx_.session, this);
    // The default lookup opens TT_con_ocorr modally, and setLookup can replace it; an empty string
    // means nothing was chosen.
    lookup_ = [this] {
        TT_con_ocorr dialog(ctx_, this);
        dialog.exec();
        return dialog.escolhido().value_or(QString());
    };
    connect(ui->datai, &TDataEdit::exited, this, &Tfre_freoco::dataExit);
    connect(ui->dataf, &TDataEdit::exited, this, &Tfre_freoco::dataExit);
    const QList<QToolButton*> buttons{ui->b1, ui->b2, ui->b3, ui->b4, ui->b5};
    // Index i ties a code field to its button, its F2 shortcut and its description panel, so oco,
    // buttons and panels must keep the same order.
    for (int i = 0; i < 5; ++i) {
        connect(oco(i), &TTextEdit::exited, this, [this, i] { ocoExit(i); });
        connect(buttons.at(i), &QToolButton::clicked, this, [this, i] { bClick(i); });
        // F2 in a code field opens its lookup from the keyboard.
        auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), oco(i), nullptr, nullptr, Qt::WidgetShortcut);
        connect(f2, &QShortcut::activated, this, [this, i] { bClick(i); });
    }
    connect(ui->Visualizar, &QPushButton::clicked, this, &Tfre_freoco::VisualizarClick);
    connect(ui->Imprimir, &QPushButton::clicked, this, &Tfre_freoco::ImprimirClick);
    connect(ui->Cancelar, &QPushButton::clicked, this, &QDialog::close);
    EnterMovesFocus::install(this);
}

Tfre_freoco::~Tfre_freoco() = default;

// field must lie in 0 to 4.
TTextEdit* Tfre_freoco::oco(int field) const
{
    const QList<TTextEdit*> fields{ui->oco1, ui->oco2, ui->oco3, ui->oco4, ui->oco5};
    return fields.at(field);
}

void Tfre_freoco::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormActivate();
}

void Tfre_freoco::FormActivate()
{
    if (empresas_)
        empresas_->refresh();
    ordem_->apply();
    ui->opcoes->mostrarPagina(0);
    QTimer::singleShot(0, ui->datai, [this] {
        ui->datai->setFocus();
        ui->datai->selectAll();
    });
}

void Tfre_freoco::dataExit()
{
    regraDatas(false);
}

void Tfre_freoco::regraDatas(bool fromCode)
{
    // The buttons are disabled first, so every early return leaves them off.
    ui->Visualizar->setEnabled(false);
    ui->Imprimir->setEnabled(false);
    // Only a date change rewrites the title; a code change (fromCode) keeps whatever title is
    // there.
    if (!fromCode)
        ui->titulo->clear();
    if (ui->datai->isEmptyDate() || ui->dataf->isEmptyDate())
        return;
    const QDate inicio = ui->datai->date();
    const QDate fim = ui->dataf->date();
    // Too long a period clears the end date and puts focus back on the start date after the
    // warning.
    if (reports::Freoco::periodTooLong(inicio, fim)) {
        ctx_.prompter.warning(reports::Freoco::periodMessage());
        ui->dataf->clear();
        QTimer::singleShot(0, ui->datai, [this] { ui->datai->setFocus(); });
        return;
    }
    if (!fromCode)
        ui->titulo->setText(reports::Freoco::defaultTitle(inicio, fim));
    // Blank code fields do not count as a code.
    bool anyCode = false;
    for (int i = 0; i < 5; ++i)
        anyCode = anyCode || !oco(i)->text().trimmed().isEmpty();
    ui->Visualizar->setEnabled(anyCode);
    ui->Imprimir->setEnabled(anyCode);
}

void Tfre_freoco::ocoExit(int field)
{
    QLabel* panels[] = {ui->des_oco1, ui->des_oco2, ui->des_oco3, ui->des_oco4, ui->des_oco5};
    panels[field]->clear();
    TTextEdit* f = oco(field);
    const QString code = f->text().trimmed();
    // An empty code just leaves the panel cleared; a read error keeps the field as typed and
    // returns before regraDatas.
    if (!code.isEmpty()) {
        std::optional<QString> description;
        try {
            description = reports::FreocoStore(ctx_.db).description(code);
        } catch (const DbError&) {
            ctx_.prompter.error(reports::readFailedMessage());
            return;
        }
        // An unknown code is cleared, and focus goes back to its field once the warning has
        // closed.
        if (!description) {
            ctx_.prompter.warning(reports::Freoco::notFoundMessage());
            f->clear();
            QTimer::singleShot(0, f, [f] { f->setFocus(); });
        } else {
            panels[field]->setText(*description);
        }
    }
    regraDatas(true);
}

void Tfre_freoco::bClick(int field)
{
    // TT_con_ocorr hands back a code only while operacao is "B", so it is set before every lookup.
    ctx_.session.operacao = QStringLiteral("B");
    const QString code = lookup_();
    // A cancelled lookup leaves the field as it was.
    if (code.isEmpty())
        return;
    oco(field)->setText(code);
    // Runs the same check as leaving the field, filling the description and re-evaluating the
    // buttons.
    ocoExit(field);
}

reports::FreocoOptions Tfre_freoco::options() const
{
    reports::FreocoOptions o;
    o.inicio = ui->datai->date();
    o.fim = ui->dataf->date();
    // codigos always gets five entries, blanks included, so index i matches field i in
    // Freoco::count.
    o.codigos.clear();
    for (int i = 0; i < 5; ++i)
        o.codigos << oco(i)->text().trimmed();
    o.exceto = ui->exceto->isChecked();
    // The group's index is cast straight to EmployeeOrder, so the addOrder calls must follow that
    // enum's order.
    o.order = static_cast<reports::EmployeeOrder>(ordem_->current());
    // Bounds in fields the chosen order has disabled are sent empty.
    auto text = [](const QLineEdit* e) { return e->isEnabled() ? e->text().trimmed() : QString(); };
    o.range.ccFrom = text(ui->c1);
    o.range.ccTo = text(ui->c2);
    o.range.codFrom = text(ui->r1);
    o.range.codTo = text(ui->r2);
    o.range.nameFrom = text(ui->n1);
    o.range.nameTo = text(ui->n2);
    o.titulo = ui->titulo->text();
    o.condensada = ui->opcoes->condensada();
    return o;
}

void Tfre_freoco::VisualizarClick()
{
    imprime(true);
}

void Tfre_freoco::ImprimirClick()
{
    imprime(false);
}

void Tfre_freoco::imprime(bool visualizar)
{
    // A shortcut can print without leaving the field being typed, so that field's leaving rules
    // run first.
    if (auto* field = qobject_cast<EntryField*>(QApplication::focusWidget()); field && !field->exitField())
        return;
    const reports::FreocoOptions o = options();
    // Invalid dates or too long a period end the run silently; regraDatas already warned on
    // leaving the date.
    if (!o.inicio.isValid() || !o.fim.isValid() || reports::Freoco::periodTooLong(o.inicio, o.fim))
        return;
    if (isReversed(o.inicio, o.fim)) {
        ctx_.prompter.warning(reversedRangeMessage(RangeKind::Date));
        ui->dataf->setFocus();
        return;
    }
    // Only the first reversed range found is reported, and focus goes to its upper field.
    if (const auto reversed = reports::reversedRange(o.range)) {
        ctx_.prompter.warning(reversedRangeMessage(*reversed));
        (*reversed == RangeKind::CostCentre ? ui->c2 : *reversed == RangeKind::Registration ? ui->r2 : ui->n2)->setFocus();
        return;
    }
    const QString path = reports::FreocoListing::fileName(ctx_.session);
    report::FormOutput(ctx_, *ui->opcoes, this)
        .run(visualizar, {path,
                          [&](const report::FormOutput::Pages& pages, QString* error) {
                              // The listing gets the whole clock rather than today's date, as its
                              // header prints a time too.
                              return reports::FreocoListing::write(ctx_.db, ctx_.session, ctx_.clock, o, path, pages,
                                                                   error);
                          },
                          [&] {
                              auto qr = std::make_unique<Tqr_freoco>(ctx_.session, ctx_.clock.today(), o);
                              qr->select(ctx_.db);
                              return qr;
                          },
                          reports::readFailedMessage()});
}

}  // namespace rh
