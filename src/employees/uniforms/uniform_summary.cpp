#include "employees/uniforms/uniform_summary.h"

namespace rh {

MeasureColumns buildMeasureColumns(const QList<SizeCount>& counts)
{
    MeasureColumns m;
    for (const SizeCount& c : counts) {
        const QString size = c.size.trimmed();
        const bool male = c.sex == 0;
        qsizetype line = m.sizes.indexOf(size);
        // Only the first line of each size holds a size; spacers are empty
        // and never match, except an empty size, which is looked up on the
        // size lines alone.
        if (size.isEmpty()) {
            line = -1;
            for (qsizetype i = 0; i < m.sizes.size(); i += 2)
                if (m.sizes.at(i).isEmpty())
                    line = i;
        }
        if (line < 0) {
            m.sizes << size << QString();
            m.male << (male ? QString::number(c.count) : QString()) << QString();
            m.female << (male ? QString() : QString::number(c.count)) << QString();
        } else {
            (male ? m.male : m.female)[line] = QString::number(c.count);
        }
        (male ? m.totalMale : m.totalFemale) += c.count;
    }
    return m;
}

QString totalText(int total)
{
    return total > 0 ? QString::number(total) : QString();
}

}  // namespace rh
