#pragma once

#include "platform/table/values.h"

#include <QStringList>

// What a quote must say about where its supplies come from.
namespace tw {

inline const QString domestic_country = "United States of America";

/// The other countries that have a code, in alphabetical order.
QStringList foreign_country_names();
/// The agency's two letters for a country's name in any letter case; "XX" when it has none.
QString cuntor_long_to_short(const QString& name);
/// Whether that country's products count as domestic ones under the Buy American Act.
bool cuntor_short_to_qualifying_flag(const QString& code);

/// Empty for the empty code.
QString end_product_text(const QString& nf1cod);

struct OriginAnswers {
    QString nf1cod; ///< The end-product code; empty when neither flag of the solicitation applies.
    QString bunfco; ///< The country's name, where the end-product code asks for it.
    QString nf1_cc; ///< Otherwise the country's code, unless the product is declared domestic.
    QString dferfl; ///< Duty-free entry requested.
    QString dffsuc; ///< Foreign supplies in the US.
    QString dfrdpc; ///< Duty paid.
    QString dfdrpa; ///< Duty amount.

    /// Under the names of the work row's extension columns.
    Values values() const;
};

/// The answers that follow from the solicitation's Buy American and trade-agreement flags and the country
/// of origin, all without trailing blanks.
OriginAnswers busflg_nf1flg_to_defaults(const QString& busflg, const QString& nf1flg, const QString& country);

} // namespace tw
