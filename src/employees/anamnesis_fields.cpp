/*
 * Binds each AnamnesisRow column, reached through member pointers from textColumns and
 * listColumns, to an input found by name on the page: a text box, a yes/no radio pair or a list,
 * with the shift kept by three radio buttons. show and read move a row into and out of those
 * inputs, while clear and paint touch only the texts and lists.
 */
#include "employees/anamnesis_fields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace rh {

namespace {

// Q_ASSERT_X stops debug builds on a missing input; release builds get null.
template <typename W>
W* named(QWidget* page, const QString& name)
{
    W* w = page->findChild<W*>(name);
    Q_ASSERT_X(w, "AnamnesisFields", qPrintable(name));
    return w;
}

}  // namespace

void paintInput(QWidget* input, const QColor& colour)
{
    QPalette p = input->palette();
    p.setColor(QPalette::Base, colour);
    if (qobject_cast<QComboBox*>(input))
        p.setColor(QPalette::Button, colour);
    input->setPalette(p);
}

AnamnesisFields::AnamnesisFields(QWidget* page)
{
    for (const auto& c : AnamnesisRow::textColumns()) {
        const QString name = QString::fromLatin1(c.column).mid(3).toLower();  // "T2_TAB1" -> "tab1"
        // The shift has no single input: shift_ holds its three radio buttons.
        if (name == u"tur")
            continue;
        if (name == u"loct") {
            texts_ << Text{c.member, named<QLineEdit>(page, QStringLiteral("an_loc"))};
        } else if (auto* sim = page->findChild<QRadioButton*>(QStringLiteral("an_%1_s").arg(name))) {
            answers_ << YesNo{c.member, sim, named<QRadioButton>(page, QStringLiteral("an_%1_n").arg(name))};
        } else {
            texts_ << Text{c.member, named<QLineEdit>(page, QStringLiteral("an_") + name)};
        }
    }
    for (const auto& c : AnamnesisRow::listColumns()) {
        const QString name = QString::fromLatin1(c.column).mid(3).toLower();
        lists_ << List{c.member, named<QComboBox>(page, QStringLiteral("an_") + name)};
    }
    for (int i = 0; i < 3; ++i)
        shift_[i] = named<QRadioButton>(page, QStringLiteral("an_tur%1").arg(i + 1));
}

void AnamnesisFields::show(const AnamnesisRow* row)
{
    const AnamnesisRow empty{};
    const AnamnesisRow& r = row ? *row : empty;
    for (const Text& t : texts_)
        t.box->setText(r.*t.member);
    for (const List& l : lists_)
        l.box->setCurrentIndex(row ? qBound(-1, r.*l.member, l.box->count() - 1) : 0);
    // Without a row the answers and the shift keep what they showed.
    if (!row)
        return;
    for (const YesNo& a : answers_) {
        if (r.*a.member == u"1")
            a.sim->setChecked(true);
        else if (r.*a.member == u"2")
            a.nao->setChecked(true);
    }
    const int shift = r.tur.toInt() - 1;
    // Only "1", "2" or "3" picks a button: "12" fails on length, and text that is no number reads
    // as 0, giving -1.
    if (r.tur.size() == 1 && shift >= 0 && shift < 3)
        shift_[shift]->setChecked(true);
}

AnamnesisRow AnamnesisFields::read() const
{
    AnamnesisRow r;
    for (int i = 0; i < 3; ++i)
        if (shift_[i]->isChecked())
            r.tur = QString::number(i + 1);
    for (const Text& t : texts_)
        r.*t.member = t.box->text();
    for (const List& l : lists_)
        r.*l.member = l.box->currentIndex();
    for (const YesNo& a : answers_)
        r.*a.member = a.sim->isChecked() ? QStringLiteral("1") : a.nao->isChecked() ? QStringLiteral("2") : QString();
    return r;
}

void AnamnesisFields::clear()
{
    for (const Text& t : texts_)
        t.box->clear();
    for (const List& l : lists_)
        l.box->setCurrentIndex(-1);
}

void AnamnesisFields::paint(const QColor& colour)
{
    for (const Text& t : texts_)
        paintInput(t.box, colour);
    for (const List& l : lists_)
        paintInput(l.box, colour);
}

}  // namespace rh
