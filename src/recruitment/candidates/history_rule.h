#pragma once
#include "recruitment/candidates/candidate.h"

#include <QList>
#include <QStringList>

namespace rh::history_rule {

// What the registration form shows of a candidate's history.
struct Shown {
    QString pertence;            // the user who owns the history read
    bool restrito = false;       // "Sim" checked (restricted)
    bool escolhaLivre = true;    // both radio buttons enabled
    QStringList linhas;          // the lines put into the editor
};

// A restricted history is shown only to its owner; to anyone else the
// editor stays empty and the "Sim" choice is fixed. Users are compared
// trimmed.
Shown load(const QList<HistoryLine>& rows, const QString& usuario);

// Whether saving rewrites the history: not when it is restricted and owned
// by someone else than the user saving.
bool writable(bool restrito, const QString& pertence, const QString& usuario);

// The editor's non-empty lines in order (a line of blanks is empty).
QStringList linesToStore(const QString& editorText);

}  // namespace rh::history_rule
