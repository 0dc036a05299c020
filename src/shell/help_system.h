#pragma once
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

#include "shell/help_viewer.h"

class QWidget;

namespace rh {

// The three help books travel inside the program ("RH", "FOLHA",
// "WINHELP"). The application's book starts as "RH"; "Conteúdo" makes it
// "FOLHA" for the rest of the run. F1 opens the topic of the focused
// control's help context (the "helpContext" property of the control or of
// the nearest parent that has one) in the current book.
class HelpSystem : public QObject {
    Q_OBJECT
public:
    explicit HelpSystem(QObject* parent = nullptr);
    ~HelpSystem() override;

    const QString& currentBook() const { return book_; }
    void setCurrentBook(const QString& book) { book_ = book; }

    // "Conteúdo": switches to FOLHA and opens its contents page.
    void contents();
    // "Como Usar o Help": the WINHELP book's contents page.
    void helpOnHelp();
    // F1 on a widget (menus included).
    void contextHelp(QWidget* focused);

    static QUrl urlFor(const QString& book, int context);
    static int contextOf(const QWidget* w);

    // Catches F1 anywhere in the application.
    bool eventFilter(QObject* watched, QEvent* event) override;

    THelpViewer* viewer() const { return viewer_.get(); }

private:
    void show(const QUrl& url, QWidget* asker = nullptr);
    QString book_ = QStringLiteral("RH");
    // A window of its own (no parent), made on first use, freed with the
    // help system.
    std::unique_ptr<THelpViewer> viewer_;
};

}  // namespace rh
