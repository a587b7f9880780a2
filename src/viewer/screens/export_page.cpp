/*
 * Exports items to a local file or uploads the user's selections, depending on the fourth option.
 * A change of option passes through utility_page_init, which resets the file name and format, so
 * both always fit the chosen route.
 */
#include "viewer/screens/export_page.h"

#include "viewer/item_export.h"

namespace tw {

ExportPage::ExportPage(ViewerState& viewer) : ViewerPage("Utilities", viewer)
{
    format_.choices(export_formats().texts());
    utility_page_init();
    place(Stack{
        Group{"1) which solicitations to export", choice_},
        Group{"2) export to this format", format_},
        Group{"3) solicitation export filename", file_name_},
        stretch,
        Line{stretch, export_},
    });
}

void ExportPage::activated()
{
    show_status(0, "Please complete steps 1 through 3 before pushing the export button.");
}

void ExportPage::utility_page_init()
{
    // Feedback fixes the name and the DBF format; the other options start from the notice's
    // reference and XLS, replacing what was entered before.
    file_name_.set_text(is_feedback() ? feedback_file_name(items()) : viewer_.reference);
    file_name_.set_read_only(is_feedback());
    format_.set_text(is_feedback() ? "DBF" : "XLS");
    format_.set_enabled(!is_feedback());
}

void ExportPage::choice_changed()
{
    utility_page_init();
    export_.set_caption(is_feedback() ? "4) Upload Selections" : "4) Export Solicitations");
    show_status(notice_code, is_feedback() ? "FTP to Zestor selected." : "Local export selected.");
}

void ExportPage::run()
{
    show_status(0, "Export started.");
    if (is_feedback()) {
        show_status(upload_selections(items()));
        // Option 4 must leave here, as the array below covers options 1 to 3.
        return;
    }
    // Maps options to ItemChoice by position: option 2 takes index 1, selected.
    const ItemChoice choices[] = {ItemChoice::all, ItemChoice::selected, ItemChoice::not_selected};
    const QString name = is_blank(file_name_.text()) ? viewer_.reference : file_name_.text();
    show_status(export_items(
        items(), choices[choice_.chosen() - 1], export_formats().find(format_.text()).value(), name));
}

} // namespace tw
