#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace rh::report {

// Column names of a row source, looked up without regard to case (the
// PostgreSQL driver reports them in lower case, Oracle in upper case).
class FieldIndex {
public:
    explicit FieldIndex(const QStringList& names);
    int indexOf(const QString& name) const { return index_.value(name.toUpper(), -1); }
    const QStringList& names() const { return names_; }
private:
    QStringList names_;
    QHash<QString, int> index_;
};

// One record copied out of a row source, so a band can still print it
// after the source has moved on (group footers see the last row of their
// group).
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const FieldIndex> fields, QVariantList values)
        : fields_(std::move(fields)), values_(std::move(values)) {}

    bool isEmpty() const { return !fields_; }
    bool has(const QString& name) const { return fields_ && fields_->indexOf(name) >= 0; }
    // The value of a column; a name the source does not have is a
    // programming error and throws std::invalid_argument.
    QVariant value(const QString& name) const;
    // The value as printed: dates as dd/MM/yyyy, texts without trailing
    // blanks (CHAR columns come blank-padded), null as empty.
    QString text(const QString& name) const;
    static QString displayText(const QVariant& v);

private:
    std::shared_ptr<const FieldIndex> fields_;
    QVariantList values_;
};

}  // namespace rh::report
