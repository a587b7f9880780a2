/*
 * Handles the fill-in blocks of clauses, where the rows of one clause share idnj22_cbb. The
 * current row picks the clause, update_clause() writes to all of its rows, and show_clause()
 * fetches the text into a file that clause_text() reads later.
 */
#include "wizards/clause_fill_ins.h"

#include "core/date_utilities.h"
#include "core/file_utilities.h"
#include "core/temporary_names.h"
#include "quotes/bid_board.h"

namespace tw {
namespace {

void update_clause(Table& cbb_tab, const Values& values)
{
    // For a clause with three blocks one call changes three rows, which keeps them in step.
    for (Row block : cbb_tab.rows()) {
        if (block.integer("idnj22_cbb") == cbb_tab.integer("idnj22_cbb"))
            block.update(values);
    }
}

} // namespace

QString fill_in_block_name(const Table& cbb_tab)
{
    return fmt("%1 %2 dated %3 fill-in block %4 of %5", trim(cbb_tab.text("regtyp_cbb")),
        trim(cbb_tab.text("cls_no_cbb")), dtoc_mm_dd_yy(cbb_tab.date("effdte_cbb")),
        cbb_tab.number("fib_no_cbb"), cbb_tab.number("fibcnt_cbb"));
}

void use_clause_as_default(Table& cbb_tab, bool is_default)
{
    update_clause(cbb_tab, {{"dfault_cbb", is_default}});
}

void show_clause(Table& cbb_tab, bool is_shown)
{
    // A file name in the row means that the text has been fetched, so hiding the clause and
    // showing it again asks for nothing.
    if (is_shown && is_blank(cbb_tab.text("clsfln_cbb"))) {
        const auto reply = idnj22_to_j21_view_client(cbb_tab.integer("idnj22_cbb"));
        const QString text = reply ? trim(reply->text("clstxt_j21")) : reply.text();
        const Path file = client_path(".doc");
        // If the file cannot be written, the name stays blank and the next showing fetches again.
        if (string_to_text_file(file, text))
            update_clause(cbb_tab, {{"clsfln_cbb", file.text()}, {"clstxt_cbb", text}});
    }
    update_clause(cbb_tab, {{"scltxt_cbb", is_shown}});
}

QString clause_text(const Table& cbb_tab)
{
    // The table holds only the beginning, which must do when the file is gone.
    QString text = cbb_tab.text("clstxt_cbb");
    if (const QString file = trim(cbb_tab.text("clsfln_cbb")); !file.isEmpty())
        tolerate([&] { text = filename_to_data(file); });
    return text;
}

} // namespace tw
