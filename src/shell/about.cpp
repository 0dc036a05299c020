/*
 * Builds the fixed-size "Sobre o Sistema" dialog. A title, the painted logo, the splash text with
 * a second line and the configuration text are stacked in one vertical layout, above a centred
 * default Ok button that accepts the dialog.
 */
#include "shell/about.h"

#include "core/session.h"
#include "shell/artwork.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rh {

TT_about::TT_about(QWidget* parent, const QString& configText) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("TT_about"));
    setWindowTitle(QStringLiteral("Sobre o Sistema"));
    setFixedSize(554, 358);
    auto* box = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Recursos Humanos"), this);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("font: bold 18pt 'Liberation Sans'; color: #1f4e8c;"));
    auto* logo = new QLabel(this);
    logo->setPixmap(artwork::logo(QSize(340, 170)));
    logo->setAlignment(Qt::AlignCenter);
    // kSplashVersion is read as UTF-8 and kMaker as Latin-1, joined by a newline so they show as
    // two centred lines.
    auto* versao = new QLabel(QString::fromUtf8(kSplashVersion) + QStringLiteral("\n") + QString::fromLatin1(kMaker), this);
    versao->setAlignment(Qt::AlignCenter);
    auto* configuracao = new QLabel(configText, this);
    configuracao->setObjectName(QStringLiteral("configuracao"));
    configuracao->setAlignment(Qt::AlignCenter);
    configuracao->setWordWrap(true);
    configuracao->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An empty configText hides the label so it takes no room in the layout; a non-empty one can
    // be selected with the mouse and copied.
    configuracao->setVisible(!configText.isEmpty());
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    box->addWidget(titulo);
    // Stretch factor 1: the logo takes any spare height while the other rows keep their size
    // hints.
    box->addWidget(logo, 1);
    box->addWidget(versao);
    box->addWidget(configuracao);
    box->addWidget(ok, 0, Qt::AlignCenter);
}

}  // namespace rh
