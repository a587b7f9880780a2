#pragma once

#include <QStringList>

// The coded answers of a quote line, and the texts that stand for them on the screens.
namespace tw {

// Business type: `bizsiz_qtb`

/// The nineteen descriptions, in the order in which they are offered.
QStringList business_type_descriptions();
/// The description of a stored type, or else the agency's letter for it. The two flags count only for the
/// size letters "L", "S" and "M" that earlier versions stored. An unknown type is a large business.
QString bizsiz_qtb_to_bizsiz_dscp(
    const QString& stored, bool disadvantaged, bool woman_owned, bool description_wanted);
/// The code to store for a description.
QString bizsiz_dscp_to_bizsiz_code(const QString& description);

// Product offered: `procod_bcy`

/// The eleven descriptions, "Not Applicable" first.
QStringList product_offered_descriptions();
/// Both are empty for what the table lacks. The code of "Not Applicable" is the empty one.
QString procod_to_desc(const QString& code);
QString desc_to_procod(const QString& description);

// Item description indicator: `idsind_qb2`

QString idsind_to_code_meaning(const QString& indicator);
/// Whether the item is bought by manufacturer and part number, so that the product offered is asked for.
bool is_bought_by_part_number(const QString& indicator);

// Quality system: `hlqs_qtb`

/// The agency's code: "7" ISO 9001, "6" its tailored form, "2" an equivalent, and "1" for none, or for one
/// that falls short of what the bid board's indicator requires.
QString hlqs_to_dibbs2_hlqcod(const QString& system, const QString& indicator = {});

// Quoting As: `idpo_qtb`

/// 1 Manufacturer, 2 Dealer, 3 QSLM, 4 QSLD; 0 for the "YI" and "NI" of earlier versions.
int idpo_qtb_to_mfg_dealer_code(const QString& stored);
QString mfg_dealer_code_to_idpo_qtb(int choice);

} // namespace tw
