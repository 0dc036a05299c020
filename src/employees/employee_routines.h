#pragma once
#include <QByteArray>
#include <QString>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace rh {

struct AppContext;

// The company check of an employee found by registration code alone. When
// the employee's company differs from the current company of the form's
// `todas_as_empresas` drop-down, asks "Funcionário pertence a empresa …
// Confirme !"; on OK selects that company in the drop-down and switches the
// session to it (true), on Cancel answers false. Equal companies: true.
bool confere_empresa(AppContext& ctx, QComboBox* todas_as_empresas, const QString& empresaFuncionario);

// Loads a text blob into a multi-line box; an empty blob leaves the box as
// it was (callers clear it first).
void le_texto_longo(const QByteArray& blob, QPlainTextEdit* box);
// The blob of a multi-line box's text.
QByteArray grava_texto_longo(const QPlainTextEdit* box);

// Shows the employee's photo (FOLIMAGE) in the frame, scaled into it and
// centred. A row without bytes empties the frame; no row leaves it as it
// was. Bytes that are not a JPEG image empty the frame and say so; the
// caller goes on. Returns false only when the photo could not be shown.
bool carrega_foto(AppContext& ctx, const QString& code, QLabel* frame);

// The message of a photo that is not a JPEG image.
QString fotoInvalidaTexto(const QString& code);

}  // namespace rh
