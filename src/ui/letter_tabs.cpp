/*
 * Builds the strip of tabs "A" to "Z" and turns tab changes into letterChosen. The quiet_ flag is
 * shared between the constructor's currentChanged handler and setLetter, so a tab moved from code
 * emits nothing. A click on the tab that is already current emits again, so the same letter can be
 * listed once more.
 */
#include "ui/letter_tabs.h"

namespace rh {

TLetterTabs::TLetterTabs(QWidget* parent) : QTabBar(parent)
{
    setShape(QTabBar::RoundedSouth);
    setExpanding(false);
    setUsesScrollButtons(false);
    setDrawBase(false);
    setFocusPolicy(Qt::StrongFocus);
    for (char c = 'A'; c <= 'Z'; ++c)
        addTab(QString(QLatin1Char(c)));
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (!quiet_ && index >= 0)
            Q_EMIT letterChosen(tabText(index));
    });
    // A click on the tab already chosen lists again as well.
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == currentIndex())
            Q_EMIT letterChosen(tabText(index));
    });
}

QString TLetterTabs::letter() const
{
    // With no current tab (index -1) it answers "A", the whole list.
    return currentIndex() >= 0 ? tabText(currentIndex()) : QStringLiteral("A");
}

void TLetterTabs::setLetter(const QString& letter)
{
    // For example, "c" gives 'C' - 'A' = 2, the third tab, and an empty letter gives the first
    // tab. Anything outside A to Z returns with the tab unchanged.
    const int index = letter.isEmpty() ? 0 : letter.at(0).toUpper().unicode() - 'A';
    if (index < 0 || index >= count())
        return;
    quiet_ = true;
    setCurrentIndex(index);
    quiet_ = false;
}

}  // namespace rh
