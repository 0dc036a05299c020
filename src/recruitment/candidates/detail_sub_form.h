#pragma once
#include "core/app_context.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rh {

class CandidateDetailStore;

// What the four candidate detail forms share. The registration form sets
// `operacao` ("I" include, "E" delete the row shown) and calls prepare();
// opening empties the fields, shows the candidate and, to delete, the row
// read-only. The action button writes in its own transaction, empties the
// fields and emits listChanged() so the registration form lists again; an
// inclusion keeps the form open for the next row, a deletion closes it.
class DetailSubForm : public QDialog {
    Q_OBJECT
public:
    // True while the form deletes ("E") rather than includes.
    bool deleting() const { return deleting_; }

    void FormShow();
    void IncluirClick();

Q_SIGNALS:
    void listChanged();

protected:
    DetailSubForm(AppContext& ctx, QWidget* parent);

    // Each form hands over its common widgets once, after setupUi.
    void bindCommon(QLineEdit* numero, QLabel* desCan, QGroupBox* det, QPushButton* acao, QPushButton* voltar,
                    QWidget* first);
    void prepareCandidate(int numero, const QString& nome);

    virtual void clearFields() = 0;
    virtual void showRow() = 0;
    // Writes the row; false (nothing written) when the form refuses it.
    virtual bool insertRow(CandidateDetailStore& store, int numero) = 0;
    virtual void deleteRow(CandidateDetailStore& store, int numero) = 0;

    void showEvent(QShowEvent* e) override;

    AppContext& ctx_;

private:
    QLineEdit* numero_ = nullptr;
    QLabel* desCan_ = nullptr;
    QGroupBox* det_ = nullptr;
    QPushButton* acao_ = nullptr;
    QWidget* first_ = nullptr;
    int candidato_ = 0;
    QString nome_;
    bool deleting_ = false;
};

}  // namespace rh
