/*
 * Drives the candidate and indicator forms through save and delete conflicts. A form first recalls
 * a record, then a second connection changes or deletes it behind the form's back. The test then
 * clicks Alterar or Excluir and checks which texts the scripted prompter was asked, what ended up
 * stored, and what the screen shows. OpenForm and OpenIndicator bring each form up with its record
 * recalled, and renameElsewhere and retitleElsewhere play the other clerk. Replies are queued on
 * f.prompter before each click, keyed by the question text, and answers_data feeds the same
 * yes/no/cancel rows to three tests.
 */
#include "core/database.h"
#include "core/stale_record.h"
#include "recruitment/candidates/cad_candidato.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/indicators/cad_indicador.h"
#include "recruitment/indicators/indicator_store.h"
#include "tests/recruitment/recruitment_fixtures.h"
#include "tests/support/form_fixture.h"
#include "tests/support/typing.h"
#include "ui/int_edit.h"

#include <QPushButton>
#include <QTest>

using namespace rh;
using namespace rh::test;

// "&Alterar" on a candidate or an indicator another clerk saved after this
// form read him: the clerk is asked, and each answer does what it says.
class TestConflictForms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answers_data();
    void answers();
    void deletedMeanwhile();
    void indicatorAnswers_data() { answers_data(); }
    void indicatorAnswers();
    void deletionAnswers_data() { answers_data(); }
    void deletionAnswers();
    void deletionOfADeletedCandidate();
    void indicatorDeletion();
};

namespace {

const QString kOriginalStreet = QStringLiteral("RUA DAS FLORES, 10");
const QString kTheirName = QStringLiteral("JOSE DA SILVA NETO");
const QString kMyStreet = QStringLiteral("AVENIDA BRASIL, 500");

// The form with candidate 3 recalled, as clerk ANA has it open.
struct OpenForm {
    explicit OpenForm(FormFixture& f) : f(f)
    {
        // Session user, company and candidate access are set before the form is built, since the
        // form is constructed from f.ctx().
        f.session.usuario = QStringLiteral("ANA");
        f.session.empresa = QStringLiteral("001");
        f.session.acesso_candidato = QStringLiteral("1");
        addJobTitle(f.db(), QStringLiteral("001"), QStringLiteral("005"), QStringLiteral("MOTORISTA"));
        Candidate c = sampleCandidate();
        c.numero = 3;
        // Candidate 3 is stored before the form opens, so the form reads the row as the other
        // clerk will later find it.
        CandidateStore(f.db()).insert(c);
        form = std::make_unique<TCad_candidato>(f.ctx());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* numero = findWidget<TIntEdit>(form.get(), "numero");
        QVERIFY(numero);
        // Clearing, typing 3 and leaving the field recalls candidate 3; Alterar being enabled
        // afterwards confirms the recall.
        numero->clear();
        focusOn(numero);
        typeText(numero, QStringLiteral("3"));
        leave(numero);
        QVERIFY(button("Alterar")->isEnabled());
        // Set last, because a failed QVERIFY only returns from the constructor, so callers check
        // ready before going on.
        ready = true;
    }
    QPushButton* button(const char* name) { return findWidget<QPushButton>(form.get(), name); }
    QLineEdit* field(const char* name) { return findWidget<QLineEdit>(form.get(), name); }
    // Held by reference, so the fixture must outlive this struct.
    FormFixture& f;
    std::unique_ptr<TCad_candidato> form;
    bool ready = false;
};

// Another clerk, on his own connection, renames candidate 3.
void renameElsewhere(FormFixture& f)
{
    // A separate connection, so the change is not made through the form's own connection.
    auto other = f.database().openAnother();
    QVERIFY(other);
    CandidateStore store(*other);
    const Candidate read = *store.findByNumber(3);
    Candidate renamed = read;
    renamed.nom = kTheirName;
    // Passing the row just read as the old value makes this update go through, leaving the form's
    // copy out of date.
    QVERIFY(store.update(renamed, read).written());
}

// The indicator form with DEP. SOUZA (DEPUTADO, PXX) recalled.
struct OpenIndicator {
    explicit OpenIndicator(FormFixture& f) : form(f.ctx())
    {
        IndicatorStore(f.db()).insert({QStringLiteral("DEP. SOUZA"), QStringLiteral("DEPUTADO"), QStringLiteral("PXX")});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Typing the indicator's key into Ecodi and leaving the field recalls it into the form.
        auto* nome = findWidget<QLineEdit>(&form, "Ecodi");
        QVERIFY(nome);
        focusOn(nome);
        typeText(nome, QStringLiteral("DEP. SOUZA"));
        leave(nome);
        ready = true;
    }
    TCad_indicador form;
    bool ready = false;
};

// Another clerk, on his own connection, gives DEP. SOUZA the title SENADOR.
void retitleElsewhere(FormFixture& f)
{
    auto other = f.database().openAnother();
    QVERIFY(other);
    const Indicator read = *IndicatorStore(*other).find(QStringLiteral("DEP. SOUZA"));
    // The freshly read row is the expected old value, so the other clerk's save is expected to be
    // Written.
    QCOMPARE(IndicatorStore(*other).update({read.nom, QStringLiteral("SENADOR"), read.par}, read), SaveOutcome::Written);
}

}  // namespace

void TestConflictForms::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("Sim overwrites") << QStringLiteral("yes");
    QTest::newRow("Não shows the stored row") << QStringLiteral("no");
    QTest::newRow("Cancelar keeps the screen") << QStringLiteral("cancel");
}

void TestConflictForms::answers()
{
    QFETCH(QString, answer);
    FormFixture f;
    QVERIFY(f.ok());
    OpenForm o(f);
    QVERIFY(o.ready);
    renameElsewhere(f);
    o.field("end1")->setText(kMyStreet);

    f.prompter.reply(answer, staleRecordQuestion());
    o.button("Alterar")->click();
    // Exactly one question is asked, the stale-record one, whatever the answer.
    QCOMPARE(f.prompter.texts(), QStringList{staleRecordQuestion()});
    const Candidate stored = *CandidateStore(f.db()).findByNumber(3);

    if (answer == u"yes") {
        // The screen is written whole, the name as this clerk had it.
        QCOMPARE(stored.nom, QStringLiteral("JOSE DA SILVA"));
        QCOMPARE(stored.end1, kMyStreet);
        QCOMPARE(findWidget<TIntEdit>(o.form.get(), "numero")->value(), 0);   // cleared, as after any alteration
        return;
    }
    // Nothing of this clerk's was written.
    QCOMPARE(stored.nom, kTheirName);
    QCOMPARE(stored.end1, kOriginalStreet);
    // Alterar stays enabled, so the clerk can still save after answering no or cancel.
    QVERIFY(o.button("Alterar")->isEnabled());
    if (answer == u"no") {
        // The form shows what is stored now, and saving it asks nothing more.
        QCOMPARE(o.field("nom")->text(), kTheirName);
        QCOMPARE(o.field("end1")->text(), kOriginalStreet);
        o.field("end2")->setText(QStringLiteral("ICARAÍ"));
        o.button("Alterar")->click();
        // Still one entry: the second save asked nothing, so the reread row became the form's new
        // base for comparison.
        QCOMPARE(f.prompter.entries.size(), 1);
        const Candidate after = *CandidateStore(f.db()).findByNumber(3);
        QCOMPARE(after.nom, kTheirName);
        QCOMPARE(after.end2, QStringLiteral("ICARAÍ"));
        return;
    }
    // Cancelar: the screen keeps what was typed; saving again asks again.
    QCOMPARE(o.field("nom")->text(), QStringLiteral("JOSE DA SILVA"));
    QCOMPARE(o.field("end1")->text(), kMyStreet);
    // Queues yes for the same question, which the repeated save must ask again because the form's
    // base is still the old row.
    f.prompter.answer(true, staleRecordQuestion());
    o.button("Alterar")->click();
    QCOMPARE(f.prompter.entries.size(), 2);
    QCOMPARE(CandidateStore(f.db()).findByNumber(3)->end1, kMyStreet);
}

void TestConflictForms::deletedMeanwhile()
{
    FormFixture f;
    QVERIFY(f.ok());
    OpenForm o(f);
    QVERIFY(o.ready);
    // Removed on the form's own connection, so no conflict question arises; the form finds the row
    // gone instead.
    CandidateStore(f.db()).remove(3);
    o.field("end1")->setText(kMyStreet);
    o.button("Alterar")->click();
    QCOMPARE(f.prompter.texts(), QStringList{deletedRecordMessage()});
    QCOMPARE(o.field("end1")->text(), kMyStreet);   // what was typed stays
    // With the row gone, Alterar is disabled and Incluir enabled, while the typed screen is kept
    // for a fresh inclusion.
    QVERIFY(!o.button("Alterar")->isEnabled());
    QVERIFY(o.button("Incluir")->isEnabled());
    // The refused alteration did not recreate the row.
    QCOMPARE(countRows(f.db(), QStringLiteral("FOLCANDI")), 0);
}

void TestConflictForms::indicatorAnswers()
{
    QFETCH(QString, answer);
    FormFixture f;
    QVERIFY(f.ok());
    OpenIndicator o(f);
    QVERIFY(o.ready);
    RH_FIND(nome, QLineEdit, &o.form, "Ecodi");
    RH_FIND(titulo, QLineEdit, &o.form, "Edesc");
    RH_FIND(partido, QLineEdit, &o.form, "parti");
    RH_FIND(alterar, QPushButton, &o.form, "Alterar");
    // Confirms the recalled title before the other clerk changes it.
    QCOMPARE(titulo->text(), QStringLiteral("DEPUTADO"));
    partido->setText(QStringLiteral("PYY"));

    // Another clerk gives him a new title meanwhile.
    retitleElsewhere(f);

    f.prompter.reply(answer, staleRecordQuestion());
    alterar->click();
    QCOMPARE(f.prompter.texts(), QStringList{staleRecordQuestion()});
    const Indicator stored = *IndicatorStore(f.db()).find(QStringLiteral("DEP. SOUZA"));
    if (answer == u"yes") {
        // Yes writes the screen whole, so the title goes back to DEPUTADO over the other clerk's
        // SENADOR, and the party becomes PYY.
        QCOMPARE(stored, (Indicator{QStringLiteral("DEP. SOUZA"), QStringLiteral("DEPUTADO"), QStringLiteral("PYY")}));
        QCOMPARE(nome->text(), QString());   // cleared, as after any alteration
    } else if (answer == u"no") {
        QCOMPARE(stored.fun, QStringLiteral("SENADOR"));
        QCOMPARE(stored.par, QStringLiteral("PXX"));
        QCOMPARE(titulo->text(), QStringLiteral("SENADOR"));
        QCOMPARE(partido->text(), QStringLiteral("PXX"));
        // Saving what is shown now asks nothing more.
        partido->setText(QStringLiteral("PZZ"));
        alterar->click();
        QCOMPARE(f.prompter.entries.size(), 1);
        QCOMPARE(IndicatorStore(f.db()).find(QStringLiteral("DEP. SOUZA"))->par, QStringLiteral("PZZ"));
    } else {
        QCOMPARE(stored.fun, QStringLiteral("SENADOR"));
        // Cancel keeps the typed party on screen, while the stored row keeps the other clerk's
        // title.
        QCOMPARE(partido->text(), QStringLiteral("PYY"));
        QVERIFY(alterar->isEnabled());
    }
}

// "&Excluir" on a candidate another clerk changed after this form read him
// asks as a save does; nothing is deleted unless the clerk says so.
void TestConflictForms::deletionAnswers()
{
    QFETCH(QString, answer);
    FormFixture f;
    QVERIFY(f.ok());
    OpenForm o(f);
    QVERIFY(o.ready);
    renameElsewhere(f);
    // The ordinary deletion confirmation is asked first and the stale question second; both
    // replies are queued before the click.
    f.prompter.answer(true, textoConfirma(kExcluir));
    f.prompter.reply(answer, staleDeletionQuestion());
    o.button("Excluir")->click();
    QCOMPARE(f.prompter.texts(), (QStringList{textoConfirma(kExcluir), staleDeletionQuestion()}));
    if (answer == u"yes") {
        QCOMPARE(countRows(f.db(), QStringLiteral("FOLCANDI")), 0);
        // After a deletion, numero is cleared to 0, as after an alteration.
        QCOMPARE(findWidget<TIntEdit>(o.form.get(), "numero")->value(), 0);
        return;
    }
    QCOMPARE(CandidateStore(f.db()).findByNumber(3)->nom, kTheirName);
    QVERIFY(o.button("Excluir")->isEnabled());
    // Não shows what is stored now; Cancelar leaves the screen as it was.
    QCOMPARE(o.field("nom")->text(), answer == u"no" ? kTheirName : QStringLiteral("JOSE DA SILVA"));
    if (answer == u"no") {
        // Deleting what is shown now asks nothing more.
        f.prompter.answer(true, textoConfirma(kExcluir));
        o.button("Excluir")->click();
        // Three entries: two from the first click, plus only the confirmation from the second.
        QCOMPARE(f.prompter.entries.size(), 3);
        QCOMPARE(countRows(f.db(), QStringLiteral("FOLCANDI")), 0);
    }
}

void TestConflictForms::deletionOfADeletedCandidate()
{
    FormFixture f;
    QVERIFY(f.ok());
    OpenForm o(f);
    QVERIFY(o.ready);
    CandidateStore(f.db()).remove(3);
    f.prompter.answer(true, textoConfirma(kExcluir));
    o.button("Excluir")->click();
    // The confirmation is still asked first; only then does the form find the row gone and report
    // it, after which numero is cleared.
    QCOMPARE(f.prompter.texts(), (QStringList{textoConfirma(kExcluir), alreadyDeletedMessage()}));
    QCOMPARE(findWidget<TIntEdit>(o.form.get(), "numero")->value(), 0);
}

void TestConflictForms::indicatorDeletion()
{
    FormFixture f;
    QVERIFY(f.ok());
    OpenIndicator o(f);
    QVERIFY(o.ready);
    RH_FIND(titulo, QLineEdit, &o.form, "Edesc");
    RH_FIND(excluir, QPushButton, &o.form, "Excluir");
    retitleElsewhere(f);

    f.prompter.answer(true, textoConfirma(kExcluir));
    // Answering no to the stale question keeps the indicator and reloads the stored title,
    // SENADOR.
    f.prompter.answer(false, staleDeletionQuestion());
    excluir->click();
    QVERIFY(IndicatorStore(f.db()).find(QStringLiteral("DEP. SOUZA")));
    QCOMPARE(titulo->text(), QStringLiteral("SENADOR"));
    f.prompter.answer(true, textoConfirma(kExcluir));
    excluir->click();
    QVERIFY(!IndicatorStore(f.db()).find(QStringLiteral("DEP. SOUZA")));
    // Three entries in all: confirmation plus stale question, then only the confirmation on the
    // second click.
    QCOMPARE(f.prompter.entries.size(), 3);
}

QTEST_MAIN(TestConflictForms)
#include "test_conflict_forms.moc"
