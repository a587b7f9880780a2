#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// Takes a page's text apart by plain searching, without an HTML parser.
namespace tw {

/// An empty table of page anchors (c74): a work table, unless a file is named.
Table build_c74(const Path& file = {});
/// Appends a row for each anchor. A malformed one gives code 1, and does not stop the others.
Completion string_to_c74_tab(const QString& page, Table anchors);

/// Each run of text that follows a ">", between the two brackets.
QString html_to_text(
    const QString& html, bool drop = false, const QString& left = "<", const QString& right = ">");
/// The run of that number, from 1; for 0 all of them, each followed by a blank.
QString html_to_field(const QString& html, int number, bool replace_spaces = false);
/// Keeps the characters from the blank to "}".
QString drop_non_ascii(QString text);

} // namespace tw
