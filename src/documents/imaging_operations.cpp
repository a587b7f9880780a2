/*
 * Makes image printing, measuring, converting and page splitting callable from scripts. The
 * entries adapt loosely typed arguments to the C++ functions, reading them as text, flags or whole
 * numbers and filling in what was left out, then hand back the function's result as it is.
 */
#include "documents/imaging_operations.h"

#include "core/loose_arguments.h"
#include "documents/image_conversion.h"
#include "documents/page_files.h"

namespace tw {
namespace {

// Each direction is filled in by itself: 300 across and nothing down gives 300 by 0. As 0 keeps a
// page's own resolution, leaving out both changes nothing.
QSizeF resolution(const Any& across, const Any& down)
{
    return QSizeF(given_integer(across).value_or(0), given_integer(down).value_or(0));
}

} // namespace

void add_imaging_operations(Operations& operations)
{
    operations.add("spicer_print_file", [](Path file, Any printer, Any local_copy, Any first, Any last) {
        return spicer_print_file(
            file, text_or(printer), flag_or(local_copy), given_integer(first), given_integer(last));
    });
    // A script has no document control to pass, so it names the file in its place, and passes anything for
    // the view, the markup and the edit control.
    operations.add("spicer_function",
        [](QString operation, Path file, Any, Any, Any, Any formats, Any across, Any down, Any multi_page,
            Any folder) {
            const FormatRequest request{find_table(trim(text_or(formats))), resolution(across, down),
                flag_or(multi_page), text_or(folder)};
            // A file that cannot be read goes on as an empty document, so an unknown operation is
            // still reported as unknown.
            return spicer_function(operation, open_image(file).value_or(ImageDocument()), request);
        });
    operations.add("spicer_convert_file",
        [](Path source, Path target, Any format, Any orientation, Any colour, Any across, Any down,
            Any page) {
            // The braces fill the members by position, so their order must follow the struct. A
            // format left out stays empty, for the colour to decide, and an orientation that is
            // not in the word table leaves the page as it is.
            const ImageConversion conversion{given_integer(format),
                page_orientations.find(text_or(orientation)).value_or(PageOrientation::as_it_is),
                flag_or(colour), resolution(across, down)};
            // A page left out means the first one; a script has to pass 0 to get them all.
            return spicer_convert_file(source, target, conversion, given_integer(page).value_or(1));
        });
    operations.add("spicer_scale_file", [](Path file, Any target, Decimal pixels) {
        return spicer_scale_file(file, text_or(target), pixels);
    });
    operations.add("build_cux_tab", [](Any file) { return build_cux_tab(text_or(file)); });
    operations.add("spicer_document_to_cux_tab",
        [](Path file, Table list, Any across, Any down, int format, QString extension) {
            return spicer_document_to_cux_tab(file, list, resolution(across, down), format, extension);
        });
    operations.add(
        "cux_tab_to_doc_file_via_spicer", [](Table list, Path target, Any across, Any down, Any format) {
            // Without a format, the target's extension and the number of listed files decide.
            return cux_tab_to_doc_file_via_spicer(
                list, target, resolution(across, down), given_integer(format));
        });
    operations.add("spicer_multi_page_format_coversion",
        [](Path file, Table formats, Any across, Any down, Any multi_page, Path folder) {
            return spicer_multi_page_format_coversion(
                file, {formats, resolution(across, down), flag_or(multi_page), folder});
        });
    operations.add(
        "neevia_image_to_pdf", [](Path image, Any pdf) { return neevia_image_to_pdf(image, text_or(pdf)); });
}

} // namespace tw
