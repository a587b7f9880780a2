/*
 * Obtains the bid board's consent by driving a browser in a dialog that runs hidden. Opening the
 * dialog starts the timer and loads the warning page; after that, page completions click Agree or
 * close with 0, while the timer reloads the page and finally gives up. run() turns the closing
 * code into a Completion, and set_dla_consent_flag() keeps the outcome in pub, where the next call
 * looks first.
 */
#include "web/screens/consent.h"

#include "core/pub.h"
#include "forms/form.h"
#include "platform/base/clock.h"
#include "platform/base/dates.h"
#include "web/agency_addresses.h"
#include "web/page_elements.h"

#include <QUrl>

namespace tw {
namespace {

// With the default tick of three seconds, ticks 1 and 2 only wait, ticks 3 to 9 load the warning
// page again, and tick 10 closes the dialog after about 30 seconds.
constexpr int first_reloading_tick = 3;
constexpr int last_tick = 10;

class ConsentDialog final : public ManagedScreen {
public:
    explicit ConsentDialog(std::chrono::milliseconds tick)
        : ManagedScreen("dla_consent", {"DLA Consent Form", {640, 420}, "Status", StatusColours::by_value}),
          tick_(tick)
    {
        place(page_frame({&page_}));
        browser_.set_silent(true);
        browser_.on_document_complete = [this](const QString& address) { document_complete(address); };
    }

    Completion run()
    {
        const QString waiting_for = fmt("Waiting for the bid board %1 to take this run's consent.",
            QUrl(address_).adjusted(QUrl::RemoveUserInfo).authority());
        return run_hidden(waiting_for) == 0 ? succeed("DLA Web connection consent given.")
                                            : fail("Can't connect to '%1'", address_);
    }

private:
    void opened() override
    {
        timer_.start(tick_);
        load_warning_page();
    }

    void load_warning_page()
    {
        // Set before navigating, so that the completion of this load finds its one click
        // available.
        may_agree_ = true;
        if (!tolerate([this] { browser_.navigate(address_); }))
            close(cancelled);
    }

    void document_complete(const QString& address)
    {
        const bool is_bid_board = is_on_site(address, Site::dibbs);
        const bool is_warning = is_warning_page(address);
        // Once true it stays true across reloads, since tick() decides by it at the end.
        has_answered_ = has_answered_ || is_bid_board || is_warning;
        // The warning page comes first, since its own address names the home page. Agree is clicked once
        // for each load, for a site may answer it with its warning page again.
        if (is_warning) {
            // The flag falls before the click, so a completion that arrives during the click
            // cannot click again.
            if (std::exchange(may_agree_, false))
                std::ignore = accept_dla_consent(browser_);
        } else if (is_bid_board && address.contains("default.aspx", Qt::CaseInsensitive))
            close(0);
    }

    void tick()
    {
        // Running out of ticks still succeeds if the site has answered at all; only silence gives
        // a failure.
        if (++ticks_ >= last_tick)
            close(has_answered_ ? 0 : cancelled);
        else if (ticks_ >= first_reloading_tick)
            load_warning_page();
    }

    const QString address_ = home_url(Site::dibbs) + "dodwarning.aspx?goto=%2fdefault.aspx";
    const std::chrono::milliseconds tick_;
    int ticks_ = 0;
    bool has_answered_ = false;
    bool may_agree_ = false;
    Browser browser_;
    Page page_{"Consent", embedded("Bid board", browser_.widget())};
    Timer timer_{[this] { tick(); }};
};

} // namespace

Completion set_dla_consent_flag(bool force, std::chrono::milliseconds tick)
{
    if (pub.pub_dla_consent_flag && !force)
        return succeed("DLA consent established %1", short_date_time(pub.pub_dla_consent_datetime));
    const Completion outcome = ConsentDialog(tick).run();
    // A failed forced attempt also clears an earlier consent, so the next unforced call tries
    // again.
    pub.pub_dla_consent_flag = outcome.code() == 0;
    if (outcome)
        pub.pub_dla_consent_datetime = now();
    return outcome;
}

} // namespace tw
