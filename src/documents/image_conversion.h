#pragma once

#include "documents/imaging.h"
#include "platform/base/word_table.h"

// Converting image documents. A new file is written beside its target and then takes its place, so the
// target may be the source, and a conversion that fails leaves it as it was.
namespace tw {

enum class PageOrientation { as_it_is, portrait, landscape };

inline const WordTable<PageOrientation> page_orientations{{PageOrientation::as_it_is, "N/A"},
    {PageOrientation::portrait, "portrait"}, {PageOrientation::landscape, "landscape"}};

struct ImageConversion {
    /// One of `image_format`. Without it, a TIFF that suits the colour.
    std::optional<int> format;
    PageOrientation orientation = PageOrientation::as_it_is;
    bool colour = false;
    /// 0 keeps a page's own.
    QSizeF resolution{0, 0};
};

/// Converts that page, or every page for 0. A format of several pages takes the others along as they are.
Completion spicer_convert_file(
    const Path& source, const Path& target, const ImageConversion& conversion, int page = 1);
/// Converts the first page of a document that is open, and saves the whole document.
Completion spicer_convert_document(
    ImageDocument document, const Path& target, const ImageConversion& conversion);
Completion rasterize_page(const Path& source, const Path& target, ImageDocument& document, int page,
    const ImageConversion& conversion);

/// Resizes the first page to about that many pixels. Without a target the file itself is changed.
Completion spicer_scale_file(const Path& file, const Path& target, const Decimal& pixel_total);

/// Makes "format-<code>.tif" in the folder for each format of the list; one that fails does not stop it.
Completion spicer_multi_page_format_coversion(const Path& document, const FormatRequest& request);

/// A new work file unless the PDF is named. The name comes back after a failure too.
Result<Path> neevia_image_to_pdf(const Path& image, const Path& pdf = {});

} // namespace tw
