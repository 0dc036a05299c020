#pragma once
#include "core/prompter.h"

class QWidget;

namespace rh {

// The desktop Prompter: Qt message boxes with the system's buttons.
class MessageBoxPrompter : public Prompter {
public:
    explicit MessageBoxPrompter(QString defaultTitle = QStringLiteral("Sistema de RH"));
    void setParentWidget(QWidget* parent) { parent_ = parent; }
    void warning(const QString& text, const QString& title = {}) override;
    void info(const QString& text, const QString& title = {}) override;
    void error(const QString& text, const QString& title = {}) override;
    bool confirm(const QString& text, const QString& title = {}) override;
    bool question(const QString& text, const QString& title = {}) override;
    Reply questionOrCancel(const QString& text, const QString& title = {}) override;
    // A list in an input dialog (OK and Cancel).
    int choose(const QString& text, const QStringList& items, const QString& title = {}) override;
    void beep() override;
    // A ProgressWindow over the active window.
    std::unique_ptr<Progress> progress(const QString& title) override;

    // Width kept beside a box's title for the title bar's icon and buttons.
    static constexpr int kTitleBarRoom = 110;

private:
    QString titleOr(const QString& t) const { return t.isEmpty() ? title_ : t; }
    QWidget* parent_ = nullptr;
    QString title_;
};

}  // namespace rh
