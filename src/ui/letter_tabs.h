#pragma once
#include <QTabBar>

namespace rh {

// The strip of 26 tabs "A" to "Z" under the grids of the look-up forms.
// Choosing a tab (mouse, arrow keys) emits letterChosen; "A" stands for the
// whole list.
class TLetterTabs : public QTabBar {
    Q_OBJECT
public:
    explicit TLetterTabs(QWidget* parent = nullptr);

    // The letter of the current tab ("A" … "Z").
    QString letter() const;
    // Selects the tab of the letter without emitting letterChosen.
    void setLetter(const QString& letter);

Q_SIGNALS:
    void letterChosen(const QString& letter);

private:
    bool quiet_ = false;
};

}  // namespace rh

using rh::TLetterTabs;
