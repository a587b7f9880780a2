#include "web/agency_visit.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "core/text_utilities.h"
#include "viewer/agencies.h"
#include "viewer/notice_tables.h"
#include "viewer/solicitation_numbers.h"
#include "web/agency_addresses.h"
#include "web/document_folders.h"
#include "web/page_elements.h"

namespace tw {
namespace {

const QDate first_day_of_document_folders(2006, 10, 10);
constexpr int company_id_length = 12;

QString rfq_search_url()
{
    return home_url(Site::dibbs) + "RFQ/";
}

QString award_search_url()
{
    return home_url(Site::dibbs) + "Awards/";
}

bool is_page(const QString& address, const QString& page)
{
    return is_on_site(address, Site::dibbs) && !QUrl(address).hasQuery()
        && same_ignoring_case(QUrl(address).path(), QUrl(page).path());
}

bool is_web_address(const QString& address)
{
    const QString scheme = QUrl(address).scheme();
    return scheme == "http" || scheme == "https";
}

/// A notice may lack the column, or give a time of day with it.
QDate issue_date(const Fields& item)
{
    const Value issued = item.optional("isudte_a12");
    return issued.kind() == Value::Kind::date || issued.kind() == Value::Kind::time ? issued.date() : QDate();
}

} // namespace

AgencyVisit::AgencyVisit(Browser& browser, std::function<void(const QString&)> search_abi)
    : browser_(browser), search_abi_(std::move(search_abi))
{
}

Completion AgencyVisit::open(const Fields& item, WebOption option)
{
    const QString agency = trim(text_of(item, "agency"));
    agency_ = agency.startsWith("DISC") ? "DSCP" : agency;
    nsn_ = trim(text_of(item, "nsn"));
    sol_no_ = trim(text_of(item, "solicit_id"));
    shows_local_page_ = false;
    steps_taken_.clear();
    // What an earlier request left waiting must not carry this one off.
    internet_page_url_ = pdmi_url_form_ = dscr_tdp_url_ = QString();

    browser_.set_silent(option == WebOption::drawings);
    if (option == WebOption::drawings)
        return open_drawings(issue_date(item));
    if (option == WebOption::rfq)
        open_rfq(trim(text_of(item, "homurl_a12")));
    else
        browser_.navigate(award_search_url());
    return succeed(" ");
}

void AgencyVisit::open_rfq(const QString& home_address)
{
    if (is_web_address(home_address))
        browser_.navigate(home_address);
    else if (is_bsm_sol_no(sol_no_) && pub.pub_dla_consent_flag)
        browser_.navigate(rfq_search_url());
    else if (is_bsm_sol_no(sol_no_))
        browser_.navigate(home_url(Site::dibbs) + "rfq/rfqrec.aspx?sn=" + url_escaped(dashless(sol_no_)));
    else if (const Result<QString> page = sol_no_to_rfq_url(sol_no_))
        browser_.navigate(*page);
    else
        open_local_page("unsupported_sol.htm");
}

Completion AgencyVisit::open_drawings(QDate issued)
{
    const QString host = agency_to_web_host(agency_);
    const QString unreadable = unreadable_password("dscrpw_x01");
    if (agency_.startsWith("DSCR") && !is_blank(getkey("dscrdg_x01")) && !unreadable.isEmpty()) {
        open_local_page("blank.htm");
        return fail("%1", unreadable);
    }
    if (agency_.startsWith("DSCR") && !is_blank(getkey("dscrdg_x01")) && !is_blank(getkey("dscrpw_x01"))) {
        open_tdmd();
    } else if (host == "DIBBS2" && issued >= first_day_of_document_folders) {
        return open_pdmi();
    } else if (host.startsWith("DIBBS")) {
        browser_.navigate(sol_no_to_dibbs_tdp_url(dashless(sol_no_)));
    } else if (host == "ProGate") {
        const bool has_searched = abi_navigate_status_ == AbiSearch::completed;
        browser_.navigate(has_searched ? abi_drawings_url() : home_url(Site::abi) + "index.jsp");
    } else {
        open_local_page("blank.htm");
        return fail("Web host not available for %1", agency_);
    }
    return succeed(" ");
}

void AgencyVisit::open_tdmd()
{
    const QString item_url =
        fmt("%1tdmd/new_receive.asp?c_nsn=%2&p_coid=", home_url(Site::tdmd), url_escaped(nsn_));
    if (!coid_form_.isEmpty())
        return browser_.navigate(item_url + coid_form_);
    dscr_tdp_url_ = item_url;
    browser_.navigate(get_dscr_tdp_login_url());
}

Completion AgencyVisit::open_pdmi()
{
    if (is_blank(getkey("pdmi_login"))) {
        open_local_page("blank.htm");
        return fail(
            "Please use the 'Tarnwick:Company Setup' Form to define the BSM PDMI username and password.");
    }
    if (const QString unreadable = unreadable_password("pdmi_password"); !unreadable.isEmpty()) {
        open_local_page("blank.htm");
        return fail("%1", unreadable);
    }
    const QString folder = pdmi_folder_url(sol_no_);
    if (is_logged_in_to_pdmi_) {
        browser_.navigate(
            sol_no_to_pdmi_doc_list_url(sol_no_, browser_.cookies_for(folder)).value_or(folder));
    } else {
        pdmi_url_form_ = folder;
        browser_.navigate(with_pdmi_login(home_url(Site::pdmi)
            + "cfolders/fol_de.htm?sap-system-login-basic_auth=X&sap-client=100&sap-language=EN"));
    }
    return succeed(" ");
}

void AgencyVisit::open_local_page(const QString& name)
{
    shows_local_page_ = true;
    browser_.show_file(pub.pub_default_location / name);
}

QString AgencyVisit::abi_drawings_url() const
{
    return fmt("%1dwg_sel.jsp?loc_cd=%2&nsn=%3&sol_no=%4", home_url(Site::abi), url_escaped(agency_),
        url_escaped(dashless(nsn_)), url_escaped(dashless(sol_no_)));
}

void AgencyVisit::reload_pdf()
{
    if (internet_page_url_.section('.', -1).startsWith("pdf", Qt::CaseInsensitive))
        browser_.navigate(internet_page_url_);
}

void AgencyVisit::document_complete(const QString& address)
{
    internet_page_url_ = address;
    if (is_on_site(address, Site::tdmd)) {
        if (const QString id = parse_embedded_string("&p_coid=", address, company_id_length, "&NEXT=");
            !id.isEmpty())
            coid_form_ = id;
    }

    if (is_on_site(address, Site::pdmi)) {
        if (!pdmi_url_form_.isEmpty()) {
            is_logged_in_to_pdmi_ = true;
            browser_.navigate(std::exchange(pdmi_url_form_, {}));
        }
    } else if (is_warning_page(address)) {
        if (may_take(Step::agree))
            std::ignore = accept_dla_consent(browser_);
    } else if (is_page(address, rfq_search_url()) && may_take(Step::rfq_search)) {
        std::ignore = dla_form_rfq_sol_no_query(browser_, dashless(sol_no_).left(13));
    } else if (is_page(address, award_search_url()) && may_take(Step::award_search)) {
        std::ignore = dla_form_award_nsn_query(browser_, dashless(nsn_));
    } else if (is_on_site(address, Site::abi)) {
        continue_abi_search();
    } else if (coid_form_.isEmpty() && is_on_site(address, Site::tdmd, "tdmd/")
        && may_take(Step::tdmd_call)) {
        browser_.navigate(home_url(Site::tdmd) + "tdmd/tdmd_call_sol.asp");
    } else if (!coid_form_.isEmpty() && !dscr_tdp_url_.isEmpty()) {
        browser_.navigate(std::exchange(dscr_tdp_url_, {}) + coid_form_);
    }
}

/// The site shows drawings only to a visitor who has been through its search once.
void AgencyVisit::continue_abi_search()
{
    if (abi_navigate_status_ == AbiSearch::not_started) {
        abi_navigate_status_ = AbiSearch::started;
        search_abi_(dashless(sol_no_));
    } else if (abi_navigate_status_ == AbiSearch::started) {
        abi_navigate_status_ = AbiSearch::completed;
        browser_.navigate(abi_drawings_url());
    }
}

/// Once for each request, since a search that posts back, a refused login, or a site that answers Agree with
/// its warning page, loads the same page again.
bool AgencyVisit::may_take(Step step)
{
    return steps_taken_.insert(step).second;
}

} // namespace tw
