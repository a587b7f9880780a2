#pragma once

#include "core/completion.h"
#include "platform/browser/browser.h"
#include "platform/table/table.h"

#include <set>

namespace tw {

/// Numbered like the options of the Internet page.
enum class WebOption { rfq = 1, drawings, awards };

/// Leads a browser to an item's page on the agencies' sites, through their warnings, searches and logins.
/// It lives as long as the viewer, so that a login serves every later item.
class AgencyVisit {
public:
    /// `search_abi` keys a solicitation number into the search form of the ABI site.
    AgencyVisit(Browser& browser, std::function<void(const QString&)> search_abi);

    /// Starts on the way. Code 1 says why a local page is shown instead.
    Completion open(const Fields& item, WebOption option);
    bool shows_local_page() const { return shows_local_page_; }
    /// Opens the page again if it is a PDF document.
    void reload_pdf();

    /// Takes the next step on the way, if the page that has loaded calls for one.
    void document_complete(const QString& address);

private:
    enum class AbiSearch { not_started, started, completed };
    enum class Step { agree, rfq_search, award_search, tdmd_call };

    void open_rfq(const QString& home_address);
    Completion open_drawings(QDate issued);
    void open_tdmd();
    Completion open_pdmi();
    void open_local_page(const QString& name);
    QString abi_drawings_url() const;
    void continue_abi_search();
    bool may_take(Step step);

    Browser& browser_;
    std::function<void(const QString&)> search_abi_;

    // The item of the latest request.
    QString agency_, nsn_, sol_no_;
    bool shows_local_page_ = false;
    std::set<Step> steps_taken_;

    QString internet_page_url_;
    AbiSearch abi_navigate_status_ = AbiSearch::not_started;
    bool is_logged_in_to_pdmi_ = false;
    /// The folder that waits for the login.
    QString pdmi_url_form_;
    /// The firm's id on the TDMD site, and the address that waits for it.
    QString coid_form_, dscr_tdp_url_;
};

} // namespace tw
