/*
 * Registers the contracts functions under text names, so that a caller can run them by name. Most
 * functions that open a view go through a wrapper that lets the caller leave out the `nodata`
 * flag, and the roll-up commits through one that takes the operation as a word. Functions whose
 * arguments already suit a caller are registered as they are. The one public function runs all of
 * this on the table that it is given.
 */
#include "contracts/operations.h"

#include "contracts/award_import.h"
#include "contracts/contract_database.h"
#include "contracts/contract_views.h"
#include "contracts/edi_file.h"
#include "contracts/invoice_assembly.h"
#include "contracts/payment_terms.h"
#include "contracts/roll_ups.h"
#include "core/script_types.h"

namespace tw {
namespace {

// `Key` is deduced from the function pointer, so one template serves views keyed by a number and
// by a text. The function must take exactly one key and a flag. A flag that is left out counts as
// false.
template <typename Key>
void add_view(Operations& operations, const QString& name, Table (*open)(Key, bool))
{
    operations.add(
        name, [open](Key key, std::optional<bool> nodata) { return open(key, nodata.value_or(false)); });
}

void add_views(Operations& operations)
{
    add_view(operations, "status_to_k01_view", status_to_k01_view);
    add_view(operations, "idnk01_to_k01_view", idnk01_to_k01_view);
    add_view(operations, "idnk01_to_k02_view", idnk01_to_k02_view);
    add_view(operations, "idnk02_to_k02_view", idnk02_to_k02_view);
    add_view(operations, "status_to_clin_view", status_to_clin_view);
    add_view(operations, "status_to_k03_view", status_to_k03_view);
    add_view(operations, "idnk03_to_k03_view", idnk03_to_k03_view);
    add_view(operations, "status_to_k04_view", status_to_k04_view);
    add_view(operations, "idnk04_to_k04_view", idnk04_to_k04_view);
    add_view(operations, "idnk03_to_k04_view", idnk03_to_k04_view);
    add_view(operations, "batch_status_to_invoice_view", batch_status_to_invoice_view);
    add_view(operations, "idnk05_to_k05_view", idnk05_to_k05_view);
    add_view(operations, "idnk04_to_k05_view", idnk04_to_k05_view);
    add_view(operations, "idnk02_to_shipclin_view", idnk02_to_shipclin_view);
    add_view(operations, "idnk03_to_shipline_view", idnk03_to_shipline_view);
    add_view(operations, "idnk06_to_k06_view", idnk06_to_k06_view);
    add_view(operations, "trmdes_to_k06_view", trmdes_to_k06_view);
    // Two keys don't fit the signature that add_view takes, so this view is wrapped by hand, with
    // the same default for the flag.
    operations.add("po_no_rel_no_to_k01_view",
        [](const QString& po_no, const QString& rel_no, std::optional<bool> nodata) {
            return po_no_rel_no_to_k01_view(po_no, rel_no, nodata.value_or(false));
        });
}

// Wraps a commit for callers that name the operation by a word. The word must equal the text of
// add, update or purge; any other word fails before the commit is called. The lambda holds its own
// copy of `commit`, because it runs after this function has returned.
void add_roll_up(Operations& operations, const QString& name, const RowStore& commit)
{
    operations.add(name, [commit](const Table& view, const QString& word) {
        for (const Commit operation : {Commit::add, Commit::update, Commit::purge}) {
            if (word == to_text(operation))
                return commit(view, operation);
        }
        return fail("Unknown function %1.", word);
    });
}

} // namespace

void add_contracts_operations(Operations& operations)
{
    add_views(operations);
    add_roll_up(operations, "commit_k02", commit_k02);
    add_roll_up(operations, "commit_k04", commit_k04);
    add_roll_up(operations, "commit_k05", commit_k05);
    operations.add("util_db1", util_db1);
    operations.add("get_open_idnk03", get_open_idnk03);
    operations.add("get_open_idnk04", get_open_idnk04);
    operations.add("add_k05", add_k05);
    operations.add("extend_value", extend_value);
    operations.add("c66_to_db", c66_to_db);
    operations.add("shipline_view_to_tab", shipline_view_to_tab);
    operations.add("add_std_terms", add_std_terms);
    // The function itself takes a Terms, while a caller by name gives four separate values. They
    // fill the struct by position, so their order must stay that of its fields.
    operations.add(
        "add_k06", [](const QString& description, Decimal percent, int discount_days, int net_days) {
            return add_k06({description, percent, discount_days, net_days});
        });
}

} // namespace tw
