#pragma once

#include "forms/form.h"

namespace tw {

/// The checks of the installation, and the maker's addresses. Each setting is stored as its list is left.
class GeneralPage : public Page {
public:
    GeneralPage();

    /// Also shows the settings.
    void run_checks();

private:
    struct Check {
        TextBox box;
        Completion (*run)();
    };

    struct Address {
        Combo list;
        QString setting;
        /// How the status line calls it.
        QString name;
        std::function<QString()> in_force;
        QStringList built_in;
    };

    void store_address(Address& address);
    void store_download_type();
    void test_upload();

    std::vector<Check> checks_;
    std::vector<Address> addresses_;
    Combo download_type_ = combo("Tarnwick Web Interface").choices({"DOS Window", "Not Visible"});
};

} // namespace tw
