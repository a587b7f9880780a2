/*
 * Lays out the packaging codes of the current item in three groups side by side, with the
 * acquisition, packing and marking lines beneath. The boxes are bound to item columns once, in the
 * constructor, and show_item only reloads them.
 */
#include "viewer/screens/packaging_page.h"

namespace tw {

PackagingPage::PackagingPage(ViewerState& viewer) : DetailsSubPage("packaging", viewer)
{
    const auto code = [this](const char* caption, const char* column) {
        return item_box(caption, column).chars(5);
    };
    const Form preservation{
        code("preservation method", "pres_mthd"),
        code("cleaning/drying", "clng_dry"),
        code("preservation material", "presv_mat"),
        code("preservation level", "lvl_presv"),
    };
    const Form wrapping{
        code("wrapping material", "wrap_mat"),
        code("cush/dunn material", "cush_mat"),
        code("cush/dunn thickness", "cush_thk"),
        code("opi", "opi"),
    };
    const Form containers{
        code("qty unit pack", "qup"),
        code("unit container", "unit_cont"),
        code("intermdte cont qty", "intcontqty"),
        code("intermdte container", "int_cont"),
    };
    // Unlabelled boxes are told apart by position, so their order must follow the caption, as in
    // "packing code, level, data".
    const Form texts{
        Line{item_box("Acquisition", "acq"), item_box("acquisition method", "amc").unlabelled()},
        Line{code("packing code, level, data", "pack_code"), code("packing level", "pack_lvl").unlabelled(),
            item_box("packing data", "pkg_data").unlabelled()},
        Line{item_box("Mark accord/code", "mark_acord").chars(24),
            item_box("marking code", "mark_code").unlabelled()},
    };
    place(Stack{Line{Group{{}, preservation}, Group{{}, wrapping}, Group{{}, containers}}, Group{{}, texts}});
}

void PackagingPage::show_item()
{
    load();
    // There are no rows to report on here, so a message left by another sub-page is removed.
    clear_status();
}

} // namespace tw
