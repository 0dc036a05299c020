#pragma once
#include <QString>

namespace rh {
class Prompter;
struct Session;
}

namespace rh::report {

// Copies a listing file line by line, each line followed by CR LF, to a
// character printer, so the printer's control bytes inside the lines reach
// it unchanged and in order.
//  - Windows: the device named by `impressora` ("PRN", "LPT1",
//    "\\server\printer") opened as a file.
//  - Elsewhere: a name with "/" is a device or file written directly;
//    "PRN" (or nothing) is the default CUPS queue and any other name a
//    CUPS queue, both through `lp -o raw` reading the bytes on its input.
class RawPrinter {
public:
    // False and the reason on failure.
    static bool send(const QString& arquivo, const QString& impressora, QString* error);
    // The arguments given to lp for a printer name.
    static QStringList lpArguments(const QString& impressora);
};

// The listing to the session's printer, then "Fim de impressão."; a
// failure is shown instead. True when the listing was sent.
bool imprime_arquivo(const QString& arquivo, const Session& session, Prompter& prompter);

}  // namespace rh::report
