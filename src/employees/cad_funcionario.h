#pragma once
#include "core/app_context.h"
#include "employees/employee.h"
#include "employees/profile.h"
#include "employees/profile_revision.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class QTableWidget;
class QWidget;

namespace Ui { class TT_cad_funcionario; }

namespace rh {

class AnamnesisFields;
class CompanySwitch;
class TDataEdit;

// "Cadastro de Funcionário (Perfil)": the health and work profile of a
// payroll employee (identification extras and uniform, dated clinical data,
// anamnesis and follow-up texts). Long-lived: one instance for the whole
// run, shown modally from the menu and cleared when it closes.
class TT_cad_funcionario : public QDialog {
    Q_OBJECT
public:
    enum Pagina { Identificacao = 0, DadosClinicos = 1, Anamnese = 2, Acompanhamento = 3 };
    // Background of an input that only shows data.
    static QColor cor_consulta() { return {255, 255, 215}; }
    // Category colours by FP_F21 (0 is the button face).
    static QColor corCategoria(int categoria);

    explicit TT_cad_funcionario(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_cad_funcionario() override;

    void funExit();
    void busca_funClick();
    void paginasChange();
    void gradeClick(Pagina pagina, int row);
    void NovoClick();
    void AlterarClick();
    void GravarClick();
    void ExcluirClick();
    void medida_corClick();
    void coresClick(int categoria);

    void carrega_funcionario();
    void carrega_paginas();
    void prepara_pagina(const QColor& cor, bool limpa);

    Pagina pagina() const;
    int categoria() const { return categoria_; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void ativa();
    void preparaPagina(Pagina pagina, const QColor& cor, bool limpa);
    void limpa();
    void regraDaPagina();
    void mostraCategoria(int categoria);
    void abreGrades(const QString& company, const QString& code);
    void fechaGrades();
    QTableWidget* gradeDa(Pagina pagina) const;
    TDataEdit* dataDa(Pagina pagina) const;
    int linhaAtual(Pagina pagina) const;
    // The date of a collection date field; a message and nothing when the
    // text is not a date.
    std::optional<QDate> dataDoCampo(TDataEdit* campo);
    bool grava(Pagina pagina);
    // Runs `write` in one transaction when the part of the profile it
    // writes is still as this form read it; otherwise asks the clerk
    // whether to overwrite, reload or go back. True when written.
    // `exclusao`: `write` deletes, and the question is the deletion's.
    bool gravaSeNaoMudou(Pagina pagina, const QDate& data, const std::function<void(ProfileStore&)>& write,
                         bool exclusao = false);
    void posicionaNaData(Pagina pagina, const QDate& data);
    bool exclui(Pagina pagina);
    void bloqueia(bool bloqueado);
    QColor corJanela() const;

    AppContext& ctx_;
    std::unique_ptr<Ui::TT_cad_funcionario> ui;
    std::unique_ptr<AnamnesisFields> anamnese_;
    CompanySwitch* empresas_ = nullptr;
    std::optional<Employee> mostrado_;
    QList<ClinicalRow> clinicos_;
    QList<AnamnesisRow> anamneses_;
    QList<QDate> acompanhamentos_;
    // The shown employee's profile as read, to find other clerks' saves.
    ProfileAsRead lido_;
    bool gradesAbertas_ = false;
    int categoria_ = 0;
};

}  // namespace rh
