#pragma once
#include "core/app_context.h"
#include "employees/courses/course_store.h"

#include <QDialog>
#include <memory>

namespace Ui { class TT_dig_cursos2; }

namespace rh {

// "Cadastro de Cursos Realizados", layout 2: one course session (course and
// dates) with its participants. Created for each use from the menu, modal.
class TT_dig_cursos2 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLinhasIniciais = 60;
    enum Coluna { ColEmp = 0, ColRegistro = 1, ColNome = 2 };

    explicit TT_dig_cursos2(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_dig_cursos2() override;

    void consultaTurma();
    void funExit();
    void alunosDblClick(int row);
    void novo_cursoClick();
    void IncluirClick();
    void ExcluirClick();
    void LimparClick();

    // The participants listed, in grid order: (company, registration).
    QList<std::pair<QString, QString>> participantes() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ativa();
    void poeNaGrade(const QString& emp, const QString& registro, const QString& nome, bool porRegistro);
    void esvaziaGrade();
    QString celula(int row, int column) const;
    bool datasPreenchidas() const;

    AppContext& ctx_;
    std::unique_ptr<Ui::TT_dig_cursos2> ui;
};

}  // namespace rh
