#include "tests/support/scripted_prompter.h"

namespace rh::test {

void ScriptedPrompter::warning(const QString& text, const QString& title)
{
    entries << Entry{QStringLiteral("warning"), text};
    titles << title;
}

void ScriptedPrompter::info(const QString& text, const QString& title)
{
    entries << Entry{QStringLiteral("info"), text};
    titles << title;
}

void ScriptedPrompter::error(const QString& text, const QString& title)
{
    entries << Entry{QStringLiteral("error"), text};
    titles << title;
}

bool ScriptedPrompter::confirm(const QString& text, const QString& title)
{
    entries << Entry{QStringLiteral("confirm"), text};
    titles << title;
    return next();
}

bool ScriptedPrompter::question(const QString& text, const QString& title)
{
    entries << Entry{QStringLiteral("question"), text};
    titles << title;
    return next();
}

QStringList ScriptedPrompter::texts() const
{
    QStringList t;
    for (const Entry& e : entries)
        t << e.text;
    return t;
}

bool ScriptedPrompter::next()
{
    return answers_.isEmpty() ? defaultAnswer : answers_.takeFirst();
}

}  // namespace rh::test
