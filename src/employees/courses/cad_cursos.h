#pragma once
#include "core/app_context.h"
#include "employees/courses/course_store.h"

#include <QDialog>
#include <QList>
#include <memory>
#include <optional>

namespace Ui { class TT_cad_cursos; }

namespace rh {

// "Cadastro de Cursos": the course catalogue with its sortable grid.
// Opened from the two course layouts ("Incluir Novo Curso").
class TT_cad_cursos : public QDialog {
    Q_OBJECT
public:
    explicit TT_cad_cursos(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_cad_cursos() override;

    void codExit();
    void IncluirClick();
    void AlterarClick();
    void ExcluirClick();
    void LimparClick();
    // Re-reads the grid ordered by a column (0 code … 3 workload).
    void gradeTitleClick(int column);
    void gradeDblClick(int row);
    int ordem() const { return ordem_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void carregaGrade(int column);
    bool confere();
    Course doFormulario() const;

    AppContext& ctx_;
    std::unique_ptr<Ui::TT_cad_cursos> ui;
    QList<Course> cursos_;
    // The course shown, as read: "&Alterar" writes only over it, or asks.
    std::optional<Course> lido_;
    int ordem_ = 0;
};

}  // namespace rh
