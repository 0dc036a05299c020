#include "ui/guarded_application.h"

#include "core/database.h"
#include "core/prompter.h"

#include <QtDebug>
#include <exception>

namespace rh {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

GuardedApplication::~GuardedApplication() = default;

QString GuardedApplication::errorTitle()
{
    return QStringLiteral("Sistema de RH");
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const DbError& e) {
        report(e.text());
    } catch (const std::bad_alloc&) {
        report(QStringLiteral("Memória insuficiente."));
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what()).trimmed();
        report(text.isEmpty() ? QStringLiteral("Erro inesperado.") : text);
    } catch (...) {
        report(QStringLiteral("Erro inesperado."));
    }
    return false;
}

void GuardedApplication::report(const QString& text)
{
    // An error raised while the box of an earlier one is up goes to the
    // log only, so boxes never pile up on each other.
    if (!prompter_ || reporting_) {
        qWarning().noquote() << "RH:" << text;
        return;
    }
    reporting_ = true;
    try {
        prompter_->error(text, errorTitle());
    } catch (...) {
        qWarning().noquote() << "RH:" << text;
    }
    reporting_ = false;
}

}  // namespace rh
