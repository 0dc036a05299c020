#pragma once
#include "employees/uniforms/uniform_summary.h"

#include <QList>
#include <QString>

namespace rh {

class Database;

// The grouped uniform sizes of the active employees of a company.
class UniformStore {
public:
    enum class Measure { Shirt, Trousers, Shoes };   // FP_PD11, FP_PD21, FP_PD31
    static constexpr int kAllCategories = 5;

    explicit UniformStore(Database& db) : db_(db) {}

    // Active employees (C_AT = 0) of the company in the worker categories
    // "01", "03" and "07", of the uniform category `category` (FP_F21; 5
    // for all) and of the job title groups listed (none: every group),
    // counted per size and sex, ordered by size and sex. Each employee
    // counts once, in the group of his job title (employee_job_title.h),
    // even when his job title code is kept by several companies.
    QList<SizeCount> counts(const QString& company, Measure measure, int category, const QList<int>& groups);

private:
    Database& db_;
};

}  // namespace rh
