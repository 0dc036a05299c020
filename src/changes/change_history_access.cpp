/*
 * Adds a history button and an F9 shortcut to a registration form, both connected to open().
 * install() creates the object as a child of the form, so the form owns it. It places the button
 * in the box layout that holds `besides` and fits it into the tab order. open() asks the
 * current-record callback for a record and shows the history dialog modally. A missing record or a
 * DbError becomes a warning.
 */
#include "changes/change_history_access.h"

#include "changes/con_alteracoes.h"
#include "core/app_context.h"
#include "core/database.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShortcut>

namespace rh {

namespace {

// The row of buttons that holds `w`, and where.
QBoxLayout* layoutHolding(QWidget* form, QWidget* w, int* index)
{
    // Searches every box layout under the form, and the first one containing `w` wins. Returning
    // nullptr leaves the button parented but outside any layout.
    for (QBoxLayout* box : form->findChildren<QBoxLayout*>()) {
        const int i = box->indexOf(w);
        if (i >= 0) {
            *index = i;
            return box;
        }
    }
    return nullptr;
}

}  // namespace

ChangeHistoryAccess::ChangeHistoryAccess(QWidget* form, AppContext& ctx, CurrentRecord current)
    : QObject(form), form_(form), ctx_(ctx), current_(std::move(current))
{
}

ChangeHistoryAccess* ChangeHistoryAccess::install(QWidget* form, QWidget* besides, AppContext& ctx,
                                                  CurrentRecord current)
{
    auto* access = new ChangeHistoryAccess(form, ctx, std::move(current));
    auto* parent = besides ? besides->parentWidget() : form;
    access->button_ = new QPushButton(QStringLiteral("Al&terações"), parent);
    access->button_->setObjectName(QStringLiteral("alteracoes"));
    access->button_->setAutoDefault(false);
    access->button_->setToolTip(QStringLiteral("Histórico de alterações do registro (F9)"));
    int index = 0;
    // Inserting at the index of `besides` puts the button just before it and moves `besides` one
    // place right.
    if (QBoxLayout* box = besides ? layoutHolding(form, besides, &index) : nullptr)
        box->insertWidget(index, access->button_);
    // In the tab order too it comes right before `besides`.
    if (besides)
        if (QWidget* before = besides->previousInFocusChain(); before && before != access->button_)
            QWidget::setTabOrder(before, access->button_);
    connect(access->button_, &QPushButton::clicked, access, &ChangeHistoryAccess::open);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F9), form);
    // F9 works only while focus is on the form or one of its children.
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, access, &ChangeHistoryAccess::open);
    return access;
}

void ChangeHistoryAccess::open()
{
    // A callback that was never set is treated like a form with no record.
    const std::optional<ChangeRecord> record = current_ ? current_() : std::nullopt;
    if (!record) {
        ctx_.prompter.warning(noRecordMessage());
        return;
    }
    try {
        TT_con_alteracoes dialog(ctx_, *record, form_);
        dialog.exec();
    } catch (const DbError& e) {
        ctx_.prompter.warning(e.text());
    }
}

}  // namespace rh
