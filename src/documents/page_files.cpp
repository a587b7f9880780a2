/*
 * Splits an image document into one file per page and joins such files again, with a work table as
 * the link between the two. The split adds a row for each page it saves; the join reads the file
 * names in row order, builds one document in memory and leaves the saving to
 * spicer_convert_document.
 */
#include "documents/page_files.h"

#include "core/file_utilities.h"
#include "core/temporary_names.h"
#include "documents/image_conversion.h"

namespace tw {
namespace {

constexpr int most_page_files = 1'000;

// One file gives the single-page format; several, or none, give the multi-page one. Extensions
// other than these two give nothing.
std::optional<int> format_for(const Path& target, int file_count)
{
    using namespace image_format;
    if (target.has_extension("pdf"))
        return file_count == 1 ? pdf_page : pdf_pages;
    if (target.has_extension("tif"))
        return file_count == 1 ? tiff_page : tiff_pages;
    return std::nullopt;
}

} // namespace

Table build_cux_tab(const Path& file)
{
    return work_table_or_file({column::text("docnam_cux", 250), column::text("pagnam_cux", 250)}, file);
}

Completion spicer_document_to_cux_tab(
    const Path& file, Table list, const QSizeF& resolution, int format, const QString& extension)
{
    // Without the imaging toolkit, too, this is a file that cannot be opened.
    std::optional<ImageDocument> document;
    tolerate([&] { document = open_image(file); });
    if (!document)
        return fail("Spicer can't open file '%1'.", file);
    const Completion split = spicer_objects_to_cux_tab(*document, file, list, resolution, format, extension);
    return split ? started("spicer_document_to_cux_tab") : split;
}

Completion spicer_objects_to_cux_tab(ImageDocument document, const Path& name, Table list,
    const QSizeF& resolution, int format, const QString& extension)
{
    for (int page = 1; page <= document.page_count(); ++page) {
        const Path file = client_path('.' + extension);
        if (!tolerate([&] { document.rasterize(page, resolution, Tones::dithered); }))
            return fail("Spicer is unable to rasterize page %1 for '%2'.", page, file);
        // Page 1,001 is refused here before it is saved, and the 1,000 rows already listed stay.
        if (page > most_page_files || !tolerate([&] { document.pages(page, page).save(file, format); }))
            return fail("Spicer is unable to save page %1 for '%2'.", page, file);
        // Added only after the save, so the rows added here name files that were written, and a
        // caller can erase them even when a later page fails.
        list.append({{"docnam_cux", name.text()}, {"pagnam_cux", file.text()}});
    }
    return started("spicer_objects_to_cux_tab");
}

Completion cux_tab_to_doc_file_via_spicer(
    const Table& list, const Path& target, const QSizeF& resolution, std::optional<int> format)
{
    ImageDocument joined;
    for (const Row& row : list.rows()) {
        const Path file = row.text("pagnam_cux");
        const auto pages = open_image(file);
        // One unreadable file ends the join before the target is touched. The text depends on
        // whether earlier files have already brought in pages.
        if (!pages)
            return fail(
                joined.page_count() == 0 ? "Spicer failed to open '%1'." : "Spicer failed to import '%1'.",
                file);
        joined.append(*pages);
    }
    if (!format)
        format = format_for(target, list.count());
    if (!format)
        return fail("Spicer can't save to file type '%1'.", lower(target.extension()));

    // Only the first page is rasterized and set to portrait there; the others are saved as they
    // were read.
    const Completion saved =
        spicer_convert_document(joined, target, {format, PageOrientation::portrait, false, resolution});
    return saved ? started("cux_tab_to_doc_file_via_spicer") : fail("%1 from cux_tab.", saved.text());
}

} // namespace tw
