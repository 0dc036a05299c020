#pragma once
#include <QString>

namespace rh::remembered_folder {

// The folder a clerk last chose in a form's folder tree, kept per user of
// this program (the login's user code) in the workstation's own settings
// of the operating-system account, under the form's name (`form`).

// The folder kept, or empty when none was kept or it no longer exists.
QString load(const QString& user, const QString& form);
void save(const QString& user, const QString& form, const QString& folder);

// Where a tree opens when nothing was kept: the Documents folder, else the
// home folder.
QString defaultFolder();

}  // namespace rh::remembered_folder
