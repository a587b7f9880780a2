/*
 * Opens image documents, prints them and answers questions about them by name. A file that cannot
 * be read comes back from opening as an empty optional, which printing turns into a failure of its
 * own. Printing settles the file, the document and the printer, in that order, before it sends
 * anything. Questions about the first page go through a map of measuring functions; the page count
 * and the format conversion are handled apart from it.
 */
#include "documents/imaging.h"

#include "core/file_utilities.h"
#include "documents/image_conversion.h"
#include "platform/base/files.h"
#include "platform/report/print_service.h"
#include "platform/system/components.h"

namespace tw {
namespace {

/// The imaging printer list holds no more.
constexpr size_t most_printers = 10;

// A double that does not convert counts as 0 instead of failing the request.
Decimal measure(double value)
{
    return Decimal::from_double(value, 5).value_or(0);
}

using Measurement = Value (*)(const ImagePage&);

// The lambdas capture nothing and spell out `-> Value`, since each must convert to the plain
// function pointer `Measurement`.
const std::map<QString, Measurement> measurements{
    {"width", [](const ImagePage& page) -> Value { return measure(page.inches().width()); }},
    {"length", [](const ImagePage& page) -> Value { return measure(page.inches().height()); }},
    {"dpi-x", [](const ImagePage& page) -> Value { return measure(page.resolution.width()).simplified(); }},
    {"dpi-y", [](const ImagePage& page) -> Value { return measure(page.resolution.height()).simplified(); }},
    {"rotation", [](const ImagePage& page) -> Value { return page.header_rotation; }},
    {"show_size",
        [](const ImagePage& page) -> Value {
            return fmt("%1 size is %2 by %3.", page.is_landscape() ? "landscape" : "portrait",
                measure(page.inches().width()), measure(page.inches().height()));
        }},
};

Completion find_printer(const QString& printer)
{
    std::vector<Printer> installed;
    if (!tolerate([&] { installed = print_service().installed(); }))
        return fail("Spicer GetPrinterNames failed.");
    // Cut before the search, so an installed printer in eleventh place is reported as not found.
    // The minimum keeps resize from padding a shorter list with blank printers.
    installed.resize(std::min(installed.size(), most_printers));
    if (std::ranges::find(installed, printer, &Printer::name) == installed.end())
        return fail("Spicer GetPrinterNames did not return printer '%1'.", printer);
    return succeed({});
}

} // namespace

std::optional<ImageDocument> open_image(const Path& file)
{
    // Asked for outside `tolerate`, so an exception from here reaches the caller, while one from
    // reading the file becomes an empty optional.
    require_component(imaging_component);
    std::optional<ImageDocument> document;
    tolerate([&] { document = ImageDocument::open(file); });
    return document;
}

Completion spicer_print_file(const Path& file, const QString& printer, bool local_copy,
    std::optional<int> first_page, std::optional<int> last_page)
{
    const Result<Path> printed = local_copy ? copy_file_to_local_filename(file) : file;
    if (!printed)
        return printed.completion();
    const auto document = open_image(*printed);
    if (!document)
        return fail("Spicer failed to open %1", *printed);
    if (const Completion found = printer.isEmpty() ? succeed({}) : find_printer(printer); !found)
        return found;

    const Attempt sent = tolerate([&] {
        // A first page of 3 prints page 3 alone, and 3 with a last page of 5 prints three pages. A
        // last page without a first is ignored and the whole document is printed.
        const ImageDocument chosen =
            first_page ? document->pages(*first_page, last_page.value_or(*first_page)) : *document;
        print_service().print(chosen.printout(), printer.isEmpty() ? print_service().current() : printer);
    });
    if (!sent)
        return fail("Spicer PrintDocument failed.");
    if (local_copy)
        tolerate([&] { erase_file(*printed); });
    return started("spicer_print_file");
}

Result<Value> spicer_function(
    const QString& operation, const ImageDocument& document, const FormatRequest& request)
{
    // Comes before the lookup because it works from the document's file and needs none of the
    // measurements.
    if (operation == "format_coversion_function") {
        const Completion converted = spicer_multi_page_format_coversion(document.source_file(), request);
        return {converted.code(), converted};
    }
    const auto measurement = measurements.find(operation);
    // "page_count" is not in the map and has to be let through by name. Other unknown names stop
    // here, which makes the dereference below valid.
    if (measurement == measurements.end() && operation != "page_count") {
        const Completion unknown = fail("Unknown utility function '%1'.", operation);
        return {unknown.text(), unknown};
    }
    Value value = 0;
    const Completion measured = or_failure([&] {
        // Fetched for "page_count" as well, so if there is no first page to be had, that fails too
        // and the value stays 0.
        const ImagePage& first = document.page(1);
        value = operation == "page_count" ? Value(document.page_count()) : measurement->second(first);
        return started("spicer_function");
    });
    return {value, measured};
}

} // namespace tw
