/*
 * Converts image documents by opening them in memory, rasterizing and turning pages there, and
 * saving the result under a format number. These three steps are wrapped so that an exception
 * becomes an Attempt, which the callers turn into a completion with a text of their own. Saving
 * comes last, so a failure in an earlier step leaves the target alone. A multi-page request takes
 * a longer way: the source is split into temporary page files, which are joined and saved, once
 * for each format.
 */
#include "documents/image_conversion.h"

#include "core/temporary_names.h"
#include "documents/page_files.h"
#include "platform/base/dialogs.h"
#include "platform/base/files.h"
#include "platform/system/components.h"

#include <cmath>

namespace tw {
namespace {

using namespace image_format;

/// The toolkit's number for rasterizing a whole page, which the failure text names.
constexpr int in_rasterize_document = 1;

int format_of(const ImageConversion& conversion)
{
    return conversion.format.value_or(conversion.colour ? raw_tiff : tiff_page);
}

Attempt rasterize(ImageDocument& document, int page, const ImageConversion& conversion)
{
    return tolerate([&] {
        document.rasterize(
            page, conversion.resolution, conversion.colour ? Tones::colour : Tones::black_and_white);
    });
}

Attempt orient(ImageDocument& document, int page, PageOrientation wanted)
{
    return tolerate([&] {
        // A page that already has the wanted shape is left alone, so asking for portrait does not
        // turn a portrait page.
        if (wanted != PageOrientation::as_it_is
            && document.page(page).is_landscape() != (wanted == PageOrientation::landscape))
            document.rotate(page);
    });
}

Attempt save(const ImageDocument& document, const Path& target, int format)
{
    return tolerate([&] { document.save(target, format); });
}

// Splits the document anew on each call. The split appends to its own copy of `pages` and the rows
// are read back here, so this relies on copies of a Table sharing their rows.
Completion convert_page_by_page(
    const Path& document, const Path& target, int format, const QSizeF& resolution)
{
    const Table pages = build_cux_tab();
    const Completion split = spicer_document_to_cux_tab(document, pages, resolution, tiff_page, "tif");
    const Completion outcome = split
        ? cux_tab_to_doc_file_via_spicer(pages, target, resolution, format)
        : fail("Converting '%1' to intermediate tif pages failed: %2", document, split.text());
    // A split that failed halfway has listed the pages it did save, so the files are erased after
    // either outcome. One that cannot be erased does not change the result.
    for (const Row& page : pages.rows())
        tolerate([&] { erase_file(page.text("pagnam_cux")); });
    return outcome;
}

} // namespace

// Neither path is read or written here: both serve the failure text, and the change stays in
// `document`.
Completion rasterize_page(const Path& source, const Path& target, ImageDocument& document, int page,
    const ImageConversion& conversion)
{
    if (!rasterize(document, page, conversion))
        return fail(
            "Spicer is unable to rasterize '%1' to '%2', type %3.", source, target, in_rasterize_document);
    return started("rasterize_page");
}

Completion spicer_convert_file(
    const Path& source, const Path& target, const ImageConversion& conversion, int page)
{
    auto document = open_image(source);
    if (!document)
        return fail("Spicer failed to open %1", source);
    if (page < 0 || page > document->page_count())
        return fail("Spicer can't find page %1.", page);

    const bool is_every_page = page == 0;
    // Page 3 gives a single pass with number 3, while page 0 runs from 1 to the page count. The
    // first page that fails ends the conversion before anything is saved.
    for (int number = std::max(page, 1); number <= (is_every_page ? document->page_count() : page);
         ++number) {
        if (const Completion rasterized = rasterize_page(source, target, *document, number, conversion);
            !rasterized)
            return rasterized;
        if (!orient(*document, number, conversion.orientation))
            return fail("Spicer is unable to rotate page.");
    }
    int format = format_of(conversion);
    if (is_every_page) {
        tell("Tarnwick", fmt("Spicer can't find page %1.", document->page_count() + 1));
        // A format of one page would drop all the others.
        format = format == tiff_page ? tiff_pages : format == pdf_page ? pdf_pages : format;
    }

    if (save(*document, target, format))
        return succeed("First save.");
    // A format that refuses the whole document may still take the one page, so that page is tried
    // alone. With page 0 there is nothing smaller to try.
    if (!is_every_page && save(document->pages(page, page), target, format))
        return succeed("Third save.");
    return fail("Spicer is unable to save to type %1.", format_of(conversion));
}

Completion spicer_convert_document(
    ImageDocument document, const Path& target, const ImageConversion& conversion)
{
    // Page 1 is used next, so a document without pages has to stop here. Joining an empty page
    // list ends this way too.
    if (document.page_count() == 0)
        return fail("spicer_convert_document can't bind objects.");
    if (const Attempt rasterized = rasterize(document, 1, conversion); !rasterized)
        return fail(
            "spicer_convert_document() is unable to rasterize to '%1'-%2", target, rasterized.message());
    if (!orient(document, 1, conversion.orientation))
        return fail("spicer_convert_document() is unable to rotate page '%1'.", target);

    const int format = format_of(conversion);
    if (save(document, target, format))
        return started("spicer_convert_document");
    const QString refused = fmt("spicer_convert_document() can't save to type %1 as '%2'", format, target);
    if (format != pdf_page && format != pdf_pages)
        return fail("%1'. Is version 8.0 installed?", refused);
    // Only the two PDF formats get a second try, each as the other. A retry that works counts as
    // success, but its text still reports the first refusal.
    const int other = format == pdf_page ? pdf_pages : pdf_page;
    if (save(document, target, other))
        return succeed("%1'. Retry as type %2 worked.", refused, other);
    return fail("%1'. Retry as type %2 also failed. Is version 8.0 installed?", refused, other);
}

Completion spicer_scale_file(const Path& file, const Path& new_file, const Decimal& pixel_total)
{
    auto document = open_image(file);
    if (!document)
        return fail("Spicer failed to open %1", file);
    const QSize pixels = document->page(1).pixels;
    // Scaling both sides by a factor multiplies the pixels by its square, hence the root: 4,000 by
    // 3,000 brought to 3,000,000 gives 0.25, whose root is 0.5, so 2,000 by 1,500. Dividing twice
    // as doubles also avoids the integer product of the sides, which could overflow.
    const double factor = std::sqrt(pixel_total.to_double() / pixels.width() / pixels.height());
    if (!tolerate([&] { document->resize(1, factor); }))
        return fail("Spicer unable to resize %1 to %2 pixles.", file, pixel_total);

    const Path target = new_file.is_empty() ? file : new_file;
    if (!save(*document, target, by_extension))
        return fail("Spicer can't save '%1' resized to '%2'.", file, target);
    return target.is_same_as(file) ? succeed("Spicer resized '%1' to %2 pixles.", file, pixel_total)
                                   : succeed("Spicer resized '%1' to '%2'.", file, target);
}

Completion spicer_multi_page_format_coversion(const Path& document, const FormatRequest& request)
{
    QString last_text = started("spicer_multi_page_format_coversion").text();
    int made = 0;
    for (const Row& row : request.formats.rows()) {
        const int format = row.integer("fmt_no_cx1");
        const Path target = request.folder / fmt("format-%1.tif", format);
        // Without `multi_page` only the first page is converted, because the page argument is left
        // at its default of 1.
        const Completion converted = request.multi_page
            ? convert_page_by_page(document, target, format, request.resolution)
            : spicer_convert_file(
                document, target, {format, PageOrientation::portrait, false, request.resolution});
        made += converted ? 1 : 0;
        last_text = converted ? fmt("TIF document '%1' created.", target) : converted.text();
    }
    // The successes are counted in the text only from two upwards. With one made out of three, the
    // text is that of the third format, whichever way it went.
    return made > 1 ? succeed("%1 of %2 formats created.", made, request.formats.count())
                    : Completion(made == 0, last_text);
}

Result<Path> neevia_image_to_pdf(const Path& image, const Path& named)
{
    const Path pdf = named.is_empty() ? client_path(".pdf") : named;
    if (!has_component(pdf_converter_component))
        return {pdf,
            fail("Unable to create '%1'  object. Is Neevia docCreator installed?", pdf_converter_component)};
    ImageDocument document;
    const Attempt opened = tolerate([&] { document = ImageDocument::open(image); });
    // When opening failed, `saved` takes over that Attempt, so one test covers both steps.
    const Attempt saved = opened ? save(document, pdf, pdf_pages) : opened;
    if (saved)
        return {pdf, started("neevia_image_to_pdf")};
    // A page's data is read, and so found to be damaged, only as it is saved.
    if (!opened || saved.error->number() == ErrorNumber::file_damaged)
        return {pdf, fail("Error while converting image file '%1' to postscript via Neevia.", image)};
    return {pdf, fail("Error while converting ps to pdf.")};
}

} // namespace tw
