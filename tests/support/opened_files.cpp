/*
 * While it lives, it takes over "file" URLs from QDesktopServices and appends each local path to
 * paths instead of opening it.
 */
#include "tests/support/opened_files.h"

#include <QDesktopServices>

namespace rh::test {

OpenedFiles::OpenedFiles()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

OpenedFiles::~OpenedFiles()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void OpenedFiles::open(const QUrl& url)
{
    paths << url.toLocalFile();
}

}  // namespace rh::test
