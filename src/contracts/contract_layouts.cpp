/*
 * Describes the columns of the contract tables and the words stored for a status. Blocks of stems
 * that several tables share are joined into each table's own columns, and the table code is then
 * added to every name. Because the stems are the same everywhere, values can be carried from one
 * table to another by changing only the code. A finished layout is built on first use and kept.
 */
#include "contracts/contract_layouts.h"

#include "platform/base/text.h"
#include "platform/base/word_table.h"

namespace tw {
namespace {

using column::date;
using column::flag;
using column::integer;
using column::number;
using column::text;
using enum ContractTable;

// The blocks and layouts are written in stems; `with_code` completes the names.

Layout with_code(ContractTable table, Layout columns)
{
    // Use this once on a layout: "cr_nam" becomes "cr_nam_k04", and a second pass would add the
    // code again.
    for (Column& column : columns)
        column.name = column_of(table, column.name);
    return columns;
}

QStringList names_of(const Layout& columns)
{
    QStringList names;
    for (const Column& column : columns)
        names << column.name;
    return names;
}

Column money(const QString& stem)
{
    return number(stem, 12, 2);
}

// A price has two more decimals than an amount: 0.0125 each is kept exactly, and 100 of them
// extend to 1.25.
Column price(const QString& stem)
{
    return number(stem, 12, 4);
}

// The party becomes the front of each stem: "pr" gives "pr_na1", which ends up as "pr_na1_k01" in
// the contracts.
Layout address(const QString& party)
{
    return {text(party + "_na1", 35), text(party + "_na2", 35), text(party + "_ad1", 35),
        text(party + "_cty", 30), text(party + "_stt", 6), text(party + "_zip", 11)};
}

Layout contacts()
{
    return {
        text("ac_nam", 20), text("ac_tel", 14), text("cr_nam", 20), text("cr_tel", 14), text("cr_fax", 14)};
}

// A block of its own because k01 and k04 have it among their offices, while k02 gets it only with
// its last columns.
Layout destination()
{
    return {text("st_typ", 2), text("st_cod", 6), text("mf_cod", 6)};
}

Layout offices()
{
    return Layout{text("pr_cod", 6), text("c4_cod", 6)} + destination() + Layout{text("pe_cod", 6)};
}

// Shared by k02 and k05, so that an invoice line can take over its line item's product stem by
// stem.
Layout product()
{
    return {text("pidtyp", 2), text("pid_no", 37), text("mcage", 5), text("mpn", 32), text("nsn", 16),
        text("desc", 80)};
}

// The two columns belong together, and `new_status` sets both. The tables k05 and k06 have no
// status.
Layout status()
{
    return {column::time("sttime"), text("status", 10)};
}

Layout priority_and_order()
{
    return {text("cntpri", 8), text("ordrno", 20)};
}

Layout shipment_notice()
{
    return {text("yn_810", 1), text("yn_856", 1), text("sh_cod", 5), text("rtedes", 35), text("rteref", 30),
        text("pkgcod", 5), integer("pkgqty"), number("shp_wt", 12, 2), text("swt_ui", 2)};
}

// Gives stems without the table code. A stem such as "idnk01" in k02 is the reference to the
// parent's row, not the table's own id.
Layout own_columns(ContractTable table)
{
    switch (table) {
    case k01:
        return status()
            + Layout{text("appeid", 15), text("po_no", 22), text("rel_no", 6), date("cntdte"),
                text("tcn", 17)}
        + offices() + Layout{integer("clncnt"), integer("opncnt"), money("cvalue")} + contacts();
    case k02:
        return Layout{integer("idnk01")} + status()
            + Layout{text("clin", 6), integer("clnqty"), integer("shpqty"), text("cln_ui", 2),
                price("cln_up"), money("clnext"), text("po105", 2)}
        + product();
    case k03:
        return status()
            + Layout{
                integer("inb_no"), text("inbdes", 32), money("invtot"), integer("invcnt"), money("sactot")};
    case k04:
        return Layout{integer("idnk01"), integer("idnk03"), integer("idnk06")} + status()
            + Layout{text("inv_no", 8), date("invdte"), text("shipno", 7), flag("finals"), date("shpdte"),
                text("shpvcd", 2), text("bol_no", 30), money("clntot"), integer("clncnt"), text("saccod", 4),
                money("sacamt"), text("po_no", 22), text("rel_no", 6), text("tcn", 17)}
        + offices() + contacts();
    case k05:
        return Layout{integer("idnk02"), integer("idnk04"), text("clin", 6), integer("invqty"),
                   text("inv_ui", 2), price("inv_up"), money("invext")}
        + product();
    case k06: return {text("trmdes", 30), number("dis_pc", 5, 2), integer("disday"), integer("netday")};
    }
    // Reached only by a value outside the enum, as each table returns above. A table added to the
    // enum needs a case here, or its layout is left with little more than the id and the stamp.
    return {};
}

Layout whole_layout(ContractTable table)
{
    const Layout head{integer("idn" + to_text(table)), column::time("adtime"), text("adname", 10)};
    // The last columns have their code already, so they are joined outside `with_code`.
    return with_code(table, head + own_columns(table)) + columns_810_856(table);
}

} // namespace

QString to_text(ContractTable table)
{
    // Depends on the order of the enum: k03 has the value 2 and gives "k03". Reordering the tables
    // would rename their columns.
    return "k0" + QString::number(static_cast<int>(table) + 1);
}

QString column_of(ContractTable table, const QString& stem)
{
    return stem + '_' + to_text(table);
}

QString id_column(ContractTable table)
{
    return column_of(table, "idn" + to_text(table));
}

const Layout& layout_of(ContractTable table)
{
    // A map keeps its elements in place, so references given out earlier stay valid when another
    // table's layout is added.
    static std::map<ContractTable, Layout> layouts;
    if (!layouts.contains(table))
        layouts[table] = whole_layout(table);
    return layouts[table];
}

// These names are complete with their table code. The other tables have no such columns and give
// an empty layout.
Layout columns_810_856(ContractTable table)
{
    switch (table) {
    case k01: return with_code(k01, priority_and_order() + address("pr") + address("pe"));
    case k02: return with_code(k02, destination() + address("st"));
    case k04:
        return with_code(
            k04, priority_and_order() + address("pr") + address("st") + address("pe") + shipment_notice());
    default: return {};
    }
}

QStringList address_stems(const QString& party)
{
    return names_of(address(party));
}

QStringList contact_stems()
{
    return names_of(contacts());
}

QString to_text(Status status)
{
    // Views find rows by these exact words, so a changed spelling would no longer match the rows
    // stored before.
    static const WordTable<Status> statuses{
        {Status::fresh, "New"},
        {Status::ordered, "ordered"},
        {Status::incomplete, "incomplete"},
        {Status::shipped, "shipped"},
        {Status::cancelled, "cancelled"},
        {Status::complete, "complete"},
        {Status::exported, "exported"},
        {Status::ftped, "FTPed"},
        {Status::emailed, "eMailed"},
        {Status::sent, "sent"},
    };
    return statuses.text(status);
}

} // namespace tw
