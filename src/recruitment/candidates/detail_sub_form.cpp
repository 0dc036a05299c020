/*
 * Holds what the candidate detail dialogs share. A derived form hands over its widgets through
 * bindCommon, the caller stores the candidate with prepareCandidate, and each show that the
 * program asks for runs FormShow, which picks inclusion or deletion from the session's operacao.
 * The action button runs IncluirClick, which writes through the derived form's insertRow or
 * deleteRow, reports database errors, and on success clears the fields and emits listChanged.
 */
#include "recruitment/candidates/detail_sub_form.h"

#include "core/database.h"
#include "recruitment/candidates/candidate_detail_store.h"
#include "ui/enter_moves_focus.h"
#include "ui/entry_field.h"
#include "ui/focused_field.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace rh {

DetailSubForm::DetailSubForm(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ctx_(ctx)
{
}

void DetailSubForm::bindCommon(QLineEdit* numero, QLabel* desCan, QGroupBox* det, QPushButton* acao,
                               QPushButton* voltar, QWidget* first)
{
    numero_ = numero;
    desCan_ = desCan;
    det_ = det;
    acao_ = acao;
    first_ = first;
    connect(acao_, &QPushButton::clicked, this, &DetailSubForm::IncluirClick);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    EnterMovesFocus::install(this);
}

void DetailSubForm::prepareCandidate(int numero, const QString& nome)
{
    candidato_ = numero;
    nome_ = nome;
}

void DetailSubForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show, such as restoring from minimised, skips FormShow, so fields already
    // typed are kept.
    if (!e->spontaneous())
        FormShow();
}

void DetailSubForm::FormShow()
{
    clearFields();
    numero_->setText(QString::number(candidato_));
    desCan_->setText(nome_);
    // Only exactly "E" deletes; any other operacao, an empty one included, opens the form for
    // inclusion.
    deleting_ = ctx_.session.operacao.str() == u"E";
    if (deleting_) {
        showRow();
        acao_->setText(QStringLiteral("&Excluir"));
        det_->setEnabled(false);
        // Focus is set on the next event-loop turn, after the dialog has finished showing, so the
        // show does not take it back.
        QTimer::singleShot(0, acao_, [this] { acao_->setFocus(); });
    } else {
        acao_->setText(QStringLiteral("&Incluir"));
        det_->setEnabled(true);
        QTimer::singleShot(0, first_, [this] { first_->setFocus(); });
    }
}

void DetailSubForm::IncluirClick()
{
    // A field the shortcut left without leaving it runs its rules first.
    if (!runFocusedFieldExit(this))
        return;
    CandidateDetailStore store(ctx_.db);
    try {
        if (deleting_) {
            deleteRow(store, candidato_);
        } else if (!insertRow(store, candidato_)) {
            return;
        }
    } catch (const DbError& e) {
        ctx_.prompter.error((deleting_ ? QStringLiteral("Não foi possível excluir: %1")
                                       : QStringLiteral("Não foi possível incluir: %1")).arg(e.text()));
        return;
    }
    // Clearing comes before listChanged, so the registration form lists again only after a write
    // that succeeded.
    clearFields();
    Q_EMIT listChanged();
    if (deleting_) {
        accept();
    } else {
        first_->setFocus();
    }
}

}  // namespace rh
