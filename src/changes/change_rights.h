#pragma once
#include <QString>
#include <QStringList>

namespace rh {

struct Session;

// Who may read which changes: the users who may open the form of the
// record (the rights positions of the menu), so the history never shows
// more than the forms do. A password change is shown only to its user.
bool mayViewChanges(const QString& table, const QString& key, const Session& session);

// The record a form shows its history for: the caption of the window,
// the tables its changes are recorded under and its key.
struct ChangeRecord {
    QString caption;
    QStringList tables;
    QString key;
};

// A candidate with his history lines, references, former jobs and notes.
ChangeRecord candidateChanges(int numero);
// The indicator of that name.
ChangeRecord indicatorChanges(const QString& nome);
// An employee's profile: identification and uniform, and the pages the
// session may open (clinical data, anamnesis, follow-up texts).
ChangeRecord profileChanges(const QString& company, const QString& code, const Session& session);
// The courses an employee took.
ChangeRecord coursesTakenChanges(const QString& company, const QString& code);
// A course of the catalogue.
ChangeRecord courseChanges(const QString& code);
// A model of the configurable employee report.
ChangeRecord reportModelChanges(int number);
// The general parameters.
ChangeRecord parametersChanges();

}  // namespace rh
