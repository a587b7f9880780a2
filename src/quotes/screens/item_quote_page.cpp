/*
 * Shows the newest quote line of the viewer's current item and lets the user update or upload it.
 * quote_page_init looks the line up and keeps it in line_, and the boxes read it through bindings
 * made by of_line, which are blank without a line. Both buttons end in finish, which looks the
 * line up again after a success, so the page follows what was stored.
 */
#include "quotes/screens/item_quote_page.h"

#include "core/key_store.h"
#include "quotes/quote_entry.h"
#include "quotes/quote_file_actions.h"
#include "quotes/quote_layouts.h"
#include "quotes/quote_lists.h"
#include "quotes/quote_store.h"

namespace tw {

// The button dereferences line_ unchecked; quote_page_init enables it only while there is a line.
ItemQuotePage::ItemQuotePage(ViewerState& viewer)
    : ViewerPage("Quote", viewer),
      upload_(button("Export for Upload", [this] { finish(upload_file_of(*line_)); }).chars(20))
{
    place(Stack{
        Line{current_item({item_box("closing date", "close_date").chars(13)}), quotation()},
        stretch,
        Line{stretch, update_, upload_},
    });
}

Item ItemQuotePage::quotation()
{
    // The time is shown only while its mark is set, so a time stored on an unmarked line stays
    // hidden.
    const auto time_of = [this](const char* caption, const char* mark, const char* time) {
        return text_box(
            caption, of_line([=](const Row& line) { return line.flag(mark) ? line.value(time) : Value(); }))
            .read_only()
            .chars(24);
    };
    const Binding reference =
        of_line([this](const Row& line) { return shows_break(1) ? line.value("qrefno_qtb") : Value(); });
    const auto over = [](const char* caption) { return label(caption).right_aligned(); };
    return Group{"quotation",
        Form{
            text_box("status", computed([this] { return quote_status_text(line_); }))
                .read_only()
                .known_as("quote status")
                .chars(24),
            Cells{Line{over("quantity"), over("unit price"), over("extension"), over("delivery")},
                price_break(1), price_break(2), price_break(3)},
            time_of("Quote file closed", "done_qtb", "dntime_qtb"),
            time_of("Upload file exported", "sent_qtb", "sntime_qtb"),
            text_box("Quote Reference No.", reference).read_only().chars(24),
        }};
}

Line ItemQuotePage::price_break(int number)
{
    const auto box = [=, this](const char* caption, int chars, std::function<QString(const Row&)> text) {
        const Binding shown =
            of_line([=, this](const Row& line) { return shows_break(number) ? text(line) : QString(); });
        return text_box(fmt("%1 %2", caption, number), shown).read_only().right_aligned().chars(chars);
    };
    const QString quantity = fmt("qty%1_qtb", number);
    const QString price = fmt("up%1_qtb", number);
    // The extension multiplies the stored values, not the displayed text: 12 at 1.2345 is 14.814,
    // shown as 14.81. Delivery as required is said once, beside the first break, and left blank
    // beside the others.
    return Line{
        box("quantity", 10, [=](const Row& line) { return line.number(quantity).to_string(); }),
        box("unit price", 12, [=](const Row& line) { return line.number(price).to_string(4); }),
        box("extension", 14,
            [=](const Row& line) { return (line.number(quantity) * line.number(price)).to_string(2); }),
        box("delivery", 7,
            [=](const Row& line) {
                return !line.flag("dly_ar_qtb") ? line.number(fmt("aro%1_qtb", number)).to_string()
                    : number == 1               ? "as/req"
                                                : "";
            }),
    };
}

Binding ItemQuotePage::of_line(std::function<Value(const Row&)> value) const
{
    return computed([this, value] { return line_ ? value(*line_) : Value(); });
}

// Reads line_ unchecked, so call it only from a function given to of_line. A break needs all those
// before it: quantities 10, 0, 5 show the first alone, and a no-quote bid shows none.
bool ItemQuotePage::shows_break(int number) const
{
    if (number == 1)
        return static_cast<BidType>(line_->integer("bidtyp_qtb")) != BidType::no_quote;
    return shows_break(number - 1) && line_->integer(fmt("qty%1_qtb", number)) > 0;
}

void ItemQuotePage::activated()
{
    clear_status();
    upload_.set_caption(getkey("send_eMail_enabled") == "yes" ? "Upload Quote File" : "Export Quote File");
    quote_page_init();
    // An enabled update button means here that the item has a usable identity. A quote that is not
    // completed is not asked for again until the page is next activated, since finish does not
    // come back through here.
    if (update_.is_enabled() && !line_)
        update();
}

void ItemQuotePage::quote_page_init()
{
    // Identity 0 belongs to the default line, which is no item's quote.
    const int trn_id = has_item() ? items().integer("trn_id_a12") : 0;
    // line_ must be set before load() and the button states, which depend on it.
    line_ = trn_id == 0 ? std::nullopt : newest_quote_line(trn_id);
    load();
    update_.set_enabled(trn_id != 0);
    upload_.set_enabled(line_.has_value());
}

void ItemQuotePage::update()
{
    clear_status();
    finish(quote_item_function(false, viewer_.tables));
}

// After a failure the line is not looked up again, and the outcome's text is shown under
// notice_code.
void ItemQuotePage::finish(const Completion& outcome)
{
    if (outcome)
        quote_page_init();
    show_status(outcome ? 0 : notice_code, outcome.text());
}

} // namespace tw
