#pragma once

#include "viewer/screens/item_stepper.h"
#include "web/agency_visit.h"

namespace tw {

/// The viewer's page that shows the current item on its agency's site.
class InternetPage : public ViewerPage {
public:
    explicit InternetPage(ViewerState& viewer);

private:
    void activated() override;

    void stepped(bool found);
    void refresh_browser_page();
    void search_abi(const QString& sol_no);
    void print_page();
    void save_page();
    /// Tells of a "Print" request on the status line, before and after.
    void request(const QString& name, const std::function<void()>& command);

    Browser browser_;
    AgencyVisit visit_{browser_, [this](const QString& sol_no) { search_abi(sol_no); }};
    std::optional<int> browser_item_no_;

    ItemStepper stepper_;
    Options web_option_ =
        options("Web page", {"RFQ", "Drawings", "Awards"}).across().unlabelled().on_change([this] {
            refresh_browser_page();
        });
    Button home_ = button("Home", [this] { refresh_browser_page(); });
    Button print_ = button("Print", [this] { request("Print", [this] { print_page(); }); });
    CheckBox setup_printer_ = check_box("Setup Printer");
};

} // namespace tw
