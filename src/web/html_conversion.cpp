/*
 * Turns a saved page into text by filling in a prototype configuration, writing that to a work
 * file and running the converter on it.
 */
#include "web/html_conversion.h"

#include "core/file_utilities.h"
#include "core/outside_programs.h"
#include "core/temporary_names.h"

namespace tw {

Result<Path> htm_filename_to_txt_filename(
    const Path& page, const Path& folder, const Path& prototype, const Path& target)
{
    const Path output = target.is_empty() ? client_path(".txt", "idnotp") : target;
    const Path configuration = client_path(".txt", "idnotp");
    const Completion outcome = or_failure([&] {
        // Without a named prototype, the htmastxt.txt beside the converter serves.
        QString text = filename_to_data(prototype.is_empty() ? folder / "htmastxt.txt" : prototype);
        text.replace("(htmlastext_source_filename)", page.text());
        text.replace("(htmlastext_dest_filename)", output.text());
        const Completion written = string_to_text_file(configuration, text);
        // The converter reads its configuration from disk, so it runs only after a successful
        // write; otherwise the write's failure is the outcome.
        return written ? run_application(fmt("\"%1\" /run \"%2\"", folder / "htmlastext.exe", configuration))
                       : written;
    });
    return {output, outcome ? started("htm_filename_to_txt_filename") : fail(outcome.text())};
}

} // namespace tw
