/*
 * Dialog showing an employee's history. The code typed in `fun` (or picked in the search dialog)
 * is looked up by consulta: attendance register, company check, weekly roster, admission, then
 * abre loads six record pages (accidents, damages, promotions, punishments, traffic fines, service
 * requests) into lists, each walked by its own RecordCursor, and fills the attendance and
 * double-shift grids. Each page's buttons and fields are found by name from its prefix. limpa
 * empties everything and runs on construction, on a company switch, on Limpar and on every close.
 */
#include "employees/history/con_hist.h"

#include "core/database.h"
#include "core/short_date.h"
#include "employees/con_funcionarios.h"
#include "employees/employee_routines.h"
#include "employees/employee_store.h"
#include "employees/history/history_store.h"
#include "employees/history/history_texts.h"
#include "ui/company_switch.h"
#include "ui/enter_moves_focus.h"
#include "ui/grid_setup.h"
#include "ui/page_focus.h"
#include "ui/text_edit.h"
#include "ui_con_hist.h"

#include <QHeaderView>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>

namespace rh {

namespace {

// Indexed by Pagina, so the order must follow the pages' enum; each prefix starts the names of its
// page's fields and buttons ("ac_pos", "ac_primeiro", …).
const char* const kPrefixos[] = {"ac", "av", "pr", "oc", "mu", "so"};

// An accumulator as the grid shows it: the number without trailing zeros.
QString numero(const QVariant& v)
{
    // A null accumulator shows an empty cell, not 0.
    if (v.isNull())
        return {};
    QString s = Money::fromVariant(v).toString();
    // Trailing zeros go only while a dot remains: "3.00" becomes "3.0", "3." and then "3"; "12.50"
    // becomes "12.5"; "100" has no dot and stays whole.
    while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
        s.chop(1);
    return s;
}

QTableWidgetItem* celula(const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    return item;
}

}  // namespace

TT_con_hist::TT_con_hist(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ctx_(ctx), ui(std::make_unique<Ui::TT_con_hist>())
{
    ui->setupUi(this);
    // Without a company service there is no switch; ativa then puts the session company into the
    // drop-down by hand.
    if (ctx_.companies) {
        empresas_ = new CompanySwitch(ui->todas_as_empresas, *ctx_.companies, ctx_.session, this);
        // A company switch empties the dialog, as the shown employee belongs to the previous
        // company.
        connect(empresas_, &CompanySwitch::switched, this, &TT_con_hist::limpa);
    }
    ui->fun->setTag(0);
    connect(ui->fun, &TTextEdit::exited, this, &TT_con_hist::funExit);
    connect(ui->busca_fun, &QToolButton::clicked, this, &TT_con_hist::busca_funClick);
    connect(ui->Limpar, &QPushButton::clicked, this, &TT_con_hist::LimparClick);
    connect(ui->Retornar, &QPushButton::clicked, this, &QDialog::reject);
    for (int p = 0; p < kRecordPages; ++p) {
        const QString prefixo = QString::fromLatin1(kPrefixos[p]);
        const std::pair<const char*, Movimento> botoes[] = {
            {"_primeiro", Primeiro}, {"_anterior", Anterior}, {"_proximo", Proximo}, {"_ultimo", Ultimo}};
        for (const auto& [nome, mov] : botoes) {
            auto* b = findChild<QToolButton*>(prefixo + QLatin1String(nome));
            const Movimento m = mov;
            // The page and movement are captured by value, so each button moves only its own
            // page's cursor.
            connect(b, &QToolButton::clicked, this, [this, p, m] { navega(Pagina(p), m); });
            EnterMovesFocus::clickOnEnter(b);
        }
    }

    QStringList titulos{QStringLiteral("  DATA INICIAL"), QStringLiteral("  DATA FINAL")};
    for (int i = 1; i <= kAccumulators; ++i)
        titulos << QStringLiteral("M_A%1").arg(i, 2, 10, QLatin1Char('0'));
    ui->grade_frequencia->setColumnCount(int(titulos.size()));
    ui->grade_frequencia->setHorizontalHeaderLabels(titulos);
    ui->grade_dobra->setColumnCount(5);
    ui->grade_dobra->setHorizontalHeaderLabels({QStringLiteral("DATA"), QStringLiteral("TUR"), QStringLiteral("SERVIÇO"),
                                                QStringLiteral("JUSTIFICATIVA"), QStringLiteral("VALOR")});
    ui->grade_dobra->setColumnWidth(0, 90);
    ui->grade_dobra->setColumnWidth(1, 50);
    ui->grade_dobra->setColumnWidth(2, 90);
    ui->grade_dobra->setColumnWidth(3, 420);
    for (QTableWidget* g : {ui->grade_frequencia, ui->grade_dobra}) {
        grid_setup::setupKeys(g);
        g->verticalHeader()->setVisible(false);
        g->verticalHeader()->setDefaultSectionSize(22);
        // Only the double-shift grid stretches its last column (VALOR).
        g->horizontalHeader()->setStretchLastSection(g == ui->grade_dobra);
    }
    ui->grade_frequencia->setColumnWidth(0, 100);
    ui->grade_frequencia->setColumnWidth(1, 100);
    page_focus::altLetterEntersPage(ui->tabela);
    EnterMovesFocus::install(this);
    // Starts with every page showing 0 of 0 and blank fields.
    limpa();
}

TT_con_hist::~TT_con_hist() = default;

QLineEdit* TT_con_hist::campo(const QString& name) const
{
    return findChild<QLineEdit*>(name);
}

// ---------------------------------------------------------------- opening and closing

void TT_con_hist::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for refreshes the dialog; a spontaneous one from the window
    // system, such as restoring from minimised, keeps its contents.
    if (!event->spontaneous())
        ativa();
}

void TT_con_hist::ativa()
{
    if (empresas_) {
        empresas_->refresh();
    } else if (ui->todas_as_empresas->count() == 0) {
        // Filled once, with the session company's code and name; confere_empresa reads the first
        // three characters of this text.
        ui->todas_as_empresas->addItem(ctx_.session.empresa.str() + u' ' + ctx_.session.nome_empresa.str().trimmed());
    }
    ui->status->clear();
    try {
        tituloAcumuladores();
    } catch (const DbError& err) {
        ctx_.prompter.error(err.text());
    }
    ui->fun->setFocus();
}

void TT_con_hist::tituloAcumuladores()
{
    const std::optional<QStringList> titulos = HistoryStore(ctx_.db).accumulatorTitles(ctx_.session.empresa.str());
    // Without titles the header keeps its current titles and visible columns.
    if (!titulos)
        return;
    for (int i = 0; i < kAccumulators; ++i) {
        // Expects at least kAccumulators titles; column 2 + i is the accumulator i, after the two
        // date columns.
        const QString t = titulos->at(i);
        ui->grade_frequencia->setHorizontalHeaderItem(2 + i, new QTableWidgetItem(t));
        // An accumulator without a title is hidden.
        ui->grade_frequencia->setColumnHidden(2 + i, t.isEmpty());
    }
}

void TT_con_hist::done(int result)
{
    // QDialog::reject also ends here, so Retornar, Esc and the close button all leave the dialog
    // blank for its next opening.
    limpa();
    QDialog::done(result);
}

void TT_con_hist::LimparClick()
{
    limpa();
}

void TT_con_hist::mostraFotoVazia()
{
    ui->foto->clear();
    ui->foto->setText(textoFoto());
}

void TT_con_hist::limpa()
{
    mostraFotoVazia();
    ui->tabela->setCurrentIndex(Acidentes);
    acidentes_.clear();
    avarias_.clear();
    promocoes_.clear();
    ocorrencias_.clear();
    multas_.clear();
    solicitacoes_.clear();
    ui->grade_frequencia->setRowCount(0);
    ui->grade_dobra->setRowCount(0);
    ui->fun->clear();
    for (QLabel* l : {ui->fun1, ui->fun2, ui->adm, ui->ape, ui->esc1, ui->esc2, ui->esc3})
        l->clear();
    for (int p = 0; p < kRecordPages; ++p) {
        // A cursor reset to zero rows leaves each page with no current record, so mostra shows 0
        // of 0 and blank fields.
        cursors_[p].reset(0, false);
        mostra(Pagina(p));
    }
    ui->fun->setFocus();
}

void TT_con_hist::etapa(const QString& texto)
{
    ui->status->setText(texto);
    // Paints the message at once, because the reads that follow keep the event loop from painting
    // it.
    ui->status->repaint();
}

// ---------------------------------------------------------------- lookup

void TT_con_hist::funExit()
{
    consulta();
}

void TT_con_hist::busca_funClick()
{
    ctx_.session.operacao = QStringLiteral("A");
    TT_con_funcionarios busca(ctx_, this);
    // A cancelled search or one without a chosen employee leaves the code field as it was.
    if (busca.exec() != QDialog::Accepted || !busca.escolhido())
        return;
    ui->fun->setText(busca.escolhido()->code);
    consulta();
    ui->tabela->setFocus();
}

void TT_con_hist::consulta()
{
    const QString code = ui->fun->text().trimmed();
    // An empty code neither reads nor clears anything; the previous employee stays shown.
    if (code.isEmpty())
        return;
    mostraFotoVazia();
    for (QLabel* l : {ui->fun1, ui->fun2, ui->adm, ui->ape, ui->esc1, ui->esc2, ui->esc3})
        l->clear();
    try {
        EmployeeStore employees(ctx_.db);
        etapa(QStringLiteral("Lendo Cadastro de Frequencia"));
        const std::optional<AttendanceEmployee> e = employees.attendanceByCode(code);
        // The attendance register decides whether the employee exists; a payroll row alone is not
        // enough.
        if (!e) {
            ui->status->clear();
            ctx_.prompter.warning(QStringLiteral("Funcionário não encontrado"));
            ui->fun->clear();
            ui->fun->setFocus();
            return;
        }
        // A declined company switch discards the code; an accepted one may change the session
        // company before the reads below use it.
        if (!confere_empresa(ctx_, ui->todas_as_empresas, e->company)) {
            ui->status->clear();
            ui->fun->clear();
            ui->fun->setFocus();
            return;
        }
        ui->fun1->setText(e->name);
        ui->fun2->setText(e->jobDescription);
        ui->ape->setText(e->rosterName);
        HistoryStore history(ctx_.db);
        // The roster is read only for job groups 2 and 3, from the latest roster date; without
        // one, or without the employee in it, the roster labels stay empty.
        if (e->jobGroup == 2 || e->jobGroup == 3) {
            etapa(QStringLiteral("Lendo Escala Semanal"));
            const QDate dia = history.latestRosterDate();
            if (dia.isValid()) {
                if (const auto r = history.rosterEntry(dia, code, e->jobGroup)) {
                    ui->esc1->setText(r->line);
                    ui->esc2->setText(r->vehicle);
                    ui->esc3->setText(r->shift);
                }
            }
        }
        // Read after confere_empresa so the admission and the history come from the company just
        // confirmed.
        const QString empresa = ctx_.session.empresa.str();
        etapa(QStringLiteral("Lendo Cadastro de Funcionário"));
        // No payroll row in this company leaves the admission blank, and the history is still
        // read.
        if (const auto f = employees.inCompany(empresa, code))
            ui->adm->setText(short_date::fixedText(f->admission));
        abre(empresa, code);
        etapa(QStringLiteral(" Lendo Arquivo de Foto..."));
        carrega_foto(ctx_, code, ui->foto);
        // carrega_foto's result is not needed here: whenever no picture ends up in the frame, the
        // placeholder text comes back.
        if (ui->foto->pixmap().isNull())
            ui->foto->setText(textoFoto());
    } catch (const DbError& err) {
        ctx_.prompter.error(err.text());
    }
    // Reached by every path except the two early returns above, which clear the status themselves.
    ui->status->clear();
}

void TT_con_hist::abre(const QString& company, const QString& code)
{
    HistoryStore store(ctx_.db);
    etapa(QStringLiteral("Lendo Acidentes"));
    acidentes_ = store.accidents(company, code);
    // Each page's list is stored before its cursor is reset to that count and before mostra, which
    // reads the list through the cursor's index.
    cursors_[Acidentes].reset(int(acidentes_.size()), true);
    mostra(Acidentes);
    etapa(QStringLiteral("Lendo Avarias"));
    avarias_ = store.damages(company, code);
    cursors_[Avarias].reset(int(avarias_.size()), true);
    mostra(Avarias);
    etapa(QStringLiteral("Lendo Promoções"));
    promocoes_ = store.promotions(company, code);
    cursors_[Promocoes].reset(int(promocoes_.size()), true);
    mostra(Promocoes);
    etapa(QStringLiteral("Lendo Punições"));
    ocorrencias_ = store.occurrences(company, code);
    cursors_[Ocorrencias].reset(int(ocorrencias_.size()), true);
    mostra(Ocorrencias);
    etapa(QStringLiteral("Lendo Multas de Trânsito"));
    multas_ = store.fines(company, code);
    cursors_[Multas].reset(int(multas_.size()), true);
    mostra(Multas);
    etapa(QStringLiteral("Lendo Ocorrências"));
    solicitacoes_ = store.serviceRequests(company, code);
    cursors_[Solicitacoes].reset(int(solicitacoes_.size()), true);
    mostra(Solicitacoes);
    etapa(QStringLiteral("Lendo Movimento de Frequência"));
    const QList<AttendancePeriod> frequencia = store.attendance(company, code);
    etapa(QStringLiteral("Lendo Dobras/Folgas"));
    // The attendance is read before the double shifts, but both grids are filled together once
    // both reads have succeeded.
    preencheGrades(frequencia, store.doubleShifts(company, code));
}

void TT_con_hist::preencheGrades(const QList<AttendancePeriod>& frequencia, const QList<DoubleShift>& dobras)
{
    QTableWidget* g = ui->grade_frequencia;
    g->setRowCount(int(frequencia.size()));
    for (int r = 0; r < frequencia.size(); ++r) {
        const AttendancePeriod& p = frequencia.at(r);
        g->setItem(r, 0, celula(short_date::fixedText(p.first)));
        g->setItem(r, 1, celula(short_date::fixedText(p.last)));
        for (int i = 0; i < kAccumulators; ++i)
            g->setItem(r, 2 + i, celula(numero(p.values.value(i)), Qt::AlignRight | Qt::AlignVCenter));
    }
    QTableWidget* d = ui->grade_dobra;
    d->setRowCount(int(dobras.size()));
    for (int r = 0; r < dobras.size(); ++r) {
        const DoubleShift& s = dobras.at(r);
        d->setItem(r, 0, celula(short_date::fixedText(s.date)));
        d->setItem(r, 1, celula(s.shift));
        d->setItem(r, 2, celula(history::servicoGrade(s.service), Qt::AlignCenter));
        d->setItem(r, 3, celula(s.justification));
        d->setItem(r, 4, celula(s.amount.format(), Qt::AlignRight | Qt::AlignVCenter));
    }
}

// ---------------------------------------------------------------- record pages

void TT_con_hist::navega(Pagina pagina, Movimento movimento)
{
    // Guards against a page beyond the record pages, since cursors_ and kPrefixos have one entry
    // per record page.
    if (pagina >= kRecordPages)
        return;
    RecordCursor& c = cursors_[pagina];
    bool moved = false;
    switch (movimento) {
    case Primeiro: moved = c.first(); break;
    case Anterior: moved = c.previous(); break;
    case Proximo: moved = c.next(); break;
    case Ultimo: moved = c.last(); break;
    }
    // A move that does not change the position, such as Proximo on the last record, leaves the
    // page untouched.
    if (moved)
        mostra(pagina);
}

void TT_con_hist::mostra(Pagina pagina)
{
    const RecordCursor& c = cursors_.at(pagina);
    const QString prefixo = QString::fromLatin1(kPrefixos[pagina]);
    // The position and count fields are the only ones the clearing below spares.
    campo(prefixo + QStringLiteral("_pos"))->setText(QString::number(c.position));
    campo(prefixo + QStringLiteral("_qtd"))->setText(QString::number(c.count));
    // Every field of the page empties first; a row fills it again.
    for (QLineEdit* e : ui->tabela->widget(pagina)->findChildren<QLineEdit*>()) {
        if (!e->objectName().endsWith(QLatin1String("_pos")) && !e->objectName().endsWith(QLatin1String("_qtd")))
            e->clear();
    }
    // A negative index means the page has no current record, so only the cleared fields remain.
    const int i = c.index();
    switch (pagina) {
    case Acidentes:
        // Without an accident the two figures show a count of 0.
        if (i < 0) {
            ui->ac_pes_qtd->setText(QStringLiteral("0"));
            ui->ac_mat_qtd->setText(QStringLiteral("0"));
        } else {
            mostraAcidente(i);
        }
        break;
    case Avarias: if (i >= 0) mostraAvaria(i); break;
    case Promocoes: if (i >= 0) mostraPromocao(i); break;
    case Ocorrencias: if (i >= 0) mostraOcorrencia(i); break;
    case Multas: if (i >= 0) mostraMulta(i); break;
    case Solicitacoes: if (i >= 0) mostraSolicitacao(i); break;
    default: break;
    }
}

void TT_con_hist::mostraAcidente(int i)
{
    const Accident& a = acidentes_.at(i);
    ui->ac_dat->setText(short_date::fixedText(a.date));
    ui->ac_hor->setText(a.time);
    ui->ac_car->setText(a.vehicle);
    ui->ac_num->setText(QString::number(a.number));
    ui->ac_sit->setText(history::situacaoAcidente(a.number));
    ui->ac_loc->setText(a.place);
    for (int l = 0; l < 5; ++l) {
        // Five damage and version lines; lists with fewer leave the remaining fields empty.
        campo(QStringLiteral("ac_av%1").arg(l + 1))->setText(a.damage.value(l));
        campo(QStringLiteral("ac_vm%1").arg(l + 1))->setText(a.version.value(l));
    }
    ui->ac_pes_qtd->setText(QString::number(a.victimCount));
    ui->ac_pes_vlr->setText(a.victimTotal.format());
    ui->ac_mat_qtd->setText(QString::number(a.partyCount));
    ui->ac_mat_vlr->setText(a.partyTotal.format());
    ui->ac_cau->setText(a.fault);
}

void TT_con_hist::mostraAvaria(int i)
{
    const Damage& d = avarias_.at(i);
    ui->av_dat->setText(short_date::fixedText(d.date));
    ui->av_hor->setText(d.time);
    ui->av_lin->setText(d.line);
    ui->av_car->setText(d.vehicle);
    // metade with 0 and 1 fills the first and second field of each text.
    ui->av_des1->setText(history::metade(d.description, 0));
    ui->av_des2->setText(history::metade(d.description, 1));
    ui->av_lau1->setText(history::metade(d.report, 0));
    ui->av_lau2->setText(history::metade(d.report, 1));
    ui->av_pag->setText(d.paid);
    ui->av_vlr->setText(d.amount.format());
}

void TT_con_hist::mostraPromocao(int i)
{
    const Promotion& p = promocoes_.at(i);
    ui->pr_dat->setText(short_date::fixedText(p.date));
    ui->pr_pr1->setText(p.promotion1);
    ui->pr_pr2->setText(p.promotion2);
    ui->pr_ju1->setText(p.justification1);
    ui->pr_ju2->setText(p.justification2);
    ui->pr_aut->setText(p.authorisedBy);
}

void TT_con_hist::mostraOcorrencia(int i)
{
    const Occurrence& o = ocorrencias_.at(i);
    ui->oc_dat->setText(short_date::fixedText(o.date));
    ui->oc_car->setText(o.vehicle);
    ui->oc_inf->setText(o.infraction);
    ui->oc_infd->setText(o.infractionText);
    ui->oc_loc->setText(o.place);
    // Five description lines, with missing ones left empty.
    for (int l = 0; l < 5; ++l)
        campo(QStringLiteral("oc_de%1").arg(l + 1))->setText(o.description.value(l));
    // The measure is shown through history::providencia rather than as stored.
    ui->oc_pun->setText(history::providencia(o.measure));
    ui->oc_pra->setText(o.days);
    ui->oc_ini->setText(short_date::fixedText(o.from));
    ui->oc_fin->setText(short_date::fixedText(o.to));
}

void TT_con_hist::mostraMulta(int i)
{
    const Fine& f = multas_.at(i);
    ui->mu_dat->setText(short_date::fixedText(f.date));
    ui->mu_cod->setText(f.code);
    ui->mu_hor->setText(f.time);
    ui->mu_num->setText(f.vehicleNumber);
    ui->mu_pla->setText(f.plate);
    ui->mu_loc->setText(f.place);
    ui->mu_mun->setText(f.town);
    ui->mu_des->setText(f.description);
    ui->mu_vlr->setText(f.amount.format());
    ui->mu_ven->setText(short_date::fixedText(f.due));
    ui->mu_pgt->setText(short_date::fixedText(f.paid));
}

void TT_con_hist::mostraSolicitacao(int i)
{
    const ServiceRequest& s = solicitacoes_.at(i);
    ui->so_dat->setText(short_date::fixedText(s.date));
    ui->so_num->setText(s.number);
    ui->so_ent->setText(s.time);
    ui->so_gui->setText(s.guide);
    ui->so_vei->setText(s.vehicle);
    ui->so_loc->setText(s.place);
    // The kind and outcome are shown through their history texts rather than as stored.
    ui->so_tip->setText(history::tipoSolicitacao(s.kind));
    ui->so_eve->setText(history::eventoSolicitacao(s.outcome));
    ui->so_des->setText(s.description);
}

}  // namespace rh
