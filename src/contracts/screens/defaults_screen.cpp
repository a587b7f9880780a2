/*
 * Lets the user edit the defaults for invoices and shipment notices on two pages of one modal
 * screen. Each box is bound to a stored setting, so the page's store() writes the settings
 * themselves. The pages differ in how they save: one also fills in contracts from the new
 * defaults, the other checks the package type first.
 */
#include "contracts/screens/defaults_screen.h"

#include "contracts/contract_defaults.h"
#include "contracts/contract_rows.h"
#include "contracts/contract_views.h"
#include "contracts/rule_sets.h"
#include "contracts/screens/entries.h"
#include "platform/table/transaction.h"

namespace tw {
namespace {

TextBox default_box(const QString& caption, const QString& stem)
{
    // The caller gives a stem, which default_setting turns into the setting's name; request_box
    // takes the full name instead.
    return text_box(caption, setting(default_setting(stem)).trimmed()).chars(24);
}

CheckBox request_box(const QString& caption, const QString& name)
{
    return check_box(caption, setting(name).as_flag("y", "n"));
}

/// The work on such a page begins in a box that is not its first control.
class DefaultsPage : public EditPage {
protected:
    DefaultsPage(QString caption, TextBox first_box) : EditPage(std::move(caption)), first_box_(first_box) {}

    void set_changed(bool changed) override
    {
        // The base goes first, so that the focus set here is the last word. It returns to this box
        // whenever the page becomes unchanged.
        EditPage::set_changed(changed);
        if (!changed)
            first_box_.focus();
    }

    TextBox first_box_;
};

class InvoiceDefaultsPage : public DefaultsPage {
public:
    InvoiceDefaultsPage()
        : DefaultsPage("810 Invoice", in_upper_case(default_box("CAO Office", "c4_cod")).chars(12))
    {
        // The box made for the base class is placed here as its second control; copies of a box
        // stand for the same control.
        const Form invoices{
            request_box("810 (EDI invoice) created by default", "yn_810_x01"),
            first_box_,
            in_upper_case(default_box("Shipment No (XYZ0001)", "shipno")).chars(12),
        };
        place(Stack{Group{"Invoices", invoices}, contact_boxes(default_box), stretch, save_and_undo()});
    }

private:
    bool save() override
    {
        show_status(0, "Copying defaults to the database.");
        // The settings and the contracts filled in from them change under one all_or_nothing call,
        // whose outcome is both shown and returned. The boxes are stored before fill_in_defaults
        // runs.
        return show_status(all_or_nothing(Commit::update, "k01", [this] {
            store();
            return fill_in_defaults(status_to_k01_view(any_text));
        }));
    }
};

class ShipNoticeDefaultsPage : public DefaultsPage {
public:
    ShipNoticeDefaultsPage()
        : DefaultsPage("856 Shipment Notice", default_box("Carrier Code", "sh_cod").chars(12))
    {
        const Form notices{request_, first_box_, default_box("Carrier name", "rtedes"), package_};
        place(Stack{Group{"Shipment Notices", notices}, stretch, save_and_undo()});
    }

private:
    bool save() override
    {
        request_.store();
        // Read from the box, because its setting is not stored until the check has passed.
        if (!show_status(edit_package_type(trim(package_.text()))))
            return false;
        // Opened after the check, so a refused package type returns before there is a transaction.
        Transaction all_settings;
        store();
        all_settings.commit();
        return true;
    }

    CheckBox request_ = request_box("856 (EDI shipment notice) created by default", "yn_856_x01");
    TextBox package_ = default_box("Package Type (BOX25)", "pkgcod").chars(12);
};

class DefaultsScreen : public ManagedScreen {
public:
    DefaultsScreen() : ManagedScreen("setup_contracts", {"Contracts Setup", {540, 0}})
    {
        place(page_frame({&invoices_, &ship_notices_}));
    }

private:
    InvoiceDefaultsPage invoices_;
    ShipNoticeDefaultsPage ship_notices_;
};

} // namespace

void open_defaults_screen()
{
    DefaultsScreen().run_modal();
}

} // namespace tw
