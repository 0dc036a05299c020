#pragma once
#include "core/prompter.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rh::test {

// Records every message and answers questions from a script (OK/Yes when
// the script is empty, unless `defaultAnswer` says otherwise).
class ScriptedPrompter : public Prompter {
public:
    struct Entry { QString kind; QString text; };

    void warning(const QString& text, const QString& title = {}) override;
    void info(const QString& text, const QString& title = {}) override;
    void error(const QString& text, const QString& title = {}) override;
    bool confirm(const QString& text, const QString& title = {}) override;
    bool question(const QString& text, const QString& title = {}) override;
    void beep() override { ++beeps; }

    void answer(bool yes) { answers_ << yes; }
    QStringList texts() const;
    QString last() const { return entries.isEmpty() ? QString() : entries.last().text; }
    void clear() { entries.clear(); beeps = 0; answers_.clear(); }

    QList<Entry> entries;
    QStringList titles;
    int beeps = 0;
    bool defaultAnswer = true;

private:
    bool next();
    QList<bool> answers_;
};

}  // namespace rh::test
