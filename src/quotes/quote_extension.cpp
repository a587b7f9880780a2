/*
 * Moves the later answers of a quote line between the tagged text in `gennte_qtb` and the `_bcy`
 * columns of a work row. One ordered table pairs tags with columns and serves both directions.
 * `put_bcy` reads columns that `get_bcy` adds, so a row is unpacked before it is packed. The
 * remaining functions work on a text alone, without a table.
 */
#include "quotes/quote_extension.h"

#include "platform/base/text.h"
#include "quotes/buy_american.h"
#include "quotes/code_tables.h"
#include "quotes/quote_layouts.h"
#include "quotes/tagged_text.h"

namespace tw {

namespace {

// The column follows from the name, as `procod` gives `procod_bcy`, unless a second value is
// given: `bd9_tab` belongs to `bd9tab_bcy`.
struct Element {
    QString name;
    QString column = name + "_bcy";
};

/// In the order in which they are written, behind the version.
const Element elements[] = {{"procod"}, {"qt_4cg"}, {"nf1cod"}, {"bunfco"}, {"nf1_cc"}, {"dferfl"},
    {"dffsuc"}, {"dfrdpc"}, {"dfdrpa"}, {"minqty"}, {"bd9_tab", "bd9tab_bcy"}, {"bda_tab", "bdatab_bcy"},
    {"pnotes"}, {"gennte"}, {"pkgnte"}};

// `ver_no` and `snowqt` are recognised on reading but are not in `elements`, so `put_bcy` writes
// the version itself and drops `snowqt`.
QStringList element_names()
{
    QStringList names{"ver_no", "snowqt"};
    for (const Element& element : elements)
        names << element.name;
    return names;
}

ElementReader::Elements read_elements(const QString& text)
{
    return ElementReader(text).read(element_names());
}

QString product_offered_by_older_line(const Fields& line)
{
    // Bid type 3 with reason "PS" gives "3", but type 4 with "PS" gives "1"; an alternate is "2"
    // whatever its reason.
    if (!is_bought_by_part_number(line.text("idsind_qb2")))
        return {};
    const auto type = static_cast<BidType>(line.integer("bidtyp_qtb"));
    if (type == BidType::alternate)
        return "2";
    return type != BidType::no_quote && line.text("p0301_qtb") == "PS" ? "3" : "1";
}

/// What an older line would have said, had it known the extension text.
ElementReader::Elements elements_of_older_line(const Fields& line, const QString& notes)
{
    const QString product = product_offered_by_older_line(line);
    const bool needs_remarks = !product.isEmpty() && product != "1";
    return {{"procod", product}, {"pnotes", needs_remarks ? notes : QString()}, {"gennte", notes},
        {"pkgnte", trim_right(line.text("pkgnte_qtb"))}};
}

} // namespace

void get_bcy(Table& work)
{
    if (!work.has_column("procod_bcy")) {
        // Remembers the position across the adding of columns; 0 stands for past the end.
        const int current = work.at_end() ? 0 : work.record_number();
        work.add_columns(bcy_columns());
        current > 0 ? work.go_to(current) : work.go_past_end();
    }
    if (work.at_end())
        return;

    const QString notes = trim_right(work.text("gennte_qtb"));
    auto read = read_elements(notes);
    // The version tag alone tells extension text from plain notes.
    if (read["ver_no"].isEmpty())
        read = elements_of_older_line(work, notes);

    Values values{{"snowqt_bcy", Decimal::leading(read["snowqt"]).clamped_int()}};
    for (const Element& element : elements)
        values.set(element.column, read[element.name]);
    // Must follow the loop above, so that the defaults replace what the text gave for the same
    // columns.
    if (work.integer("idnsrc_qb2") == 0) {
        const OriginAnswers defaults = busflg_nf1flg_to_defaults(
            work.text("busflg_qb2"), work.text("nf1flg_qb2"), work.text("cuntor_qtb"));
        values.set(defaults.values());
    }
    work.update(values);
}

void put_bcy(Table& work)
{
    // Without a version, the next `get_bcy` would take the whole text for plain notes.
    QString text = xml_tag_and_value_to_string("ver_no", "1.8");
    for (const Element& element : elements)
        text += xml_tag_and_value_to_string(element.name, trim_right(work.text(element.column)));
    // The packaging notes are in the text by now, as `pkgnte`.
    work.update({{"gennte_qtb", text}, {"pkgnte_qtb", ""}});
}

bool is_extension_text(const QString& notes)
{
    return !extension_element(notes, "ver_no").isEmpty();
}

QString extension_element(const QString& text, const QString& name)
{
    return read_elements(text).value(name);
}

void set_extension_element(QString& text, const QString& name, const QString& value)
{
    // The found value points into the text's own buffer, so the difference of the pointers is its
    // offset. `constData` matters: `data` could detach the text and move the buffer.
    if (const auto present = ElementReader(text).find(name, element_names()))
        text.replace(present->data() - text.constData(), present->size(), value);
    else if (!value.isEmpty())
        text += xml_tag_and_value_to_string(name, value);
}

} // namespace tw
