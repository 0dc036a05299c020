#pragma once
#include <QList>
#include <QObject>

class QLineEdit;
class QRadioButton;
class QWidget;

namespace rh::reports {

// The " Ordem " and " Filtro " groups of the employee listings: a set of
// order buttons, each with the filter fields it uses. Choosing an order
// clears every filter field and disables it (grey), then enables (white)
// the fields of that order. The fields' own completion (zeros on the
// left or right) is set on them in the form (Tag, MaxLength).
class OrderFilterGroup : public QObject {
    Q_OBJECT
public:
    explicit OrderFilterGroup(QObject* parent = nullptr);

    // The next order (index 0, 1, …) with its button and fields.
    void addOrder(QRadioButton* button, const QList<QLineEdit*>& fields);
    // Index of the checked order (0 when none is).
    int current() const;
    // Checks the order's button and applies its fields.
    void select(int index);
    // The order's rule on the fields, for the checked order.
    void apply();
    QList<QLineEdit*> allFields() const { return all_; }

Q_SIGNALS:
    void orderChanged(int index);

private:
    void toggled(bool on);
    struct Entry {
        QRadioButton* button;
        QList<QLineEdit*> fields;
    };
    QList<Entry> orders_;
    QList<QLineEdit*> all_;
};

}  // namespace rh::reports
