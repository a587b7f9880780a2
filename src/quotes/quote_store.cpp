/*
 * Finds and changes quote files and their lines in the two shared tables. A new line goes into a
 * file that is still "adding quotes"; later the file and its lines are marked completed and sent
 * together, or purged together. Changes that touch several rows run in one transaction, committed
 * as the last step. New ids are one above the highest present. The default line shares the line
 * table and is told apart by item identity 0 and file id 0.
 */
#include "quotes/quote_store.h"

#include "core/completion.h"
#include "core/pub.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/table/transaction.h"

namespace tw {

namespace {

// Kept free for the default line, even while that does not exist.
constexpr int default_line_id = 1;

int highest(const Table& table, const QString& id)
{
    // An empty table gives 0, so numbering can start from it.
    const auto last = table.last_by(id);
    return last ? last->integer(id) : 0;
}

int next_line_id()
{
    // In an empty table this is max(0, 1) + 1 = 2, which leaves 1 to the default line.
    return std::max(highest(pub.pub_qtb_tab, "idnqtb_qtb"), default_line_id) + 1;
}

// Called within the transaction of `add_quote_line`, so a file begun here does not outlast a
// failure to store its line.
Row open_quote_file(const QString& quoter_cage, const QDateTime& time, OpenQuoteFile which)
{
    Table& files = pub.pub_qta_tab;
    const QString adding = quote_file_statuses.text(QuoteFileStatus::adding);
    const Rows candidates = files.with_key("stades_qta", adding);
    if (const auto open = which == OpenQuoteFile::first ? candidates.first() : candidates.last())
        return *open;

    // File 12 of quoter 1ABC2 gets the reference "1ABC2-12".
    const int id = highest(files, "idnqta_qta") + 1;
    return files.append(
        {{"idnqta_qta", id}, {"adtime_qta", time}, {"qotref_qta", fmt("%1-%2", trim_right(quoter_cage), id)},
            {"stades_qta", adding}, {"sttime_qta", time}});
}

/// Sets one of the lines' marks with its time, and the file's status at the same time.
void mark_lines(int idnqta, const QString& mark, const QString& mark_time, QuoteFileStatus status)
{
    auto file = find_quote_file(idnqta);
    if (!file)
        return;

    // Read once, so that the lines and the file carry the same time.
    const QDateTime time = now();
    Transaction transaction;
    for (Row line : quote_file_lines(idnqta))
        line.update({{mark, true}, {mark_time, time}});
    file->update({{"stades_qta", quote_file_statuses.text(status)}, {"sttime_qta", time}});
    transaction.commit();
}

} // namespace

std::optional<Row> find_quote_file(int idnqta)
{
    return pub.pub_qta_tab.with_key("idnqta_qta", idnqta).first();
}

Rows quote_file_lines(int idnqta)
{
    return pub.pub_qtb_tab.with_key("idnqta_qtb", idnqta);
}

std::optional<Row> find_quote_line(int idnqtb)
{
    return pub.pub_qtb_tab.with_key("idnqtb_qtb", idnqtb).first();
}

std::optional<Row> newest_quote_line(int trn_id)
{
    return pub.pub_qtb_tab.with_key("trn_id_qtb", trn_id).last();
}

std::optional<Row> default_quote_line()
{
    // Identity 0 is reserved for the default line, so no real item may have it.
    return newest_quote_line(0);
}

bool get_qtb(int trn_id)
{
    const auto line = newest_quote_line(trn_id);
    if (line)
        pub.pub_qtb_tab.go_to(*line);
    else
        pub.pub_qtb_tab.go_bottom();
    return line.has_value();
}

Row add_quote_line(Values line, OpenQuoteFile which)
{
    const QDateTime time = now();
    Transaction transaction;
    // The quoter's code matters only if a file has to be begun. The count is raised in the same
    // transaction as the line is added, to keep the two in step.
    Row file = open_quote_file(line.value("scage_qtb").text(), time, which);
    file.set("qtbcnt_qta", file.integer("qtbcnt_qta") + 1);

    // Overrides what the caller passed, so values copied from a completed or sent line still make
    // a fresh one. The three later times start at the present time, though their marks are not
    // set.
    line.set({{"idnqtb_qtb", next_line_id()}, {"idnqta_qtb", file.value("idnqta_qta")}, {"adtime_qtb", time},
        {"done_qtb", false}, {"dntime_qtb", time}, {"sent_qtb", false}, {"sntime_qtb", time},
        {"aktime_qtb", time}});
    const Row added = pub.pub_qtb_tab.append(line.by_name(pub.pub_qtb_tab.layout()));
    transaction.commit();
    return added;
}

void store_default_line(Values line)
{
    Table& lines = pub.pub_qtb_tab;
    line = line.set({{"trn_id_qtb", 0}, {"adtime_qtb", now()}}).by_name(lines.layout());
    if (auto stored = default_quote_line()) {
        // The stored default line keeps its own id and file id, whatever line the values were
        // copied from.
        stored->update(line.remove("idnqtb_qtb").remove("idnqta_qtb"));
        return;
    }
    // If another line already holds id 1, the default line takes the next id; it is found by its
    // identity 0, not by its id.
    const int id = find_quote_line(default_line_id) ? next_line_id() : default_line_id;
    // Unless the values say otherwise, a new default line is neither done nor sent: a blank mark reads as
    // unknown to other readers of the table.
    lines.append(Values{{"done_qtb", false}, {"sent_qtb", false}}.set(
        line.set({{"idnqtb_qtb", id}, {"idnqta_qtb", 0}})));
}

void closeqta(int idnqta)
{
    mark_lines(idnqta, "done_qtb", "dntime_qtb", QuoteFileStatus::completed);
}

void set_qta_stades(int idnqta, const QString& status)
{
    // Changes the file only; the marks on its lines stay as they are.
    if (auto file = find_quote_file(idnqta))
        file->update({{"stades_qta", status}, {"sttime_qta", now()}});
}

void mark_quote_file_sent(int idnqta, QuoteFileStatus status)
{
    mark_lines(idnqta, "sent_qtb", "sntime_qtb", status);
}

void purge_quote_file(int idnqta)
{
    auto file = find_quote_file(idnqta);
    if (!file)
        return;

    // Rows are only marked here; they leave the tables when packed, which has to wait for the
    // commit.
    Transaction transaction;
    for (Row line : quote_file_lines(idnqta))
        line.mark_deleted();
    file->mark_deleted();
    transaction.commit();

    // Packing only frees room, and a full disk must not turn the stored purge into a failure.
    tolerate([] { pub.pub_qtb_tab.pack(); });
    // Tolerated separately, so that a failure on the line table does not keep this one from being
    // packed.
    tolerate([] { pub.pub_qta_tab.pack(); });
}

} // namespace tw
