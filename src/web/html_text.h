#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// Takes a page's text apart by plain searching. A "run" is the text between a ">" and the next "<".
namespace tw {

/// Keeps the characters from the blank to "}".
QString drop_non_ascii(QString text);
/// Every run, between the two brackets.
QString html_to_text(
    const QString& html, bool drop = false, const QString& left = "<", const QString& right = ">");
/// The run of that number, from 1; for 0 all of them, each followed by a blank.
QString html_to_field(const QString& html, int field_no, bool replace_spaces = false);

/// An empty table of a page's anchors (table code c74): a work table, unless a file is named.
Table build_c74(const Path& file = {});
/// Appends a row for each anchor. A malformed one gives code 1, and those after it are still read.
Completion string_to_c74_tab(const QString& page, Table anchors);

} // namespace tw
