// Writes the program's icon in the sizes desktop menus use, for the
// package: DIR/hicolor/NxN/apps/rh.png.
//
//   rh_icons DIR
#include "shell/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // The offscreen platform lets the icons render without a display; a platform already set in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fputs("uso: rh_icons PASTA\n", stderr);
        // Exit code 2 means wrong usage, and 1 means a directory or file could not be written.
        return 2;
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Example: size 48 gives DIR/hicolor/48x48/apps.
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(args.at(1)).arg(size);
        if (!QDir().mkpath(dir) || !rh::artwork::icon(size).save(dir + QStringLiteral("/rh.png"))) {
            std::fprintf(stderr, "não foi possível gravar %s/rh.png\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
