#include "shell/help_viewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace rh {

THelpViewer::THelpViewer(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("THelpViewer"));
    setWindowTitle(QStringLiteral("Ajuda"));
    resize(640, 520);
    auto* box = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* conteudo = new QPushButton(QStringLiteral("&Conteúdo"), this);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    auto* avancar = new QPushButton(QStringLiteral("&Avançar"), this);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    for (QPushButton* b : {conteudo, voltar, avancar, fechar}) {
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    bar->addStretch(1);
    box->addLayout(bar);
    box->addWidget(browser_, 1);
    browser_->setOpenExternalLinks(false);
    connect(conteudo, &QPushButton::clicked, this, [this] { browser_->setSource(home_); });
    connect(voltar, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(avancar, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    connect(browser_, &QTextBrowser::backwardAvailable, voltar, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, avancar, &QPushButton::setEnabled);
}

void THelpViewer::open(const QUrl& url, QWidget* asker)
{
    QUrl home = url;
    home.setFragment(QString());
    home_ = home;
    browser_->setSource(url);
    if (url.hasFragment())
        browser_->scrollToAnchor(url.fragment());
    // Opened from a modal form, help must be usable at once: it becomes modal
    // itself, above that form. From the main window it stays modeless.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == this)
        modal = nullptr;
    // The window to stand above: the modal form, else the one that asked.
    QWidget* above = modal ? modal : (asker ? asker->window() : nullptr);
    if (above == this)
        above = nullptr;
    // Behind a form that stays on top nobody would see the help, and the
    // next keys would go to it unseen: it stays on top as well then.
    const bool onTop = above && above->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);   // hides it: shown again below
    if (modal) {
        if (isVisible() && windowModality() != Qt::ApplicationModal)
            hide();
        setWindowModality(Qt::ApplicationModal);
    } else if (!isVisible()) {
        setWindowModality(Qt::NonModal);
    }
    winId();   // the native window, told before it shows whose it is
    if (QWindow* mine = windowHandle())
        mine->setTransientParent(above ? above->windowHandle() : nullptr);
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

QUrl THelpViewer::currentUrl() const
{
    return browser_->source();
}

QString THelpViewer::currentText() const
{
    return browser_->toPlainText();
}

}  // namespace rh
