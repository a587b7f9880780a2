#pragma once

#include "quotes/quote_entry.h"
#include "support/program/program_folder.h"

namespace tw::test {

class User;

/// A started program with a notice, "101-417", whose tables live in memory and are empty at first.
class Quoting : public ProgramFolder {
protected:
    Quoting();

    /// The notice's tables, empty; for a test that has started the program again.
    void make_notice();

    /// Adds an item and makes it the current one: 100 EA of 5305-01-234-5678 for DSCR, but for the changes.
    void add_item(int trn_id, const Values& changes = {});
    /// Quotes the current item, with a wizard that makes these edits to the work row and saves.
    Completion quote(const Values& edits = {}, bool update_qtb_only = false);
    /// The line with that id; the test ends when there is none.
    static Row line(int idnqtb);
    static Row quote_file(int idnqta);
    /// A whole run of the program, which the user meets on its main screen; that screen closes after these
    /// steps unless they have closed it. Gives the run's exit code.
    int run_whole(
        User& user, const std::function<void()>& on_main_screen = [] {});

    NoticeTables notice;
};

/// The values of these columns, parted by "|": `EXPECT_EQ(columns(row, "qty1_qtb up1_qtb"), "100|2.5")`.
QString columns(const Fields& row, const QString& names);
/// The same for every row.
QStringList columns_of_rows(const Table& table, const QString& names);

} // namespace tw::test
