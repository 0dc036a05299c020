/*
 * Decides, with no database or widget access, what a user sees of a history and whether saving may
 * rewrite it, comparing owners trimmed.
 */
#include "recruitment/candidates/history_rule.h"

namespace rh::history_rule {

Shown load(const QList<HistoryLine>& rows, const QString& usuario)
{
    Shown s;
    const QString me = usuario.trimmed();
    for (const HistoryLine& row : rows) {
        // Every row overwrites pertence and restrito, so the last row decides them; a final
        // restricted row of another user fixes the choice even if earlier open lines were shown.
        s.pertence = row.usuario;
        s.restrito = row.flag == u"S";
        // Anything but "S" reads as open, as the "Não" it checks says.
        if (!s.restrito || row.usuario.trimmed() == me) {
            s.linhas << row.texto;
            s.escolhaLivre = true;
        } else {
            s.escolhaLivre = false;
        }
    }
    return s;
}

bool writable(bool restrito, const QString& pertence, const QString& usuario)
{
    const QString owner = pertence.trimmed();
    // An empty owner never blocks saving, so a restricted history with no owner stays writable.
    return !(restrito && !owner.isEmpty() && owner != usuario.trimmed());
}

QStringList linesToStore(const QString& editorText)
{
    QStringList lines;
    QString text = editorText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(0x2029), u'\n');   // paragraph separators of a text document
    for (const QString& line : text.split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines << line;
    return lines;
}

}  // namespace rh::history_rule
