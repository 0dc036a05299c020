#pragma once
#include "core/app_context.h"
#include "employees/courses/course_store.h"

#include <QDialog>
#include <QList>
#include <memory>
#include <optional>

namespace Ui { class TT_dig_cursos1; }

namespace rh {

class CompanySwitch;

// "Cadastro de Cursos Realizados", layout 1: one employee and his numbered
// courses. Created for each use from the menu, modal.
class TT_dig_cursos1 : public QDialog {
    Q_OBJECT
public:
    enum Pagina { PaginaCurso = 0, PaginaHistorico = 1 };

    explicit TT_dig_cursos1(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_dig_cursos1() override;

    void funExit();
    void seqExit();
    void gradeDblClick(int row);
    void novo_cursoClick();
    void IncluirClick();
    void AlterarClick();
    void ExcluirClick();
    void LimparClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void ativa();
    // Leaving `fun` or `seq`: the employee, his courses and, from `seq`,
    // the proposal of a new sequence or the course of that sequence.
    void confereFuncionario(bool deSeq);
    void fechaGrade();
    void mostra(const CourseTaken& t);
    // The three checks shared by inclusion and change.
    bool confereDatasECarga();
    CourseTaken doFormulario() const;
    void habilita(bool incluir, bool excluirAlterar);

    AppContext& ctx_;
    std::unique_ptr<Ui::TT_dig_cursos1> ui;
    CompanySwitch* empresas_ = nullptr;
    QList<CourseTaken> historico_;
    // The course shown, as read: "&Alterar" writes only over it, or asks.
    std::optional<CourseTaken> lido_;
};

}  // namespace rh
