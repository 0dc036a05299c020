/*
 * Helpers shared by the employee forms: the company check of an employee found by code alone,
 * moving multi-line text to and from blobs, and showing the employee's photo. confere_empresa may
 * change the session's company, so callers read the session company only after it returns.
 */
#include "employees/employee_routines.h"

#include "core/app_context.h"
#include "core/database.h"
#include "employees/employee_store.h"
#include "employees/text_blob.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace rh {

bool confere_empresa(AppContext& ctx, QComboBox* todas_as_empresas, const QString& empresaFuncionario)
{
    // The company code is the first three characters of the drop-down's text; an empty drop-down
    // or no drop-down falls back to the session company.
    QString atual = todas_as_empresas ? todas_as_empresas->currentText().left(3) : QString();
    if (atual.isEmpty())
        atual = ctx.session.empresa.str();
    if (empresaFuncionario == atual)
        return true;
    if (!ctx.prompter.confirm(QStringLiteral("Funcionário pertence a empresa ") + empresaFuncionario +
                              QStringLiteral(" Confirme !")))
        return false;
    if (todas_as_empresas) {
        // No break: if several items share the code, the last one stays selected.
        for (int i = 0; i < todas_as_empresas->count(); ++i)
            if (todas_as_empresas->itemText(i).left(3) == empresaFuncionario)
                todas_as_empresas->setCurrentIndex(i);
    }
    // With a company service the switch goes through it; otherwise only the session's company code
    // is replaced.
    if (ctx.companies)
        ctx.companies->switchCompany(empresaFuncionario);
    else
        ctx.session.empresa = empresaFuncionario;
    return true;
}

void le_texto_longo(const QByteArray& blob, QPlainTextEdit* box)
{
    if (blob.isEmpty())
        return;
    box->setPlainText(text_blob::toText(blob));
}

QByteArray grava_texto_longo(const QPlainTextEdit* box)
{
    // toPlainText() would turn non-breaking spaces into plain ones; the raw
    // text keeps every character, with blocks parted by U+2029.
    QString text = box->document()->toRawText();
    // Both separators become '\n', so paragraphs and soft line breaks are stored alike.
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text_blob::fromText(text);
}

QString fotoInvalidaTexto(const QString& code)
{
    return QStringLiteral("A foto do funcionário %1 não é uma imagem JPEG válida e não pode ser mostrada.").arg(code);
}

bool carrega_foto(AppContext& ctx, const QString& code, QLabel* frame)
{
    const std::optional<QByteArray> bytes = EmployeeStore(ctx.db).photo(code);
    // No FOLIMAGE row: the frame keeps whatever it showed, and this is not a failure.
    if (!bytes)
        return true;
    if (bytes->isEmpty()) {
        frame->clear();
        return true;
    }
    QImage image;
    if (!image.loadFromData(*bytes, "JPEG")) {
        frame->clear();
        ctx.prompter.warning(fotoInvalidaTexto(code));
        return false;
    }
    // Scaled into the frame's contents rectangle keeping the aspect ratio, so a tall photo fills
    // the height and leaves side margins.
    const QSize room = frame->contentsRect().size();
    frame->setAlignment(Qt::AlignCenter);
    frame->setPixmap(QPixmap::fromImage(image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return true;
}

}  // namespace rh
