#pragma once
#include <QApplication>

namespace rh {

class Prompter;

// The desktop application object. An error that escapes an event handler
// (a database failure nobody caught, a file that cannot be written) is
// shown in an error box titled with the system's name, and the program
// goes on with the next event instead of ending.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    ~GuardedApplication() override;

    // The Prompter that shows the errors; until one is set they are only
    // written to the log.
    void setPrompter(Prompter* prompter) { prompter_ = prompter; }

    bool notify(QObject* receiver, QEvent* event) override;

    // The title of the error box.
    static QString errorTitle();

private:
    void report(const QString& text);
    Prompter* prompter_ = nullptr;
    bool reporting_ = false;
};

}  // namespace rh
