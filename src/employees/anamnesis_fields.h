#pragma once
#include "employees/profile.h"

#include <QColor>
#include <QList>
#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace rh {

// The inputs of the anamnesis sub-pages, found by their names (`an_loc`,
// the remark boxes `an_tab2` …, the lists `an_eti3` …, the answer pairs
// `an_tab1_s` / `an_tab1_n` … and the shift `an_tur1` … `an_tur3`), and
// how an AnamnesisRow is shown in them and read back.
class AnamnesisFields {
public:
    // `page` holds the inputs (the "Anamnese" page of the profile form).
    explicit AnamnesisFields(QWidget* page);

    // Shows a row; without one the texts are emptied and every list shows
    // its first item. Answers other than "1"/"2" (and a shift other than
    // "1".."3") leave their radio buttons as they were.
    void show(const AnamnesisRow* row);
    // The answers on the screen (the date is the caller's).
    AnamnesisRow read() const;
    // Empties the ten text boxes and deselects the six lists.
    void clear();
    // Background of the text boxes and the lists.
    void paint(const QColor& colour);

private:
    struct YesNo {
        QString AnamnesisRow::*member;
        QRadioButton* sim;
        QRadioButton* nao;
    };
    struct Text {
        QString AnamnesisRow::*member;
        QLineEdit* box;
    };
    struct List {
        int AnamnesisRow::*member;
        QComboBox* box;
    };
    QList<YesNo> answers_;
    QList<Text> texts_;
    QList<List> lists_;
    std::array<QRadioButton*, 3> shift_{};
};

// Background colour of an input (line edits, lists, multi-line boxes).
void paintInput(QWidget* input, const QColor& colour);

}  // namespace rh
