/*
 * Moves a candidate between the Candidate struct and the widgets of the registration form. setup
 * fixes lengths and fills the code lists once; show writes every field from a Candidate; read
 * builds one back from the fields; clear shows an empty Candidate. The eight dependant rows and
 * five situation buttons are gathered into arrays by position, so show and read walk them by
 * index. The situation code is a button's index, and list fields are kept as positions or letters
 * through candidate_codes. setup has to run before show, because show selects positions in the
 * lists that setup fills.
 */
#include "recruitment/candidates/candidate_fields.h"

#include "recruitment/candidates/candidate_codes.h"
#include "ui/field_setup.h"
#include "ui_cad_candidato.h"

#include <array>

namespace rh::candidate_fields {

namespace cc = candidate_codes;

namespace {

struct DependantFields {
    TTextEdit* nom;
    TDataEdit* nas;
    QComboBox* sex;
};

// Position i holds the widgets of dependant i+1, matching c.dependentes[i] in show and read.
std::array<DependantFields, 8> dependants(const Ui::TCad_candidato& ui)
{
    return {{{ui.nom1, ui.nas1, ui.sex1}, {ui.nom2, ui.nas2, ui.sex2}, {ui.nom3, ui.nas3, ui.sex3},
             {ui.nom4, ui.nas4, ui.sex4}, {ui.nom5, ui.nas5, ui.sex5}, {ui.nom6, ui.nas6, ui.sex6},
             {ui.nom7, ui.nas7, ui.sex7}, {ui.nom8, ui.nas8, ui.sex8}}};
}

// The situation code is the index: "0" checks sit0 and "4" checks sit4.
std::array<QRadioButton*, 5> situations(const Ui::TCad_candidato& ui)
{
    return {ui.sit0, ui.sit1, ui.sit2, ui.sit3, ui.sit4};
}

void selectState(QComboBox* combo, const QString& code)
{
    // The code is trimmed first. indexOf gives -1 for a code not in the list, which leaves the
    // combo with no selection.
    combo->setCurrentIndex(int(cc::estados().indexOf(code.trimmed())));
}

// A masked field's text as stored: empty when no digit was typed.
QString maskedText(const QLineEdit* field)
{
    // displayText keeps the mask's placeholder characters, so an untouched field still shows them.
    // A single digit anywhere returns the whole shown text, placeholders included.
    const QString shown = field->displayText();
    for (QChar ch : shown)
        if (ch.isDigit())
            return shown;
    return QString();
}

// Keeps only the digits: "123.456-78" becomes "12345678".
QString digitsOnly(const QString& text)
{
    QString d;
    for (QChar ch : text)
        if (ch.isDigit())
            d += ch;
    return d;
}

}  // namespace

void setup(Ui::TCad_candidato& ui)
{
    using field_setup::limit;
    // The call is qualified with QLineEdit so that it reaches the base class setter.
    ui.numero->QLineEdit::setMaxLength(6);
    limit(ui.cedula, 20, true, QStringLiteral("[A-Z0-9]"));
    limit(ui.nom, 40, true);
    limit(ui.car3, 20);
    for (QLineEdit* e : {ui.end1})
        limit(e, 50);
    for (QLineEdit* e : {ui.end2, ui.end4})
        limit(e, 20);
    for (QLineEdit* e : {ui.end6, ui.end7, ui.tel3})
        limit(e, 15);
    limit(ui.email, 120);
    ui.fun->setMaxLength(3);   // "5" becomes "005" when left
    // Ten integer digits and two decimals, the widest value that NUMBER(12,2) holds.
    ui.sal->setMaximum(9999999999.99);   // C_SAL NUMBER(12,2)
    for (QLineEdit* e : {ui.pai, ui.mae, ui.con1})
        limit(e, 40);
    limit(ui.con2, 20);
    for (const DependantFields& d : dependants(ui)) {
        limit(d.nom, 40);
        // Each dependant's sex combo gets the same list as car1, so sexPosition and sexLetter work
        // for both.
        field_setup::fillCombo(d.sex, cc::sexos());
    }
    limit(ui.doc1, 7);
    limit(ui.doc1a, 5);
    limit(ui.doc2, 20);
    limit(ui.doc2a, 5);
    limit(ui.doc3, 20);
    limit(ui.doc3a, 5);
    limit(ui.doc3b, 3);
    limit(ui.doc4, 20);
    limit(ui.doc4b, 3);
    limit(ui.doc5, 11);
    limit(ui.doc7, 20, true, QStringLiteral("[A-Z0-9]"));
    limit(ui.doc8, 10);
    limit(ui.doc9, 3);
    limit(ui.doc9a, 1);
    field_setup::fillCombo(ui.car1, cc::sexos());
    field_setup::fillCombo(ui.car4, cc::nacionalidades());
    field_setup::fillCombo(ui.car5, cc::estadosCivis());
    field_setup::fillCombo(ui.car6, cc::instrucoes());
    field_setup::fillCombo(ui.car7, cc::religioes());
    field_setup::fillCombo(ui.fich, cc::origens());
    for (QComboBox* c : {ui.end5, ui.doc1b, ui.doc2b})
        field_setup::fillCombo(c, cc::estados());
    ui.sit4->setEnabled(false);   // shown, never chosen here
}

void show(Ui::TCad_candidato& ui, const Candidate& c)
{
    ui.nom->setText(c.nom);
    ui.numero->setValue(c.numero);
    ui.cedula->setText(c.doc7);
    const auto sits = situations(ui);
    for (QRadioButton* r : sits)
        r->setAutoExclusive(false), r->setChecked(false), r->setAutoExclusive(true);
    bool ok = false;
    // A code that is not a number, or that falls outside 0..4 (for example "" or "7"), leaves
    // every button unchecked.
    const int sit = c.sit.toInt(&ok);
    if (ok && sit >= 0 && sit < int(sits.size()))
        sits[sit]->setChecked(true);
    ui.car1->setCurrentIndex(cc::sexPosition(c.car1));
    ui.car2->setDate(c.car2);
    ui.car3->setText(c.car3);
    ui.car4->setCurrentIndex(cc::shownPosition(cc::nacionalidades(), c.car4));
    ui.car5->setCurrentIndex(cc::shownPosition(cc::estadosCivis(), c.car5));
    ui.car6->setCurrentIndex(cc::shownPosition(cc::instrucoes(), c.car6));
    ui.car7->setCurrentIndex(cc::shownPosition(cc::religioes(), c.car7));
    ui.cada->setDate(c.cada);
    ui.fich->setCurrentIndex(cc::shownPosition(cc::origens(), c.fich));
    ui.fun->setText(c.fun);
    ui.sal->setValue(c.sal.toDouble());
    ui.end1->setText(c.end1);
    ui.end2->setText(c.end2);
    ui.end3->setText(c.end3);
    ui.end4->setText(c.end4);
    selectState(ui.end5, c.end5);
    ui.end6->setText(c.end6);
    ui.end7->setText(c.end7);
    ui.tel3->setText(c.tel3);
    ui.email->setText(c.email);
    ui.exf->setChecked(c.exf == u"S");
    ui.pai->setText(c.pai);
    ui.mae->setText(c.mae);
    ui.con1->setText(c.con1);
    ui.con2->setText(c.con2);
    ui.con3->setDate(c.con3);
    const auto deps = dependants(ui);
    // Requires dependentes to hold at least eight entries, the size of the widget array.
    for (int i = 0; i < 8; ++i) {
        deps[i].nom->setText(c.dependentes[i].nom);
        deps[i].nas->setDate(c.dependentes[i].nas);
        deps[i].sex->setCurrentIndex(cc::sexPosition(c.dependentes[i].sex));
    }
    ui.doc1->setText(c.doc1);
    ui.doc1a->setText(c.doc1a);
    selectState(ui.doc1b, c.doc1b);
    ui.doc2->setText(c.doc2);
    ui.doc2a->setText(c.doc2a);
    selectState(ui.doc2b, c.doc2b);
    ui.doc3->setText(c.doc3);
    ui.doc3a->setText(c.doc3a);
    ui.doc3b->setText(c.doc3b);
    ui.doc4->setText(c.doc4);
    ui.doc4a->setDate(c.doc4a);
    ui.doc4b->setText(c.doc4b);
    ui.doc5->setText(c.doc5);
    ui.doc6->setText(c.doc6);
    ui.doc7->setText(c.doc7);
    ui.doc7a->setText(c.doc7a);
    ui.doc8->setText(c.doc8);
    ui.doc8a->setDate(c.doc8a);
    ui.doc9->setText(c.doc9);
    ui.doc9a->setText(c.doc9a);
    ui.indic->setText(c.indi);
}

Candidate read(const Ui::TCad_candidato& ui)
{
    Candidate c;
    c.nom = ui.nom->text();
    c.numero = ui.numero->value();
    c.sit.clear();
    const auto sits = situations(ui);
    // If several buttons are checked, the highest index wins; with none checked, sit stays empty.
    for (int i = 0; i < int(sits.size()); ++i)
        if (sits[i]->isChecked())
            c.sit = QString::number(i);
    c.car1 = cc::sexLetter(ui.car1->currentIndex());
    c.car2 = ui.car2->date();
    c.car3 = ui.car3->text();
    // These four fields and fich are stored as list positions, -1 when nothing is chosen.
    c.car4 = ui.car4->currentIndex();
    c.car5 = ui.car5->currentIndex();
    c.car6 = ui.car6->currentIndex();
    c.car7 = ui.car7->currentIndex();
    c.cada = ui.cada->date();
    c.fich = ui.fich->currentIndex();
    c.fun = ui.fun->text().trimmed();
    c.sal = ui.sal->money();
    c.end1 = ui.end1->text();
    c.end2 = ui.end2->text();
    // Read through maskedText, so an untouched masked field is stored empty instead of as its
    // placeholders.
    c.end3 = maskedText(ui.end3);
    c.end4 = ui.end4->text();
    // State combos give their shown text, or an empty string when nothing is selected.
    c.end5 = ui.end5->currentIndex() >= 0 ? ui.end5->currentText() : QString();
    c.end6 = ui.end6->text();
    c.end7 = ui.end7->text();
    c.tel3 = ui.tel3->text();
    c.email = ui.email->text();
    c.exf = ui.exf->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    c.pai = ui.pai->text();
    c.mae = ui.mae->text();
    c.con1 = ui.con1->text();
    c.con2 = ui.con2->text();
    c.con3 = ui.con3->date();
    const auto deps = dependants(ui);
    for (int i = 0; i < 8; ++i)
        c.dependentes[i] = {deps[i].nom->text(), deps[i].nas->date(), cc::sexLetter(deps[i].sex->currentIndex())};
    c.doc1 = ui.doc1->text();
    c.doc1a = ui.doc1a->text();
    c.doc1b = ui.doc1b->currentIndex() >= 0 ? ui.doc1b->currentText() : QString();
    c.doc2 = ui.doc2->text();
    c.doc2a = ui.doc2a->text();
    c.doc2b = ui.doc2b->currentIndex() >= 0 ? ui.doc2b->currentText() : QString();
    c.doc3 = ui.doc3->text();
    c.doc3a = ui.doc3a->text();
    c.doc3b = ui.doc3b->text();
    c.doc4 = ui.doc4->text();
    c.doc4a = ui.doc4a->date();
    c.doc4b = ui.doc4b->text();
    c.doc5 = ui.doc5->text();
    // Stored as digits only, dropping any separators the field shows.
    c.doc6 = digitsOnly(ui.doc6->text());
    c.doc7 = ui.doc7->text();
    c.doc7a = ui.doc7a->text();
    c.doc8 = ui.doc8->text();
    c.doc8a = ui.doc8a->date();
    c.doc9 = ui.doc9->text();
    c.doc9a = ui.doc9a->text();
    c.indi = ui.indic->text().trimmed();
    return c;
}

void clear(Ui::TCad_candidato& ui)
{
    Candidate empty;
    // With exf empty, show unchecks the box, because only "S" checks it.
    empty.exf = QString();
    show(ui, empty);
    // cedula is cleared again after show, and des_fun has to be cleared here because show never
    // touches it.
    ui.cedula->clear();
    ui.des_fun->clear();
}

}  // namespace rh::candidate_fields
