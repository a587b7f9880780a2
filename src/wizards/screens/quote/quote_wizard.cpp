/*
 * Runs the quote wizard as a modal screen that owns the quote and its pages and moves between
 * them. The buttons of a page call back into the wizard, which checks the page shown, asks the
 * page rules for the next place and goes there through go_to. The current place decides which page
 * is checked, loaded and given its buttons. Each change to the quote has the buttons worked out
 * again by looking ahead from that place. The wizard closes with 0 once the quote is stored, and
 * with another result when it is cancelled.
 */
#include "wizards/screens/quote/quote_wizard.h"

#include "wizards/page_rules.h"
#include "wizards/screens/quote/clauses_page.h"
#include "wizards/screens/quote/company_page.h"
#include "wizards/screens/quote/declarations_page.h"
#include "wizards/screens/quote/details_page.h"
#include "wizards/screens/quote/facilities_page.h"
#include "wizards/screens/quote/idpo_page.h"
#include "wizards/screens/quote/miscellaneous_page.h"
#include "wizards/screens/quote/notes_page.h"
#include "wizards/screens/quote/organization_page.h"
#include "wizards/screens/quote/price_page.h"
#include "wizards/screens/quote/save_page.h"
#include "wizards/screens/quote/special_pricing_page.h"

namespace tw {
namespace {

class QuoteWizard final : public ManagedScreen, public QuoteGuide {
public:
    explicit QuoteWizard(QuoteWork& work);

private:
    Item header();
    void opened() override;

    QuoteDraft& quote() override { return quote_; }
    void begin_quote() override { go_to(first_place(quote_)); }
    void go_back() override { go_to(next_page(quote_, place_, -1)); }
    void go_on() override;
    void finish() override;
    void cancel() override { close(cancelled); }
    void set_quote_changed() override;
    void show_special_pricing() override;
    void save() override;

    QuoteWizardPage& shown_page()
    {
        // The value of QuotePage is the index into pages_, so both must keep the same order, and
        // the cast needs each page there to derive from QuoteWizardPage.
        return static_cast<QuoteWizardPage&>(pages_.page(static_cast<int>(place_.page)));
    }
    void go_to(const WizardPlace& place);
    /// Checks the page shown, and tells the user why it cannot be left.
    bool may_leave_page();
    WizardButtons enable_wiz_buttons();

    // Declared ahead of the pages because their constructors already read it: the special pricing
    // page, for one, binds to its pricing and tests its first article quantity.
    QuoteDraft quote_;
    WizardPlace place_;

    QuotePricePage price_{*this};
    QuoteDetailsPage details_{*this};
    QuoteNotesPage notes_{*this};
    QuoteMiscellaneousPage miscellaneous_{*this};
    QuoteCompanyPage company_{*this};
    QuoteFacilitiesPage facilities_{*this};
    QuoteSavePage save_{*this};
    QuoteOrganizationPage organization_{*this};
    QuoteDeclarationsPage declarations_{*this};
    QuoteClausesPage clauses_{*this};
    QuoteIdpoPage idpo_{*this};
    QuoteSpecialPricingPage special_pricing_{*this};
    /// In the order of `QuotePage`.
    PageFrame pages_ = page_frame({&price_, &details_, &notes_, &miscellaneous_, &company_, &facilities_,
        &save_, &organization_, &declarations_, &clauses_, &idpo_, &special_pricing_});
};

QuoteWizard::QuoteWizard(QuoteWork& work)
    : ManagedScreen("twx_client_quot",
        {.title = "Tarnwick Quote Wiz",
            .size = {1060, 590},
            .status_label = "info",
            .status_colours = StatusColours::by_value}),
      quote_(work)
{
    place(Stack{header(), pages_.without_tabs()});
    set_closable(false);
}

Item QuoteWizard::header()
{
    const auto box = [this](const QString& caption, const QString& column) {
        return given_box(caption, quote_, column);
    };
    return Line{
        Form{box("part no", "pn_qtb").chars(30), box("your part no", "vpn_qtb").chars(30)},
        Form{box("description", "desc_qtb").wide(),
            Line{box("nsn", "nsn_qtb").wide(), box("quantity", "solqty_qtb").right_aligned().chars(9),
                box("um", "sol_ui_qb2").chars(4), box("agency", "agency_qtb").chars(8)}},
    };
}

void QuoteWizard::opened()
{
    set_title(fmt("Quoting Tarnwick solicitation no %1 item %2", quote_.text("trnref_qtb"),
        quote_.work.qb2_tab.number("trnitm_qtb")));
    load();
    clear_status();
    begin_quote();
}

void QuoteWizard::go_on()
{
    if (may_leave_page())
        go_to(next_page(quote_, place_, +1));
}

void QuoteWizard::finish()
{
    if (!may_leave_page())
        return;
    const WizardButtons buttons = enable_wiz_buttons();
    // Finish may be enabled with nowhere to jump to, since allow_going_on(true) turns it on
    // together with Next; the user is then sent to Next.
    if (!buttons.can_finish())
        return show_status(1, "Please continue with the 'Next' button.");
    go_to({static_cast<QuotePage>(buttons.ffwd_page_no), place_.clause_no, place_.prd_no});
}

void QuoteWizard::set_quote_changed()
{
    // Set before the buttons are worked out, because look_ahead is given the quote as it now
    // stands.
    quote_.quote_changed = true;
    enable_wiz_buttons();
}

void QuoteWizard::show_special_pricing()
{
    clear_status();
    go_to({QuotePage::special_pricing});
}

// Quote entry stores the row before the wizard closes, rather than after: on a full disk the wizard stays
// open with what the user typed, and the same button saves it once there is room.
void QuoteWizard::save()
{
    const Completion stored = unless_disk_full([&] {
        quote_.save();
        return quote_.work.store ? quote_.work.store() : succeed({});
    });
    if (stored.is_disk_full())
        return show_status(1, full_disk_text("the quote was not saved"));
    close(0);
}

// The order matters here. The page loads after arrive_at, so it shows the quote as arrival left
// it. The page's entered() runs last because it may overrule what came before: the special pricing
// page turns off Next and Finish while no production line has a price, and moves the focus to its
// grid. Called earlier, it would be undone by the buttons and by focus_first().
void QuoteWizard::go_to(const WizardPlace& place)
{
    place_ = place;
    arrive_at(quote_, place);
    shown_page().load();
    pages_.enter_page(static_cast<int>(place.page));
    enable_wiz_buttons();
    shown_page().focus_first();
    shown_page().entered();
}

bool QuoteWizard::may_leave_page()
{
    // On a refusal the page first reloads or picks its own focus in refused(), and only then does
    // the focus go to what the verdict is about.
    if (const Verdict verdict = edit_page(quote_, place_.page); !show_status(verdict)) {
        shown_page().refused();
        shown_page().focus_on(verdict.about());
        return false;
    }
    // The answers for the current prd_no are stored only once the page has passed its check,
    // before the place changes.
    if (place_.page == QuotePage::idpo)
        quote_.idpo.store(place_.prd_no);
    return true;
}

WizardButtons QuoteWizard::enable_wiz_buttons()
{
    const WizardButtons buttons = look_ahead(quote_, place_);
    shown_page().show_buttons(buttons);
    return buttons;
}

} // namespace

Completion run_quote_wizard(QuoteWork& work)
{
    // Only save() closes with 0, so any other result counts as cancelled.
    const bool is_saved = QuoteWizard(work).run_modal() == 0;
    return is_saved ? succeed("") : fail("Quote process cancelled.");
}

} // namespace tw
