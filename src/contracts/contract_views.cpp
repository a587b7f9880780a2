/*
 * Opens the views through which the contract tables are read and changed. Each function names a
 * table, the conditions on its columns and sometimes the parent tables to join, and `view_of`
 * turns these into one definition and opens it. Column names end with their table's code, so a
 * joined row can hold several tables without a clash, and a condition may be on a parent's column.
 */
#include "contracts/contract_views.h"

#include "contracts/contract_database.h"
#include "core/temporary_names.h"
#include "platform/table/view.h"

namespace tw {
namespace {

using enum ContractTable;
using Condition = ViewDefinition::Condition;

/// A parent table, and the column that refers to it.
using Parent = std::pair<ContractTable, QString>;

// One condition and the value that it is tested against. The test is equality unless given.
struct Parameter {
    QString column;
    Value value;
    Condition::Test test = Condition::equals;
};

/// A pattern without a wildcard is an equality, which an index can answer.
Parameter like(const QString& column, const QString& pattern)
{
    return {column, pattern, pattern.contains('%') ? Condition::matches_pattern : Condition::equals};
}

ViewDefinition::Source source(ContractTable table)
{
    return {stored_table(table), id_column(table)};
}

// Parents are joined in the order listed, and a reference may be a column of a parent joined
// before it. A line thus reaches its batch in two steps: k04 by "idnk04_k05", then k03 by
// "idnk03_k04".
Table view_of(ContractTable table, const std::vector<Parameter>& parameters, bool nodata,
    const std::vector<Parent>& parents = {})
{
    ViewDefinition view{source(table)};
    for (const auto& [parent, reference] : parents)
        view.joins.push_back({source(parent), reference});
    std::vector<Value> values;
    // Conditions and values are filled side by side, because the definition holds only the column
    // and the test; the first value belongs to the first condition, and so on.
    for (const auto& [column, value, test] : parameters) {
        view.conditions.push_back({column, test});
        values.push_back(value);
    }
    // An empty view has the same definition and columns, but the values are not used.
    return nodata ? open_empty_view(view, session_name()) : open_view(view, values, session_name());
}

} // namespace

Table status_to_k01_view(const QString& status, bool nodata)
{
    return view_of(k01, {like("status_k01", status)}, nodata);
}

// Both numbers are needed, as one purchase order may have several releases.
Table po_no_rel_no_to_k01_view(const QString& po_no, const QString& rel_no, bool nodata)
{
    return view_of(k01, {{"po_no_k01", po_no}, {"rel_no_k01", rel_no}}, nodata);
}

Table idnk01_to_k01_view(int idnk01, bool nodata)
{
    return view_of(k01, {{"idnk01_k01", idnk01}}, nodata);
}

// Takes the contract's id and gives all its line items, where the next function takes a line
// item's own id and gives one row.
Table idnk01_to_k02_view(int idnk01, bool nodata)
{
    return view_of(k02, {{"idnk01_k02", idnk01}}, nodata);
}

Table idnk02_to_k02_view(int idnk02, bool nodata)
{
    return view_of(k02, {{"idnk02_k02", idnk02}}, nodata);
}

Table status_to_clin_view(const QString& status, bool nodata)
{
    return view_of(k02, {like("status_k02", status)}, nodata, {{k01, "idnk01_k02"}});
}

Table status_to_k03_view(const QString& status, bool nodata)
{
    return view_of(k03, {like("status_k03", status)}, nodata);
}

Table idnk03_to_k03_view(int idnk03, bool nodata)
{
    return view_of(k03, {{"idnk03_k03", idnk03}}, nodata);
}

Table status_to_k04_view(const QString& status, bool nodata)
{
    return view_of(k04, {like("status_k04", status)}, nodata);
}

Table idnk04_to_k04_view(int idnk04, bool nodata)
{
    return view_of(k04, {{"idnk04_k04", idnk04}}, nodata);
}

Table idnk03_to_k04_view(int idnk03, bool nodata)
{
    return view_of(k04, {{"idnk03_k04", idnk03}}, nodata);
}

// The condition is on the joined batch, not on the invoice's own status.
Table batch_status_to_invoice_view(const QString& status, bool nodata)
{
    return view_of(k04, {like("status_k03", status)}, nodata, {{k03, "idnk03_k04"}, {k01, "idnk01_k04"}});
}

Table idnk05_to_k05_view(int idnk05, bool nodata)
{
    return view_of(k05, {{"idnk05_k05", idnk05}}, nodata);
}

Table idnk04_to_k05_view(int idnk04, bool nodata)
{
    return view_of(k05, {{"idnk04_k05", idnk04}}, nodata);
}

// The invoice has to be joined first, since it holds the reference to the batch.
Table idnk02_to_shipclin_view(int idnk02, bool nodata)
{
    return view_of(k05, {{"idnk02_k05", idnk02}}, nodata, {{k04, "idnk04_k05"}, {k03, "idnk03_k04"}});
}

// An invoice line has no reference to its batch, so the condition is on the joined invoice's
// column.
Table idnk03_to_shipline_view(int idnk03, bool nodata)
{
    return view_of(k05, {{"idnk03_k04", idnk03}}, nodata, {{k04, "idnk04_k05"}});
}

Table idnk06_to_k06_view(int idnk06, bool nodata)
{
    return view_of(k06, {{"idnk06_k06", idnk06}}, nodata);
}

Table trmdes_to_k06_view(const QString& description, bool nodata)
{
    return view_of(k06, {like("trmdes_k06", description)}, nodata);
}

} // namespace tw
