#pragma once
#include "report/print_service.h"

#include <QString>
#include <functional>

namespace rh {
class Progress;
}

namespace rh::report {

// What the clerk reads while a print waits for the service or the device.
QString printWaitLabel(const QString& where, int seconds);

// Runs `work` on a thread of its own while the caller's (the window's)
// thread steps `progress`, so the window keeps answering: the progress
// window shows "Enviando à impressora …" with the seconds waited and
// "Cancelar", which sets the flag the work watches. The work is given the
// deadline `seconds` from now. A work that does not end soon after its
// deadline or the cancel (a device stuck in the kernel) is left to end on
// its own and the print counts as timed out.
PrintResult waitForPrint(Progress& progress, const QString& where, int seconds,
                         std::function<PrintResult(const CancelFlag&, QDeadlineTimer)> work);

}  // namespace rh::report
