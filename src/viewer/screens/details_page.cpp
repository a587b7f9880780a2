/*
 * Shows the current item in fixed boxes above a frame of four sub-pages. A step or an activation
 * leads to show_item, which reloads the boxes and then the active sub-page; the other sub-pages
 * catch up when they are activated themselves.
 */
#include "viewer/screens/details_page.h"

namespace tw {

// When a step finds no item, only the focus moves, so the stepper's notice stays on the status
// line.
DetailsPage::DetailsPage(ViewerState& viewer)
    : ViewerPage("solicitation details", viewer),
      stepper_(*this, viewer, [this](bool found) { found ? show_item() : item_no_.focus(); }),
      history_("procurement history", viewer, history_source(viewer.tables)),
      packaging_(viewer),
      destinations_("destinations", viewer, destinations_source(viewer.tables)),
      part_numbers_("part numbers", viewer, part_numbers_source(viewer.tables))
{
    // DetailsSubPage::activated calls on_activated without testing it, so each sub-page needs a
    // handler.
    for (DetailsSubPage* page :
        std::array<DetailsSubPage*, 4>{&history_, &packaging_, &destinations_, &part_numbers_})
        page->on_activated = [this] { item_no_.focus(); };

    // Without an item the box is empty rather than showing a lone "-".
    const Binding buyer = computed([this] {
        return has_item() ? text_of(items(), "buyer_code") + '-' + text_of(items(), "buyer_name") : QString();
    });
    const Form part{
        item_box("description", "desc"),
        Line{item_box("nsn", "nsn").chars(18), stretch,
            check_box("drawing?", item_value("drawing")).read_only()},
        item_box("part no", "part_no"),
        item_box("manufacturer", "mfg_name"),
        item_box("your part no", "vpn"),
    };
    const Form purchase{
        item_box("solicitation", "solicit_id"),
        item_box("purchase req", "ype_no"),
        quantity_line(),
        estimated_value(),
        item_box("closing date", "close_date").chars(13),
    };
    const Form agency{
        item_box("agency", "agency").chars(10),
        text_box("buyer", buyer).read_only(),
        item_box("phone no", "buyer_phon").chars(16),
        item_box("fax no", "buyer_fax").chars(16),
        item_box("set-aside", "setaside"),
    };
    place(Stack{
        Line{item_no_, select_box(), stretch, stepper_.controls()},
        Line{Group{{}, part}.share(4), Group{{}, purchase}.share(3), Group{{}, agency}.share(3)},
        pages_,
    });
}

void DetailsPage::activated()
{
    // Another page may have changed the shared filter or the current item since this page was last
    // shown.
    stepper_.refresh_sol_vcr();
    show_item();
}

void DetailsPage::show_item()
{
    load();
    // The cast holds because pages_ is built from DetailsSubPage objects alone.
    static_cast<DetailsSubPage&>(pages_.page(pages_.active_page())).show_item();
    item_no_.focus();
}

} // namespace tw
