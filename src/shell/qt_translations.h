#pragma once

class QCoreApplication;

namespace rh {

// Qt's own dialogs and buttons (file dialogs, "OK"/"Cancelar", context menus)
// in Brazilian Portuguese, from Qt's translation files when installed.
// Returns false when none could be loaded (the texts stay in English).
bool loadQtTranslations(QCoreApplication& app);

}  // namespace rh
