/*
 * Runs the older quoting wizard as one modal screen. `quot_top` loads the quote, queries the
 * solicitation and opens the wizard, which shares that one quote with its seven pages by
 * reference. Next checks the shown page before moving on, Back moves without a check, and Finish
 * leads to the save page without storing anything; `save` stores the quote and closes the screen.
 * Page changes go through `go_to`, which keeps the page number, the frame and the buttons in step.
 */
#include "wizards/screens/older/older_wizard.h"

#include "core/pub.h"
#include "platform/base/dialogs.h"
#include "quotes/quote_entry.h"
#include "wizards/older_page_rules.h"
#include "wizards/older_query.h"
#include "wizards/older_saving.h"
#include "wizards/older_sizes.h"
#include "wizards/screens/older/company_page.h"
#include "wizards/screens/older/details_page.h"
#include "wizards/screens/older/facilities_page.h"
#include "wizards/screens/older/miscellaneous_page.h"
#include "wizards/screens/older/notes_page.h"
#include "wizards/screens/older/older_scaling.h"
#include "wizards/screens/older/price_page.h"
#include "wizards/screens/older/save_page.h"

namespace tw {
namespace {

const QString wizard_title = "Tarnwick Quote Wiz";

class OlderWizard final : public Screen, public OlderGuide {
public:
    OlderWizard(OlderQuote& quote, Completion opening_status);

private:
    Item header();
    void start_layout() override;
    void opened() override;

    OlderQuote& quote() override { return quote_; }
    void begin_quote() override { go_to(OlderPage::price); }
    void go_back() override { go_to(next_page(quote_, frame1_page_no_, -1)); }
    void go_on() override;
    void finish() override;
    void cancel() override { close(cancelled); }
    void set_quote_changed() override { quote_.quote_changed = true; }
    bool enable_wiz_buttons() override;
    void save() override;

    OlderWizardPage& shown_page()
    {
        // The cast holds because the frame is given nothing but members derived from
        // `OlderWizardPage`.
        return static_cast<OlderWizardPage&>(pages_.page(static_cast<int>(frame1_page_no_)));
    }
    void go_to(OlderPage page);

    OlderQuote& quote_;
    Completion opening_status_;
    OlderPage frame1_page_no_ = OlderPage::price;

    // The pages must stay below `quote_`, because each asks the guide for the quote while it is
    // being constructed.
    OlderPricePage price_{*this};
    OlderDetailsPage details_{*this};
    OlderNotesPage notes_{*this};
    OlderMiscellaneousPage miscellaneous_{*this};
    OlderCompanyPage company_{*this};
    OlderFacilitiesPage facilities_{*this};
    OlderSavePage save_{*this};
    /// In the order of `OlderPage`.
    PageFrame pages_ =
        page_frame({&price_, &details_, &notes_, &miscellaneous_, &company_, &facilities_, &save_});
};

OlderWizard::OlderWizard(OlderQuote& quote, Completion opening_status)
    : Screen({.title = wizard_title, .size = {790, 500}, .status_label = "info"}),
      quote_(quote),
      opening_status_(std::move(opening_status))
{
    place(Stack{header(), pages_.without_tabs()});
    // Leaves Cancel and saving as the ways out, each with its own result.
    set_closable(false);
}

Item OlderWizard::header()
{
    const auto box = [this](const QString& caption, const QString& column) {
        return given_box(caption, quote_, column);
    };
    return Line{
        Form{box("part no", "pn_qtb").chars(22), box("your part no", "vpn_qtb").chars(22)},
        Form{Line{box("description", "desc_qtb").wide(), box("agency", "agency_qtb").chars(8)},
            Line{box("nsn", "nsn_qtb").wide(), box("quantity", "solqty_qtb").right_aligned().chars(9),
                box("um", "qty_ui_qtb").chars(8)}},
    };
}

void OlderWizard::start_layout()
{
    const int display_width = desk().width();
    if (const double factor = older_resize_factor(display_width, size(), desk().inner_size()); factor != 1)
        resize_via_siz_tab(*this, factor);
    // Comes after the scaling, so that on the smallest display the desk's inner size wins over the
    // scaled one.
    if (display_width == smallest_display_width)
        resize(desk().inner_size());
    Screen::start_layout();
}

void OlderWizard::opened()
{
    set_title(fmt("Quoting Tarnwick solicitation no %1 item %2", quote_.text("trnref_qtb"),
        quote_.given.value("trnitm_qtb").number()));
    load();
    begin_quote();
    // Shown last, so that nothing written while the first page is entered replaces it.
    show_status(opening_status_);
}

void OlderWizard::go_on()
{
    const Verdict verdict = edit_page(quote_, frame1_page_no_);
    // A failed check keeps the user on the page and puts the focus on what the verdict is about.
    if (show_status(verdict))
        go_to(next_page(quote_, frame1_page_no_, +1));
    else
        shown_page().focus_on(verdict.about());
}

void OlderWizard::finish()
{
    // The page may have been edited since its buttons were set.
    if (enable_wiz_buttons())
        go_to(OlderPage::save);
    else
        show_status(1, "Please continue with the 'Next' button.");
}

bool OlderWizard::enable_wiz_buttons()
{
    // The buttons depend on the answers as well as on the page, so a page also asks for this when
    // an answer that matters has changed.
    const WizardButtons buttons = look_ahead(quote_, frame1_page_no_);
    shown_page().show_buttons(buttons);
    return buttons.can_finish();
}

void OlderWizard::save()
{
    clear_status();
    save_older_quote(quote_);
    close(0);
}

void OlderWizard::go_to(OlderPage page)
{
    // Set before anything else, because `shown_page` and the buttons go by it.
    frame1_page_no_ = page;
    pages_.enter_page(static_cast<int>(page));
    // Checking the later pages may fill in this one.
    enable_wiz_buttons();
    shown_page().load();
    shown_page().focus_first();
    // Comes after the general focus, so that a page can move it, as the price page does to its
    // first price.
    shown_page().entered();
}

Completion quote_first_selected_item()
{
    if (pub.pub_ref_tab.at_end() || pub.pub_ref_tab.is_deleted())
        return fail("No reference selected");
    Result<NoticeTables> notice = open_notice_tables(pub.pub_ref_tab, NoticeUse::quoting);
    if (!notice)
        return notice.completion();
    if (!notice->items.locate([](const Fields& item) { return item.flag("select"); }))
        notice->items.go_top();
    // Only the completion is passed on, so Cancel counts as success here and brings up no message
    // box.
    return quot_top(false, notice->items, notice->part_numbers).completion();
}

} // namespace

Result<int> quot_top(bool update_qtb_only, const Table& items, const Table& part_numbers)
{
    if (!has_item_to_quote(update_qtb_only, items))
        return fail("No item was chosen to quote.");

    // An optional, because the quote is constructed inside `tolerate`, which reports a failed load
    // as a message, and has to outlive that call.
    std::optional<OlderQuote> quote;
    if (const Attempt loaded = tolerate([&] { quote.emplace(update_qtb_only, items, part_numbers); });
        !loaded)
        return fail("%1", loaded.message());
    // A failed query does not stop the wizard; its outcome is shown once the screen is open.
    const Completion opening_status = query_solicitation(*quote);
    return OlderWizard(*quote, opening_status).run_modal();
}

void quote_current_notice_in_older_wizard()
{
    if (const Completion outcome = quote_first_selected_item(); !outcome)
        tell(wizard_title, outcome.text(), Icon::warning);
}

void add_older_wizard_operations(Operations& operations)
{
    operations.add("quot_top", [](bool update_qtb_only, Table items, Table part_numbers) {
        // A failure gives the same number as Cancel, so a script cannot tell the two apart.
        return quot_top(update_qtb_only, items, part_numbers).value_or(Screen::cancelled);
    });
}

} // namespace tw
