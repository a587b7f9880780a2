#pragma once

#include "platform/base/word_table.h"
#include "platform/table/table.h"

// The quote files (`pub_qta_tab`) and their lines (`pub_qtb_tab`). One line belongs to no file and no item:
// the default line, from which new quotes start. Every change here is all or nothing, and only `get_qtb`
// and the operations that add or purge rows move a table's current row.
namespace tw {

enum class QuoteFileStatus { adding, completed, preparing, emailed, ftped, exported };
/// `stades_qta` keeps the first 30 characters.
inline const WordTable<QuoteFileStatus> quote_file_statuses{
    {QuoteFileStatus::adding, "adding quotes"},
    {QuoteFileStatus::completed, "completed"},
    {QuoteFileStatus::preparing, "preparing export to Tarnwick Corp"},
    {QuoteFileStatus::emailed, "eMailed to Tarnwick Corp"},
    {QuoteFileStatus::ftped, "FTPed to Tarnwick Corp"},
    {QuoteFileStatus::exported, "exported to Tarnwick Corp"},
};

// Finding

std::optional<Row> find_quote_file(int idnqta);
/// In the order in which they were stored.
Rows quote_file_lines(int idnqta);
std::optional<Row> find_quote_line(int idnqtb);
/// The newest line of the item with that identity.
std::optional<Row> newest_quote_line(int trn_id);
/// Nothing until the first quote has been stored.
std::optional<Row> default_quote_line();
/// Makes the item's newest line the current row; false, on the last row, when it has none.
bool get_qtb(int trn_id);

// Changing. Values for which the line table has no column are passed over.

/// Which file takes a new line, should several be "adding quotes".
enum class OpenQuoteFile { first, last };

/// Adds a line to the file that is "adding quotes", beginning one when there is none. It gets the next id,
/// the present time, and neither the completed nor the sent mark.
Row add_quote_line(Values line, OpenQuoteFile which = OpenQuoteFile::first);
/// Overwrites the default line, or creates it.
void store_default_line(Values line);

/// Completes the file and its lines. An unknown id changes nothing, here and below.
void closeqta(int idnqta);
void set_qta_stades(int idnqta, const QString& status);
/// Marks every line of the file sent, and gives the file the status.
void mark_quote_file_sent(int idnqta, QuoteFileStatus status);
/// Removes the file and its lines for good.
void purge_quote_file(int idnqta);

} // namespace tw
