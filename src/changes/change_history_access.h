#pragma once
#include "changes/change_rights.h"

#include <QObject>
#include <functional>
#include <optional>

class QPushButton;
class QWidget;

namespace rh {

struct AppContext;

// The way from a registration form to the history of the record it shows:
// a button "Al&terações" (Alt+T), put before `besides` in that button's
// row, and the key F9 anywhere on the form. Both open TT_con_alteracoes
// for the record `current` names; with no record on the form the clerk is
// told so. The form keeps its .ui as it is.
class ChangeHistoryAccess : public QObject {
    Q_OBJECT

public:
    using CurrentRecord = std::function<std::optional<ChangeRecord>()>;

    static ChangeHistoryAccess* install(QWidget* form, QWidget* besides, AppContext& ctx, CurrentRecord current);

    QPushButton* button() const { return button_; }
    // Opens the history of the current record (the button's and F9's work).
    void open();

    static QString noRecordMessage() { return QStringLiteral("Nenhum registro na tela para mostrar as alterações."); }

private:
    ChangeHistoryAccess(QWidget* form, AppContext& ctx, CurrentRecord current);

    QWidget* form_;
    AppContext& ctx_;
    CurrentRecord current_;
    QPushButton* button_ = nullptr;
};

}  // namespace rh
