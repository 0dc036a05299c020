#pragma once
#include "report/print_service.h"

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
//  - Elsewhere: a name with "/" is a device or file written directly,
//    opened without waiting (an offline printer's device that would block
//    says it is not ready) and written as it takes the bytes; "PRN" (or
//    nothing) is the default CUPS queue and any other name a CUPS queue,
//    both through `lp -o raw` reading the bytes on its input, after the
//    queue is checked (print_service.h).
// Blocks until done, cancelled or past the deadline: run it off the
// window's thread (print_wait.h).
class RawPrinter {
public:
    static PrintResult send(const QString& arquivo, const QString& impressora, const QString& title,
                            const CancelFlag& cancel, QDeadlineTimer deadline);
    // The queue a printer name means; empty for the default queue.
    static QString queueName(const QString& impressora);
    // Whether the name is a device or file written directly.
    static bool isDevice(const QString& impressora);
};

// The job name of a listing file: the listing's title and the user
// ("Relação de Candidatos - ABC"), from the file's name (RH_ABC.001).
QString listingJobTitle(const QString& arquivo);
// The title of the listing of that number ("001": "Cadastro de
// Candidatos"); empty for another.
QString listingTitle(const QString& number);

// The listing to the session's printer off the window's thread, with the
// prompter's progress window ("Cancelar") and a time limit, then "Fim de
// impressão."; a failure is shown instead, in the system's words.
PrintResult imprime_arquivo(const QString& arquivo, const Session& session, Prompter& prompter,
                            int waitSeconds = 60);
// The same to the printer `impressora` names (a device, "PRN" or a queue),
// the job named `title` (empty: after the file, listingJobTitle).
PrintResult imprime_arquivo(const QString& arquivo, const QString& impressora, Prompter& prompter,
                            int waitSeconds = 60, const QString& title = {});

}  // namespace rh::report
