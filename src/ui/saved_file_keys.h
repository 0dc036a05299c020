#pragma once
#include <QObject>
#include <QString>

class QAction;
class QStatusBar;
class QWidget;

namespace rh {

// The keys that open a file the program has just saved (a PDF, a listing)
// in the desktop's own program, or its folder in the file manager:
// Ctrl+O and Ctrl+Shift+O on the window that holds them. They do nothing
// until a file is named.
//
//   keys_ = new SavedFileKeys(this);
//   keys_->saved(path, QStringLiteral("PDF gravado em"), statusBar);
class SavedFileKeys : public QObject {
    Q_OBJECT
public:
    explicit SavedFileKeys(QWidget* window);

    // Names the file the keys open; with a status bar, tells the clerk
    // there, until the next message, where the file went and which keys
    // open it.
    void saved(const QString& path, const QString& what = {}, QStatusBar* bar = nullptr);
    const QString& path() const { return path_; }

    // "PDF gravado em /x/y.pdf  (Ctrl+O abre o arquivo, Ctrl+Shift+O a pasta)"
    static QString notice(const QString& what, const QString& path);

    // Through QDesktopServices, so a handler set for the "file" scheme sees
    // them; false when there is nothing to open or the desktop refused.
    bool openFile() const;
    bool openFolder() const;

private:
    QString path_;
    QAction* file_ = nullptr;
    QAction* folder_ = nullptr;
};

}  // namespace rh
