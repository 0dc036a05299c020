#pragma once
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace rh::test {

// Stands for the desktop while it lives: records the local files and
// folders the program asks QDesktopServices to open, and opens nothing.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    OpenedFiles();
    ~OpenedFiles() override;

    QStringList paths;

public Q_SLOTS:
    void open(const QUrl& url);
};

}  // namespace rh::test
