/*
 * Builds the frameless splash window: title, painted logo and the splash text in a vertical layout
 * on a white, bordered background, centred on its screen when constructed.
 */
#include "shell/apres.h"

#include "core/session.h"
#include "shell/artwork.h"

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace rh {

TApres::TApres(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TApres"));
    setFixedSize(556, 357);
    setAutoFillBackground(true);
    // The selector names this class, so the background and border apply to the window and not to
    // its child labels.
    setStyleSheet(QStringLiteral("TApres { background: white; border: 1px solid #1f4e8c; }"));
    auto* box = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Recursos Humanos"), this);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("font: bold 20pt 'Liberation Sans'; color: #1f4e8c;"));
    auto* logo = new QLabel(this);
    logo->setPixmap(artwork::logo(QSize(360, 180)));
    logo->setAlignment(Qt::AlignCenter);
    auto* versao = new QLabel(QString::fromUtf8(kSplashVersion), this);
    versao->setAlignment(Qt::AlignCenter);
    versao->setStyleSheet(QStringLiteral("font: 11pt 'Liberation Sans'; color: #333;"));
    box->addWidget(titulo);
    box->addWidget(logo, 1);
    box->addWidget(versao);
    // screen() can be null; then the window stays where the system puts it. Subtracting
    // rect().center() puts the window's middle, not its corner, on the middle of the available
    // area.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

}  // namespace rh
