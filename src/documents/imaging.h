#pragma once

#include "core/completion.h"
#include "platform/imaging/image_document.h"
#include "platform/table/table.h"

// Printing and measuring image documents.
namespace tw {

/// Nothing when the file cannot be read as one; the reason is then in `pub_comp`.
std::optional<ImageDocument> open_image(const Path& file);

/// Prints all pages, or from the first page to the last, which is the first unless given. The printer's name
/// must be exactly that of one of the first ten; without one, it goes where the reports go.
Completion spicer_print_file(const Path& file, const QString& printer = {}, bool local_copy = false,
    std::optional<int> first_page = {}, std::optional<int> last_page = {});

/// What the multi-format conversion is to make.
struct FormatRequest {
    /// A list (code cx1) with a format's code in `fmt_no_cx1`.
    Table formats;
    /// 0 keeps a page's own.
    QSizeF resolution{0, 0};
    bool multi_page = false;
    Path folder;
};

/// A fact about the document, by name: of its first page "width" and "length" in inches, "dpi-x", "dpi-y",
/// "rotation" and "show_size"; and "page_count". "format_coversion_function" converts its file as requested.
Result<Value> spicer_function(
    const QString& operation, const ImageDocument& document, const FormatRequest& request = {});

} // namespace tw
