#pragma once
#include "core/app_context.h"
#include "employees/history/history_records.h"
#include "employees/history/record_cursor.h"

#include <QDialog>
#include <QList>
#include <array>
#include <memory>

class QLineEdit;

namespace Ui { class TT_con_hist; }

namespace rh {

class CompanySwitch;

// "Histórico do Funcionário": what the other systems recorded about one
// employee (accidents, damages, promotions, occurrences, traffic fines,
// service requests, attendance accumulators, double shifts and days off),
// with the roster line and the photo. Read only. Long-lived: shown modally
// from the menu and cleared when it closes.
class TT_con_hist : public QDialog {
    Q_OBJECT
public:
    enum Pagina { Acidentes, Avarias, Promocoes, Ocorrencias, Multas, Solicitacoes, Frequencia, DobraFolga };
    enum Movimento { Primeiro, Anterior, Proximo, Ultimo };
    static constexpr int kRecordPages = 6;

    explicit TT_con_hist(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_con_hist() override;

    void funExit();
    void busca_funClick();
    void LimparClick();
    // Runs the lookup of the code now in `fun`.
    void consulta();
    void navega(Pagina pagina, Movimento movimento);
    const RecordCursor& cursor(Pagina pagina) const { return cursors_.at(pagina); }

    static QString textoFoto() { return QStringLiteral("Espaço reservado\npara foto do funcionário"); }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void ativa();
    void limpa();
    void etapa(const QString& texto);
    void abre(const QString& company, const QString& code);
    void mostra(Pagina pagina);
    void mostraAcidente(int i);
    void mostraAvaria(int i);
    void mostraPromocao(int i);
    void mostraOcorrencia(int i);
    void mostraMulta(int i);
    void mostraSolicitacao(int i);
    void preencheGrades(const QList<AttendancePeriod>& frequencia, const QList<DoubleShift>& dobras);
    void tituloAcumuladores();
    void mostraFotoVazia();
    QLineEdit* campo(const QString& name) const;

    AppContext& ctx_;
    std::unique_ptr<Ui::TT_con_hist> ui;
    CompanySwitch* empresas_ = nullptr;
    std::array<RecordCursor, kRecordPages> cursors_;
    QList<Accident> acidentes_;
    QList<Damage> avarias_;
    QList<Promotion> promocoes_;
    QList<Occurrence> ocorrencias_;
    QList<Fine> multas_;
    QList<ServiceRequest> solicitacoes_;
};

}  // namespace rh
