#pragma once

namespace rh {

// The program's one way out for documents (preview, printing, PDF files,
// listings), kept in the AppContext for the whole run. The report library
// supplies it (report::ReportOutput::of(ctx) makes the engine's own on
// first use; tests put a capturing one there); core only holds it.
class OutputService {
public:
    virtual ~OutputService() = default;
};

}  // namespace rh
