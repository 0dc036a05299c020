/*
 * Wraps the generated order and filter form. The constructor registers each order button with an
 * OrderFilterGroup, together with the line edits that its range-field row enables. From then on,
 * the group clears and enables the fields whenever the order changes. range and checkRanges read
 * only the enabled fields, so text left in a disabled field never reaches the selection.
 */
#include "reports/common/ordem_filtro.h"

#include "core/prompter.h"
#include "reports/common/order_filter_group.h"
#include "ui_ordem_filtro.h"

namespace rh::reports {

OrdemFiltro::OrdemFiltro(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::OrdemFiltro>()), group_(new OrderFilterGroup(this))
{
    ui->setupUi(this);
    // Names are typed as they are; the other fields take digits only.
    ui->f7->QLineEdit::setMaxLength(40);
    ui->f8->QLineEdit::setMaxLength(40);
    // The radio buttons in the order of EmployeeOrder; each enables the
    // fields of its row of the range-field table.
    const QList<QLineEdit*> fields{ui->f1, ui->f2, ui->f3, ui->f4, ui->f5, ui->f6, ui->f7, ui->f8};
    // Button index i stands for EmployeeOrder(i): o3 Registro, o1 CcRegistro, o2 CcNome, o4 Nome,
    // o5 Data. The casts in order() and setOrder depend on this order.
    QRadioButton* orders[] = {ui->o3, ui->o1, ui->o2, ui->o4, ui->o5};
    for (int i = 0; i < 5; ++i) {
        QList<QLineEdit*> enabled;
        for (const RangeField& f : rangeFieldsOf(rangeOrderOf(EmployeeOrder(i))))
            enabled << fields.at(f.number - 1);
        group_->addOrder(orders[i], enabled);
    }
    // Applies the rule of the checked order at start; with no button checked, current() gives 0,
    // Registro.
    group_->apply();
}

OrdemFiltro::~OrdemFiltro() = default;

void OrdemFiltro::setDateOrder(bool shown, const QString& caption)
{
    ui->o5->setVisible(shown);
    if (!caption.isEmpty())
        ui->o5->setText(caption);
    // Hiding the date order while it is checked switches to Registro, so no hidden order stays
    // chosen.
    if (!shown && ui->o5->isChecked())
        setOrder(EmployeeOrder::Registro);
}

void OrdemFiltro::setCostCentreZerosLeft(bool left)
{
    ui->f3->setTag(left ? 0 : -1);
    ui->f5->setTag(left ? 0 : -1);
}

EmployeeOrder OrdemFiltro::order() const
{
    // This cast holds only because the group's indexes were added in EmployeeOrder order.
    return static_cast<EmployeeOrder>(group_->current());
}

void OrdemFiltro::setOrder(EmployeeOrder order)
{
    group_->select(static_cast<int>(order));
}

EmployeeRange OrdemFiltro::range() const
{
    QStringList f;
    for (QLineEdit* e : {ui->f1, ui->f2, ui->f3, ui->f4, ui->f5, ui->f6, ui->f7, ui->f8})
        f << (e->isEnabled() ? e->text().trimmed() : QString());
    return rangeFromFields(order(), f);
}

bool OrdemFiltro::checkRanges(Prompter& prompter)
{
    const QList<QLineEdit*> fields{ui->f1, ui->f2, ui->f3, ui->f4, ui->f5, ui->f6, ui->f7, ui->f8};
    QStringList f;
    for (QLineEdit* e : fields)
        f << (e->isEnabled() ? e->text() : QString());
    const auto reversed = reversedField(rangeOrderOf(order()), f);
    if (!reversed)
        return true;
    prompter.warning(reversedRangeMessage(reversed->kind));
    // reversed->field is 1-based.
    fields.at(reversed->field - 1)->setFocus();
    return false;
}

void OrdemFiltro::reset()
{
    // apply clears every field and then enables only those of the checked order.
    group_->apply();
}

void OrdemFiltro::setFields(const QStringList& f)
{
    const QList<QLineEdit*> fields{ui->f1, ui->f2, ui->f3, ui->f4, ui->f5, ui->f6, ui->f7, ui->f8};
    // Disabled fields are skipped, so setOrder must come first to enable the fields the text is
    // meant for.
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i)->isEnabled())
            fields.at(i)->setText(f.value(i));
}

}  // namespace rh::reports
