/*
 * Builds the text blocks of a quotation request. rfq_text picks one of three layouts, and each
 * joins item fields with lines looked up in the notice's other tables by trn_id_a12. Optional
 * pieces go through wrapped, which drops the label and line end along with an empty value. The
 * set-up keys ending in _x02 steer the rfq_1 layout alone.
 */
#include "viewer/rfq_texts.h"

#include "core/date_utilities.h"
#include "core/key_store.h"
#include "core/value_utilities.h"

namespace tw {
namespace {

const QString line_end = "\r\n";

// The match is exact, so a stored "Yes" counts as off.
bool is_on(const QString& setting, const QString& when_unset)
{
    return getkey_or(setting, when_unset) == "yes";
}

/// Nothing at all when the value is empty.
QString wrapped(const QString& before, const QString& value, const QString& after)
{
    return value.isEmpty() ? QString() : before + value + after;
}

QString characteristics(const Fields& item)
{
    // A table without this column still yields two line ends, so the text that follows starts
    // after a blank line.
    if (!item.has_column("pidtxt_a12"))
        return line_end + line_end;
    return line_end + trim(text_of(item, "techch_a12")) + line_end + trim(item.text("pidtxt_a12"));
}

QString raw_material_text(const Fields& item, const NoticeTables& notice)
{
    QString text = trim(text_of(item, "desc")) + characteristics(item)
        + wrapped(line_end, a16_view_to_iaw_text(notice.documents, item.integer("trn_id_a12")), {});
    // Without pidtxt_a12, the two line ends from characteristics meet the one before the IAW
    // lines; three in a row become two, leaving one blank line.
    return text.replace(line_end.repeated(3), line_end.repeated(2));
}

QString nsn_and_part_numbers_text(const Fields& item, const NoticeTables& notice)
{
    return wrapped("NSN: ", trim(text_of(item, "nsn")), line_end) + trim(text_of(item, "desc")) + line_end
        + mcr_to_text(notice.part_numbers, item.integer("trn_id_a12"));
}

QString rfq_1_text(const Fields& item, const NoticeTables& notice)
{
    const int trn_id = item.integer("trn_id_a12");
    const auto if_on = [&](const char* setting, const char* when_unset, const char* column) {
        return is_on(setting, when_unset) ? trim(text_of(item, column)) : QString();
    };
    // Each number brings its own trailing space. If all three are empty or off, the line below
    // adds no line end either.
    const QString numbers = wrapped("NSN: ", if_on("nsn_ok_x02", "yes", "nsn"), " ")
        + wrapped("SOL: ", if_on("sol_ok_x02", "no", "solicit_id"), " ")
        + wrapped("PurReq: ", if_on("prn_ok_x02", "no", "ype_no"), " ");

    QString text = wrapped({}, numbers, line_end) + wrapped({}, trim(text_of(item, "desc")), line_end);
    // The acquisition code is part of the suffix, so it goes too when the AMC is empty or off.
    // With amcode_a12 "1" and acq "G" the line reads "AMC:1-G".
    text +=
        wrapped("AMC:", if_on("amc_ok_x02", "no", "amcode_a12"), '-' + trim(text_of(item, "acq")) + line_end);
    text += wrapped("Our part reference no:", if_on("vpn_ok_x02", "no", "vpn"), line_end);
    if (is_on("chr_ok_x02", "yes"))
        text += characteristics(item) + line_end;
    if (is_on("iaw_ok_x02", "yes"))
        text += wrapped(line_end, a16_view_to_iaw_text(notice.documents, trn_id), line_end);
    if (is_on("mcr_ok_x02", "yes"))
        text += wrapped({}, mcr_to_text(notice.part_numbers, trn_id), line_end);
    // The award history has no yes/no key: a count of 0 leaves it out, heading included.
    return text
        + phs_to_text(notice.history, trn_id, Decimal::leading(getkey_or("ph_cnt_x02", "10")).clamped_int());
}

} // namespace

QString rfq_text(RfqText kind, const Fields& item, const NoticeTables& notice)
{
    switch (kind) {
    case RfqText::rfq_1: return rfq_1_text(item, notice);
    case RfqText::raw_material: return raw_material_text(item, notice);
    case RfqText::nsn_and_part_numbers: return nsn_and_part_numbers_text(item, notice);
    case RfqText::none: break;
    }
    return {};
}

QString mcr_to_text(const Table& part_numbers, int trn_id)
{
    QString lines;
    for (const Row& part : part_numbers_of(part_numbers, trn_id))
        lines += fmt("%1 %2 %3", part.padded("part_no"), pad_right(part.text("mcage"), 5),
                     part.padded("mfg_name").left(30))
            + line_end;
    note_started("mcr_to_text");
    return wrapped(
        pad_right("Manufacturer's Part Number", 32) + " CAGE  Manufacturer's Name" + line_end, lines, {});
}

QString phs_to_text(const Table& history, int trn_id, int most_lines)
{
    QString lines;
    for (const Row& award : history_of(history, trn_id)) {
        // Tested before it is lowered: 2 lets two awards through and stops at the third, while 0
        // or less lets none through.
        if (most_lines-- <= 0)
            break;
        // An award without a date has no date either, and its line is so much shorter.
        const QStringList cells{dtoc_mm_dd_yy(award.date("date")), pad_right(award.text("contract"), 16),
            pad_right(award.text("cage"), 5), pad_right(award.text("supplier"), 16),
            numeric_comma(award.number("quantity"), 8, 0, true), award.padded("unit"),
            numeric_comma(award.number("unit_price"), 10, 3, true)};
        // The joining space keeps cells under the heading: a contract padded to 16 plus one space
        // matches the 17 characters of "Contract Number  ".
        lines += cells.join(' ') + line_end;
    }
    note_started("phs_to_text");
    return wrapped(
        "Awd Date Contract Number  CAGE  Supplier Name    Quantity UM Unit Price" + line_end, lines, {});
}

QString doc_info_to_iaw_string(const DocumentReference& document)
{
    note_started("doc_info_to_iaw_string");
    // The revision date is in the suffix of "Amend No ", so a document without a revision shows
    // neither.
    return fmt("IAW %1 No %2 %3%4 Dtd %5 ", document.type, document.cage, document.number,
               wrapped(" ", document.type_code, {}), dtoc_mm_dd_yy(document.date))
        + wrapped("Amend No ", document.revision, " Dtd " + dtoc_mm_dd_yy(document.revision_date) + ' ')
        + wrapped("Type ", document.type_number, {});
}

QString a16_view_to_iaw_text(const Table& documents, int trn_id)
{
    QString lines;
    for (const Row& row : documents_of(documents, trn_id)) {
        const auto text = [&](const char* column) { return trim(row.text(column)); };
        // Filled by position, so this order must follow the fields of DocumentReference.
        lines += doc_info_to_iaw_string(
            {upper(text("ssdtyp_a16")), text("d_cage_a16"), text("dwg_no_a16"), row.date("docdte_a16"),
                text("ctdrev_a16"), row.date("revdte_a16"), text("ty_no_a16"), text("doctyp_a16")});
        lines += line_end;
    }
    note_started("a16_view_to_iaw_text");
    return lines;
}

QString pic_to_desc(const QString& code)
{
    static const QHash<QString, QString> meanings{{"1", "Origin"}, {"2", "Destination"},
        {"A", "Commercial Item"}, {"B", "Complex Item"}, {"C", "Critical Item-Always at Origin"},
        {"D", "Sensitive Item-Inspected at Origin"}};
    // Case matters: " a" is trimmed to "a" and gives "Not Defined".
    return meanings.value(trim(code), "Not Defined");
}

} // namespace tw
