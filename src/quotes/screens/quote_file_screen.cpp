/*
 * Runs the modal screen of one quote file, with pages for its lines, its upload and its printing.
 * The file's status decides what is open: while lines are being added only completion is offered,
 * and afterwards only upload and printing. show_state applies that rule and show_lines refills
 * lines_, the table behind the grid, the updates and the export.
 */
#include "quotes/screens/quote_file_screen.h"

#include "quotes/quote_file_actions.h"
#include "quotes/quote_lists.h"
#include "quotes/quote_store.h"
#include "quotes/quote_upload.h"
#include "quotes/screens/quote_line_grid.h"
#include "quotes/screens/quote_print_page.h"

namespace tw {
namespace {

class QuoteFileScreen : public Screen {
public:
    explicit QuoteFileScreen(const Row& file)
        : Screen({"Tarnwick Quotation File Details", {1260, 580}, "info"}),
          file_(file),
          idnqta_(file.integer("idnqta_qta"))
    {
        const auto shown = [this](const char* caption, const char* column) {
            return text_box(caption, computed([this, column] { return file_.value(column); })).read_only();
        };
        // On two lines, so that the button keeps its place at the right on a display 1024 pixels wide.
        const Form boxes{
            Line{
                shown("Quote File", "qotref_qta").chars(16),
                date_box("Date", computed([this] { return file_.date("adtime_qta"); })).read_only(),
                shown("Items", "qtbcnt_qta").right_aligned().chars(6),
                stretch,
            },
            Line{
                shown("Status", "stades_qta").chars(30), shown("Effective", "sttime_qta").chars(22), stretch},
        };
        const Line header{boxes, stretch, complete_};
        place(Stack{header, page_frame({&lines_page_, &upload_page_, &print_page_})});
    }

    void page_shown(Page& page) override
    {
        if (on_page_no != 0)
            clear_status();
        Screen::page_shown(page);
    }

private:
    // show_state comes before the hint, which is given only if it has left the completion button
    // enabled.
    void opened() override
    {
        show_lines();
        show_state();
        list_.focus();
        if (complete_.is_enabled())
            show_status(0,
                "Push the 'Set quote file complete' button to enable the 'Print/Fax', and 'Upload' functions.");
    }

    void show_state()
    {
        load();
        // Only the start of the status is compared, so any text after the adding status does not
        // matter.
        const bool is_adding =
            file_.text("stades_qta").startsWith(quote_file_statuses.text(QuoteFileStatus::adding));
        upload_page_.set_enabled(!is_adding);
        print_page_.set_enabled(!is_adding);
        complete_.set_enabled(is_adding);
    }

    /// Reads them afresh, and stays on the same one.
    void show_lines()
    {
        // The identity is taken before lines_ is replaced. At opening there is no table yet, so it
        // is 0; if no line has the identity, the first line becomes current.
        const int current = lines_ ? lines_.integer("idnqtb_qtb") : 0;
        lines_ = getqtb_v(idnqta_);
        if (!lines_.locate([current](const Fields& line) { return line.integer("idnqtb_qtb") == current; }))
            lines_.go_top();
        list_.show(lines_);
    }

    // The lines are read again only after a success; otherwise the grid and its current line stay
    // as they were.
    void update()
    {
        show_status(0, "Quote item update requested.");
        if (show_status(update_quote(lines_)))
            show_lines();
    }

    // Unlike the history screen's export, this one carries the file's own date and reference.
    void export_lines()
    {
        show_status(export_quotes(
            lines_, shown_columns(list_), file_.date("adtime_qta"), trim(file_.text("qotref_qta"))));
    }

    // The file is closed before show_state, which takes the status from file_ to swap the
    // completion button for the two pages.
    void complete()
    {
        closeqta(idnqta_);
        list_.focus();
        show_state();
        show_status(0, "The quote file is now completed");
    }

    Row file_;
    int idnqta_;
    // Members are built in the order declared: lines_ must stay above print_page_, and list_ above
    // lines_page_, because each is used to build the other.
    Table lines_;
    Button complete_ = button("Set quote file complete", [this] { complete(); });
    Grid list_ = grid("Lines", quote_line_columns());
    Page lines_page_{"Quote lines",
        Stack{list_, Line{stretch, button("Update Quote", [this] { update(); }), button("Export", [this] {
                              export_lines();
                          })}}};
    // No message is passed, so an upload by e-mail carries only the standard sentence about the
    // attachment.
    Page upload_page_{"Upload Quote file",
        Stack{
            note(
                "Every line of this quote file goes to Tarnwick Corp in one package, the way that is chosen on the Company SetUp screen."),
            stretch,
            Line{stretch, button("Upload Quotes", [this] { show_status(idnqta_to_upload(idnqta_)); })},
        }};
    QuotePrintPage print_page_{lines_};
};

} // namespace

void quote_b(const Row& quote_file)
{
    QuoteFileScreen(quote_file).run_modal();
}

} // namespace tw
