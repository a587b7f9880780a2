#pragma once

#include "platform/table/table.h"

// Two ways to get a notice into the store of a program that has started, for tests and benchmarks. Both leave
// it as the notice table's current row; `NoticeFiles(pub.pub_ref_tab)` names its tables.
namespace tw::test {

/// Rows by column name; a column that is left out is blank. The tables have every column and tag that the
/// maker delivers. Items are numbered from 1, and each one's identity is its number unless it gives another.
struct NoticeRows {
    QString reference = "101-1";
    QDate date{2026, 3, 9};
    std::vector<Values> items;
    std::vector<Values> history;
    std::vector<Values> part_numbers;
    std::vector<Values> destinations;
    std::vector<Values> documents;
    std::vector<Values> product_ranges;
};

/// `add_notice({.items = {{{"desc", "GASKET"}, {"qty", 5}}}, .history = {{{"trn_id_a13", 1}}}})`
Row add_notice(const NoticeRows& notice);

/// Imports the sandbox's notice "<sequence>-417" (see sandbox/samples/catalog.py), whose items are those that
/// its servers know. An item's identity is 100,000 times the sequence, plus its number.
Row import_sample_notice(int items = 12, int sequence = 101);

/// Writes that notice as a package file.
void write_sample_package(const Path& file, int items, int sequence = 101);
/// Writes the six tables into the folder, and returns the notice's row.
Values write_notice_tables(const NoticeRows& notice, const Path& folder);

} // namespace tw::test
