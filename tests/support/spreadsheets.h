#pragma once

#include "support/testing.h"

namespace tw::test {

/// The rows of a workbook or worksheet as an independent program shows them, with "|" between the cells.
inline QStringList spreadsheet_rows(const Path& file)
{
    const QStringList as_text{"-T", "Gnumeric_stf:stf_assistant", "-O",
        "separator=| quoting-mode=never eol=unix format=preserve charset=UTF-8"};
    return output_of("ssconvert", as_text + QStringList{file.resolved(), "fd://1"})
        .split('\n', Qt::SkipEmptyParts);
}

} // namespace tw::test
