/*
 * Builds the standard listing header as lines padded on the right. The trailing text of each line
 * (the `maker` text, the date or the page) ends at the given width when the text before it fits.
 */
#include "report/listing_header.h"

#include "core/routines.h"

namespace rh::report {

QString ListingHeader::companyLine(const QString& nomeEmpresa, int width)
{
    static const QString maker = QStringLiteral("TALMERO SOFTWARE");
    // The company name is first padded to 40 characters. The result is then padded so that the
    // `maker` text ends the line.
    return brancos_direita(brancos_direita(nomeEmpresa, 40), width - int(maker.size())) + maker;
}

QString ListingHeader::systemLine(const QString& system, QDate date, int width)
{
    // Width less 10 leaves room for the 10 characters of dd/MM/yyyy.
    return brancos_direita(system, width - 10) + date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString ListingHeader::pageText(int page)
{
    // The page number is zero-filled to four digits, so page 7 gives "Pag 0007" and page 12345
    // keeps all five digits.
    return QStringLiteral("Pag ") + QStringLiteral("%1").arg(page, 4, 10, QLatin1Char('0'));
}

QString ListingHeader::titleLine(const QString& title, int page, int width)
{
    const QString pag = pageText(page);
    return brancos_direita(title, width - int(pag.size())) + pag;
}

QStringList ListingHeader::standard(const QString& nomeEmpresa, const QString& system, QDate date,
                                    const QString& title, const QString& columns, int page, int width)
{
    // Five lines in all, ending with a rule of `width` dashes.
    return {companyLine(nomeEmpresa, width), systemLine(system, date, width), titleLine(title, page, width),
            columns, QString(width, QLatin1Char('-'))};
}

}  // namespace rh::report
