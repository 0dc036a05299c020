/*
 * Loads Qt's own Brazilian Portuguese qtbase translation from Qt's translations folder and
 * installs it on the application.
 */
#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rh {

bool loadQtTranslations(QCoreApplication& app)
{
    // Parented to the application, so an installed translator lives as long as the application
    // does; after a failed load it is deleted at once.
    auto* translator = new QTranslator(&app);
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                          QStringLiteral("_"), dir)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace rh
