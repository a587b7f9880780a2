/*
 * Shows the viewer's current item in an embedded browser, on the page that the chosen web option
 * stands for. Activation, stepping, the option buttons and Home lead to refresh_browser_page(),
 * which has visit_ open the page and notes the item's number in browser_item_no_. Page completions
 * go back to visit_, which is also given search_abi() for typing a search. Printing and saving
 * report on the status line, saving partly through a later callback.
 */
#include "web/screens/internet_page.h"

#include "core/pub.h"
#include "core/temporary_names.h"
#include "forms/keystrokes.h"
#include "platform/base/files.h"
#include "platform/imaging/image_document.h"
#include "platform/report/print_service.h"
#include "web/screens/consent.h"

namespace tw {

InternetPage::InternetPage(ViewerState& viewer)
    : ViewerPage("Internet", viewer),
      stepper_(
          *this, viewer, [this](bool found) { stepped(found); }, ItemStepper::Filter::own)
{
    const Button save = button("Save", [this] { save_page(); });
    place(Stack{
        Line{item_box("Item", "item_no").right_aligned().chars(7),
            check_box("Selected?", field(items(), "select")).live(), item_box("Desc", "desc").wide(),
            item_box("Solicitation", "solicit_id").chars(21), item_box("NSN", "nsn").chars(18),
            item_box("Agency", "agency").chars(9), item_box("Closing", "close_date").chars(12)},
        Line{web_option_, home_, stretch, stepper_.controls()},
        embedded("Agency page", browser_.widget()),
        Line{stretch, setup_printer_, print_, save},
    });
    browser_.download_folder = pub.pub_desktop;
    // A download may end after the user has left the page, so the status line is touched only
    // while the page is open.
    browser_.on_saved = [this](bool is_saved) {
        if (is_open())
            show_status(is_saved ? succeed("Save request completed.") : fail("Save request failed."));
    };
    browser_.on_document_complete = [this](const QString& address) {
        if (is_open())
            visit_.document_complete(address);
    };
}

void InternetPage::activated()
{
    clear_status();
    stepper_.refresh_sol_vcr();
    load();
    // Coming back to the item that the browser already holds only has visit_ reload its PDF;
    // another item, or none opened so far, takes the full refresh.
    if (has_item() && browser_item_no_ == items().integer("item_no"))
        visit_.reload_pdf();
    else
        refresh_browser_page();
}

void InternetPage::stepped(bool found)
{
    if (found)
        refresh_browser_page();
}

void InternetPage::refresh_browser_page()
{
    clear_status();
    load();
    if (!has_item())
        return;
    // The cast relies on the choices RFQ, Drawings and Awards standing in the order of WebOption's
    // values.
    const auto option = static_cast<WebOption>(web_option_.chosen());
    // Without the consent the site shows its warning page, which is then agreed to here.
    if (option == WebOption::awards)
        std::ignore = set_dla_consent_flag();

    // An error thrown while opening becomes a status message. The item's number is noted only
    // after success, because activated() takes it to mean that the browser holds that item.
    const Attempt opened = tolerate([&] { show_status(visit_.open(items(), option)); });
    if (opened)
        browser_item_no_ = items().integer("item_no");
    else
        show_status(1, "The web browser is not available. " + opened.message());
    home_.set_enabled(!visit_.shows_local_page());
    print_.set_enabled(!visit_.shows_local_page());
}

void InternetPage::search_abi(const QString& sol_no)
{
    const QString tab = "{TAB}";
    // The tab counts are tied to the page's tab order: eight come before the number is typed, and
    // seven more before Enter. If the site moves its fields, the text lands elsewhere.
    const QString keys = tab.repeated(8) + literal_keystrokes(sol_no) + tab.repeated(7) + "{ENTER}";
    std::ignore = sendkeys_to_object(keys, browser_.keyboard(), true);
}

void InternetPage::print_page()
{
    // Printing works from a PDF copy of the page, so the file must be written before it is opened.
    // An error on the way passes up to request(), which reports it.
    const WorkFile file(client_path(".pdf"));
    write_file(file.path(), browser_.to_pdf());
    const Printout printout = ImageDocument::open(file.path()).printout();
    if (setup_printer_.is_checked())
        print_service().ask_and_print(printout, print_service().current());
    else
        print_service().print(printout, print_service().current());
}

/// A page that is not HTML is downloaded, and is only saved once the download has ended.
void InternetPage::save_page()
{
    show_status(0, "Save request issued.");
    bool is_saved = false;
    // A throw means failure and true means a finished save; false leaves "Save request issued."
    // standing until on_saved reports.
    if (!tolerate([&] { is_saved = browser_.save_as(pub.pub_desktop); }))
        show_status(fail("Save request failed."));
    else if (is_saved)
        show_status(succeed("Save request completed."));
}

void InternetPage::request(const QString& name, const std::function<void()>& command)
{
    show_status(0, name + " request issued.");
    // The command runs here, after the first message is shown; if it throws, the line reads "Print
    // request failed." for the name "Print".
    show_status(
        tolerate(command) ? succeed("%1 request completed.", name) : fail("%1 request failed.", name));
}

} // namespace tw
