/*
 * Puts an image viewer on a form page in place of a placeholder control, and shows document files
 * in it. The viewer is created once as a child of the placeholder's parent, then reused for each
 * file.
 */
#include "documents/screens/document_viewer.h"

#include "core/file_utilities.h"
#include "platform/system/components.h"
#include "platform/ui/members.h"

namespace tw {

Result<ImageView*> add_spicer_viewer_to_page(const ui::Control& placeholder)
{
    if (!has_component(imaging_component))
        return fail("Can't create Spicer Document Control.");
    QWidget& place = placeholder.widget();
    auto* viewer = new ImageView(place.parentWidget());
    viewer->setObjectName("Olecontrol_spicer_viewer");
    ui::set_kind(*viewer, ui::Kind::control);
    // The design geometry is set only to be noted as the base for scaling; the actual geometry
    // follows it.
    viewer->setGeometry(ui::design_geometry(place));
    ui::note_design(*viewer);
    viewer->setGeometry(place.geometry());
    ui::take_tab_stop(*viewer, place);
    viewer->show();
    return {viewer, started("add_spicer_viewer_to_page")};
}

Completion spicer_view_page(const Path& file, int degrees, ImageView& viewer, bool local_copy)
{
    // Emptied first, so that a failed copy or open doesn't leave the earlier document on view.
    viewer.show_document({});
    const Result<Path> shown = local_copy ? copy_file_to_local_filename(file) : file;
    if (!shown)
        return shown.completion();
    if (!tolerate([&] { viewer.show_document(ImageDocument::open(*shown)); }))
        return fail("Spicer failed to open %1", file);

    // This must follow `show_document`, which sets the turns back to 0. 270 degrees gives 3 turns.
    viewer.set_quarter_turns(degrees == 90 || degrees == 180 || degrees == 270 ? degrees / 90 : 0);
    viewer.setFocus();
    return local_copy ? succeed("Document %1 is displayed as %2", file, *shown)
                      : succeed("Document %1 is now open.", file);
}

} // namespace tw
