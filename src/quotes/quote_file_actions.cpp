/*
 * Carries out what a user asks of stored quotes: quoting again, sending, printing and exporting.
 * Quoting again goes back from the given line to the store, finds the notice and the item that the
 * line came from, and makes both current before quote entry starts. Sending completes the line's
 * file first if need be. Printing and exporting take their rows from the given lines. Each action
 * reports its outcome as a `Completion`.
 */
#include "quotes/quote_file_actions.h"

#include "core/date_utilities.h"
#include "core/file_names.h"
#include "core/pub.h"
#include "documents/report_printing.h"
#include "documents/spreadsheet_export.h"
#include "intake/notice_store.h"
#include "quotes/quotation_records.h"
#include "quotes/quote_entry.h"
#include "quotes/quote_layouts.h"
#include "quotes/quote_store.h"
#include "quotes/quote_upload.h"

namespace tw {
namespace {

/// A line keeps only this much of its notice's reference.
constexpr int kept_reference_length = 15;

/// Every notice that the line may have come from, the one with exactly its reference first.
std::vector<Row> notices_of(const Fields& line)
{
    // Since a line holds at most 15 characters, a notice with an 18-character reference is matched
    // by its first 15. Another notice whose whole reference is those 15 characters matches too,
    // and goes to the front.
    const QString reference = trim(line.text("trnref_qtb"));
    std::vector<Row> notices;
    for (const Row& notice : pub.pub_ref_tab.rows()) {
        if (trim(notice.text("ref_no")) == reference)
            notices.insert(notices.begin(), notice);
        else if (trim(notice.text("ref_no").left(kept_reference_length)) == reference)
            notices.push_back(notice);
    }
    return notices;
}

// Tries the candidates in order and returns the first tables that hold the item, with the item as
// current row, which is where `quote_item_function` expects it.
Result<NoticeTables> open_item_of(const Fields& line)
{
    const QString reference = trim(line.text("trnref_qtb"));
    const int number = line.integer("trnitm_qtb");
    const std::vector<Row> notices = notices_of(line);
    // Among notices whose references begin alike, only the item's identity tells the right one.
    const auto is_the_item = [&](const Fields& item) {
        // With a single candidate the item number is enough, even if the item's identity differs
        // from the stored one.
        return item.integer("item_no") == number
            && (notices.size() == 1 || item.value("trn_id_a12") == line.value("trn_id_qtb"));
    };
    // This message survives only when there is no candidate; otherwise the last notice tried
    // supplies the failure.
    Completion failure = fail(
        "Tarnwick solicitation notice %1 has been purged from the database. Re-import the notice before updating the quote.",
        reference);
    for (const Row& notice : notices) {
        Result<NoticeTables> tables = open_notice_tables(notice, NoticeUse::quoting);
        if (tables && tables->items.locate(is_the_item))
            return tables;
        failure = tables ? fail("Unable to locate item %1 in solicitation file %2", number, reference)
                         : tables.completion();
    }
    return failure;
}

} // namespace

Completion update_quote(const Table& lines)
{
    if (lines.at_end())
        return fail("Quote file is empty.");
    // The given lines are a copy, so the line is looked up again by its id and may be gone by now.
    const auto line = find_quote_line(lines.integer("idnqtb_qtb"));
    if (!line)
        return fail("Unable to locate quote item.");
    const Result<NoticeTables> notice = open_item_of(*line);
    if (!notice)
        return notice.completion();
    // Quote entry is called with `update_qtb_only` set and continues the line table's current row,
    // so the move has to come first.
    pub.pub_qtb_tab.go_to(*line);
    const Completion quoted = quote_item_function(true, *notice);
    // Whatever the failure, the code becomes 1, while the text is kept.
    return {quoted ? 0 : 1, quoted.text()};
}

Completion upload_file_of(const Fields& line)
{
    const int idnqta = line.integer("idnqta_qtb");
    // `closeqta` marks all lines of a file together, so this line's mark speaks for the file. It
    // also commits by itself: the file is already completed when the upload begins.
    if (!line.flag("done_qtb"))
        closeqta(idnqta);
    return idnqta_to_upload(idnqta);
}

Completion print_quotes(
    const Table& lines, const QuotePrintRequest& request, const std::function<void(const QString&)>& announce)
{
    // With a single line, "all but current" would leave nothing to print.
    if (lines.at_end() || (request.choice == QuoteChoice::all_but_current && lines.count() == 1))
        return fail("No item was chosen to print. Please review step 1");
    if (static_cast<BidType>(lines.integer("bidtyp_qtb")) == BidType::no_quote)
        return fail("No Quotes not printed on selected form");

    announce(request.preview        ? "Your preview is being printed."
            : request.printer_setup ? "Your report is being requested."
                                    : "Your report is being printed.");
    const auto is_chosen = [&, current = lines.integer("idnqtb_qtb")](const Fields& line) {
        return request.choice == QuoteChoice::all
            || (line.integer("idnqtb_qtb") == current) == (request.choice == QuoteChoice::current);
    };
    return or_failure([&] {
        Table records = quotation_records(lines);
        // The order is set on the records, not on the caller's lines, and needs its tag to exist
        // first.
        if (!request.sorted_by.isEmpty()) {
            records.add_tag({request.sorted_by});
            records.set_order(request.sorted_by);
        }
        const int pages = run_report({report_layout("qot_rpt1"), records, {}, is_chosen},
            report_destination(request.preview, request.printer_setup));
        // No pages at all counts as a cancelled request.
        return pages > 0 ? succeed("Your report has been printed.") : fail("Request cancelled.");
    });
}

Completion export_quotes(
    const Table& lines, const std::vector<ShownColumn>& columns, QDate date, const QString& reference)
{
    // The second dash appears only with a reference, so a name without one does not end in a dash.
    const QString name =
        adj_filename("Quotes-" + dtoc_mm_dd_yy(date) + (reference.isEmpty() ? "" : '-' + reference), "-");
    return or_failure([&] {
        const Result<Table> shown = grid_to_cursor(lines, columns);
        const Path workbook = pub.pub_desktop / name;
        // A failure to build the cursor and a failure to write the workbook leave by the same path
        // below, which passes on whether the disk was full.
        const Completion written = shown ? copy_view_to_excel(*shown, workbook) : shown.completion();
        if (!written)
            return Completion(1, written.text(), written.is_disk_full());
        return succeed("%1 solicitations exported to %2 on your desktop.", shown->count(),
            workbook_names(*shown, workbook));
    });
}

} // namespace tw
