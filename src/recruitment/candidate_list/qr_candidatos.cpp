#include "recruitment/candidate_list/qr_candidatos.h"

#include "core/database.h"
#include "recruitment/candidate_list/candidate_listing.h"
#include "report/report_units.h"
#include "report/sql_row_source.h"
#include "report/standard_page_header.h"

namespace rh {

using namespace report;

namespace {

struct Column {
    double x;
    double width;
    const char* title;
    const char* field;
    Qt::Alignment align;
};

const Column kColumns[] = {
    {0, 188, "NOME", "C_NOM", Qt::AlignLeft},
    {196, 64, "NASCIMENTO", "C_CAR2", Qt::AlignHCenter},
    {266, 62, "EST.CIVIL", "C_CAR5", Qt::AlignLeft},
    {334, 58, "INSTRUÇÃO", "C_CAR6", Qt::AlignLeft},
    {398, 120, "FUNÇÃO", "F_DE", Qt::AlignLeft},
    {524, 104, "BAIRRO", "C_END2", Qt::AlignLeft},
    {634, 80, "TELEFONE", "C_END6", Qt::AlignLeft},
};

int position(const QVariant& v)
{
    return v.isNull() ? -1 : v.toInt();
}

}  // namespace

Tqr_candidatos::Tqr_candidatos(const Session& session, const QDate& emissao)
    : BandedReport(title())
{
    Band& head = StandardPageHeader(session, emissao, title()).withoutCompanyCode().addTo(*this, 20);
    const double y = StandardPageHeader::kHeight;
    Band& detail = this->detail(13);
    for (const Column& c : kColumns) {
        const QString field = QString::fromLatin1(c.field);
        head.label(QStringLiteral("t_") + field.toLower(), {c.x, y + 2, c.width, 14}, QString::fromUtf8(c.title),
                   c.align)
            .setFont(sansFont(7, true));
        ReportItem& item = detail.field(field.toLower(), {c.x, 1, c.width, 11}, field, c.align).setFont(sansFont(7));
        if (field == u"C_CAR2")
            item.setFormat([](const QVariant& v) {
                const QDate d = dateValue(v);
                return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
            });
        else if (field == u"C_CAR5")
            item.setFormat([](const QVariant& v) { return candidate_list::estadoCivil(position(v)); });
        else if (field == u"C_CAR6")
            item.setFormat([](const QVariant& v) { return candidate_list::instrucao(position(v)); });
    }
    // Thin rules frame the birth date, the schooling and the district.
    for (int i : {1, 3, 5}) {
        const Column& c = kColumns[i];
        const QString name = QString::fromLatin1(c.field).toLower();
        detail.vline(QStringLiteral("ant_") + name, c.x - 3, 0, 13, 0.4);
        detail.vline(QStringLiteral("dep_") + name, c.x + c.width + 3, 0, 13, 0.4);
    }
    head.hline(QStringLiteral("linha_titulos"), 0, y + 18, contentWidth(), 0.5);
    summary(24).label(QStringLiteral("fim"), {0, 8, contentWidth(), 14}, QStringLiteral("Fim de Relatório"),
                      Qt::AlignRight);
}

void Tqr_candidatos::select(Database& db, const CandidateFilter& filter, CandidateListOrder order)
{
    setRowSource(std::make_unique<SqlRowSource>(CandidateListStore(db).stream(filter, order)));
}

}  // namespace rh
