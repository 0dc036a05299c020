#pragma once
#include "report/row_source.h"

#include <QFile>

namespace rh::report {

// A Windows-1252 text file read line by line as rows of one column,
// "LINHA" (the working files that some graphic listings print).
class TextLineRowSource : public RowSource {
public:
    explicit TextLineRowSource(const QString& path);
    // False (and the reason) when the file cannot be opened.
    bool open(QString* error = nullptr);
    QStringList fieldNames() const override { return {QStringLiteral("LINHA")}; }
    bool next() override;
    QVariant value(int column) const override { return column == 0 ? QVariant(line_) : QVariant(); }
    void close() override { file_.close(); }
private:
    QFile file_;
    QString line_;
};

}  // namespace rh::report
