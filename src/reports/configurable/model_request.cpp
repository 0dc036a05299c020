/*
 * Turns a stored ReportModel into the attribute lines and the ListingRequest that a run uses. It
 * also describes the twelve filter fields and completes a typed filter value according to its
 * field's spec.
 */
#include "reports/configurable/model_request.h"

#include "core/text_field_rule.h"
#include "reports/configurable/attribute_line.h"
#include "reports/configurable/expression.h"

namespace rh::configurable {

QStringList attributeLinesOf(const ReportModel& model)
{
    QStringList lines;
    for (const ModelField& f : model.fields)
        lines << AttributeLine{f.caption, f.column, f.type.isEmpty() ? QLatin1Char(' ') : f.type.at(0), f.width,
                               f.decimals, f.align.isEmpty() ? QLatin1Char(' ') : f.align.at(0)}
                     .text();
    return lines;
}

ListingRequest requestFromModel(const ReportModel& model, const QString& company)
{
    ListingRequest r;
    r.model = model.number;
    r.cabec = model.name;
    r.attributeLines = attributeLinesOf(model);
    Expression e;
    e.setLines(model.shown, model.hidden);
    // The alternatives are grouped before the hidden text is taken, so a stored model runs with
    // the same expression form as one composed on the form.
    e.groupAlternatives();
    r.expression = e.hidden();
    r.selection.company = company;
    r.selection.consolidate = model.consolidate;
    r.selection.order = model.order;
    // Twelve blank filters, one for each of the fields f1 to f12.
    r.selection.filters = QStringList(12, QString());
    r.outputKind = model.outputKind;
    r.lineSkip = model.lineSkip;
    r.summaryKind = model.summaryKind;
    r.storedFault = model.rangeFault;
    return r;
}

}  // namespace rh::configurable


namespace rh::configurable {

FilterSpec filterSpec(int field)
{
    switch (field) {
    case 1: case 2: case 4: case 6: return {6, 6, 0};
    case 3: case 5: return {7, 7, -1};
    case 7: case 8: return {40, 0, 1};
    case 9: case 10: return {11, 0, 0};
    case 11: case 12: return {3, 3, 0};
    }
    // A field number outside 1–12 gets a length of 0, so completeFilter cuts its text to nothing
    // before normalizing.
    return {0, 0, 1};
}

QString completeFilter(int field, const QString& text)
{
    const FilterSpec s = filterSpec(field);
    // The text is trimmed and cut to the field's length before the fill and tag are applied.
    QString t = text.trimmed().left(s.maxLength);
    return TextFieldRule::normalized(t, s.fill, s.tag);
}

}  // namespace rh::configurable
