/*
 * Turns a failed file operation into a Portuguese reason for the user. fileErrorText first looks
 * the device's English error text up in a table built once from the C library's texts for the
 * known numbers and from texts Qt writes itself. Failing that, it tries the QSaveFile wording,
 * then the caller's errno, and last the device's error category. systemErrorText serves each of
 * these paths and any caller that has only an errno.
 */
#include "core/file_error.h"

#include <QFileDevice>
#include <QHash>
#include <cerrno>
#include <cstring>
#include <utility>

namespace rh {

namespace {

// One known error number and the reason shown for it.
struct Reason {
    int number;
    const char* text;
};

// The failures a user meets with files, devices and disks.
constexpr Reason kReasons[] = {
    {ENOENT, "arquivo ou pasta inexistente"},
    {EACCES, "permissão negada"},
    {EPERM, "operação não permitida"},
    {EISDIR, "o nome é de uma pasta"},
    {ENOTDIR, "parte do caminho não é uma pasta"},
    {ENOSPC, "não há espaço no disco"},
    {EFBIG, "o arquivo passou do tamanho máximo permitido"},
#ifdef EDQUOT
    {EDQUOT, "a cota de disco do usuário se esgotou"},
#endif
    {EROFS, "o disco só permite leitura"},
    {EIO, "erro de leitura ou gravação no disco"},
    {ENAMETOOLONG, "nome de arquivo longo demais"},
    {EMFILE, "arquivos abertos demais"},
    {ENFILE, "arquivos abertos demais no sistema"},
    {EEXIST, "o arquivo já existe"},
    {EBUSY, "o arquivo ou dispositivo está em uso"},
    {ENXIO, "dispositivo inexistente ou desligado"},
    {ENODEV, "dispositivo inexistente"},
    {EPIPE, "a saída foi fechada"},
    {ELOOP, "ligações simbólicas demais no caminho"},
    {EXDEV, "o arquivo não pode ser movido para outro disco"},
    {EINVAL, "operação inválida para este arquivo"},
};

// Texts Qt writes itself instead of the C library's.
const std::pair<const char*, int> kQtTexts[] = {
    {"Filename refers to a directory", EISDIR},
    {"Partial write. Partition full?", ENOSPC},
    {"No file engine available or engine does not support UnMapExtension", EINVAL},
    {"Permission denied", EACCES},
    {"Too many open files", EMFILE},
    {"No such file or directory", ENOENT},
    {"No space left on device", ENOSPC},
};

// The C library's text of each known number (in the language of the
// running program, as Qt reads it) → the number.
const QHash<QString, int>& numbersByText()
{
    // Built on the first call only, as a function-local static initialised once even across
    // threads. strerror is read at that moment, so its texts are in the locale then in force.
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        for (const Reason& r : kReasons)
            t.insert(QString::fromLocal8Bit(std::strerror(r.number)).trimmed(), r.number);
        // These go in after the C library's texts, so where a Qt text equals a strerror text,
        // QHash::insert replaces that entry with the Qt text's number.
        for (const auto& [text, number] : kQtTexts)
            t.insert(QString::fromLatin1(text), number);
        return t;
    }();
    return table;
}

QString categoryText(QFileDevice::FileError error)
{
    // Reached only when neither the error text nor errno gave a number.
    switch (error) {
    case QFileDevice::ReadError: return QStringLiteral("erro de leitura");
    case QFileDevice::WriteError: return QStringLiteral("erro de gravação");
    case QFileDevice::OpenError: return QStringLiteral("o arquivo não pôde ser aberto");
    case QFileDevice::PermissionsError: return QStringLiteral("permissão negada");
    case QFileDevice::AbortError: return QStringLiteral("a gravação foi interrompida");
    case QFileDevice::RenameError: return QStringLiteral("o arquivo não pôde ser renomeado");
    case QFileDevice::RemoveError: return QStringLiteral("o arquivo não pôde ser removido");
    case QFileDevice::ResizeError: return QStringLiteral("o tamanho do arquivo não pôde ser alterado");
    case QFileDevice::CopyError: return QStringLiteral("o arquivo não pôde ser copiado");
    case QFileDevice::ResourceError: return QStringLiteral("faltam recursos do sistema (disco cheio?)");
    case QFileDevice::TimeOutError: return QStringLiteral("o tempo de espera se esgotou");
    case QFileDevice::PositionError: return QStringLiteral("erro de posicionamento no arquivo");
    // These three get the generic text below.
    case QFileDevice::FatalError:
    case QFileDevice::UnspecifiedError:
    case QFileDevice::NoError: break;
    }
    return QStringLiteral("falha do sistema de arquivos");
}

}  // namespace

QString systemErrorText(int errorNumber)
{
    // A linear search of a small table; the first entry with the number wins.
    for (const Reason& r : kReasons)
        if (r.number == errorNumber)
            return QString::fromUtf8(r.text);
    // An unknown number still reaches the user as "erro N do sistema", with the number itself.
    return QStringLiteral("erro %1 do sistema").arg(errorNumber);
}

QString fileErrorText(const QFileDevice& file, int errorNumber)
{
    const QString text = file.errorString().trimmed();
    // The match is on the whole trimmed text. "No space left on device" maps to ENOSPC and gives
    // "não há espaço no disco", but a text with anything added, such as a file name, misses and
    // falls through.
    const auto it = numbersByText().constFind(text);
    if (it != numbersByText().constEnd())
        return systemErrorText(*it);
    // "Existing file … is not writable" (QSaveFile).
    if (text.startsWith(QLatin1String("Existing file")) && text.endsWith(QLatin1String("is not writable")))
        return systemErrorText(EACCES);
    // errno is used only after Qt's own text gave nothing, so a recognised text takes precedence;
    // zero means the caller had none.
    if (errorNumber != 0)
        return systemErrorText(errorNumber);
    return categoryText(file.error());
}

}  // namespace rh
