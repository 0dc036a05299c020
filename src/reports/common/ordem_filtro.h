#pragma once
#include "reports/common/employee_order.h"

#include <QWidget>
#include <memory>

namespace Ui {
class OrdemFiltro;
}

namespace rh {
class Prompter;
}

namespace rh::reports {

class OrderFilterGroup;

// The " Ordem " and " Filtro " groups of the due-date and the admissions
// and dismissals forms: the orders "Registro", "C/Custo e Registro",
// "Nome", "C/Custo e Nome" and a fifth, date order (`o3`, `o1`, `o4`,
// `o2`, `o5`), and the range fields `f1` … `f8`. In Designer, promote a
// QWidget to rh::reports::OrdemFiltro (header reports/common/ordem_filtro.h).
class OrdemFiltro : public QWidget {
    Q_OBJECT
public:
    explicit OrdemFiltro(QWidget* parent = nullptr);
    ~OrdemFiltro() override;

    // The fifth order: hidden, or shown with its caption.
    void setDateOrder(bool shown, const QString& caption = {});
    // The cost-centre fields f3, f5 fill with zeros on the right (default)
    // or on the left.
    void setCostCentreZerosLeft(bool left);

    EmployeeOrder order() const;
    void setOrder(EmployeeOrder order);
    // The filled fields of the order.
    EmployeeRange range() const;
    // False, with the message ("Registro final menor que o inicial" …) and
    // the focus on the final field, when a range of the order is reversed.
    bool checkRanges(Prompter& prompter);
    // Clears the fields and applies the current order's rule.
    void reset();
    // Sets the text of f1 … f8 (rh-cli and tests); the fields of other
    // orders stay empty.
    void setFields(const QStringList& f);

private:
    std::unique_ptr<Ui::OrdemFiltro> ui;
    OrderFilterGroup* group_;
};

}  // namespace rh::reports
