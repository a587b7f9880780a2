#include "admin/screens/demographics_page.h"

#include "admin/compression_check.h"
#include "documents/printers.h"
#include "platform/table/transaction.h"
#include "transfer/screens/compression_list.h"

namespace tw {
namespace {

TextBox text_setting(const QString& caption, const QString& name)
{
    return text_box(caption, setting(name).trimmed());
}

Item login(const QString& site, const QString& login_name, const QString& password_name)
{
    return Line{
        text_setting(site + " Login and Password", login_name).max_length(200),
        text_setting("PW", password_name).max_length(200).password().known_as(site + " PW"),
    };
}

} // namespace

DemographicsPage::DemographicsPage()
    : EditPage("Demographics"),
      compression_(combo("Decompress Software", setting("zip_sw").or_default("Automatic")))
{
    zip_sw_to_combo(compression_);
    const Form company{
        text_setting("CAGE", "cage_x01").upper_case().chars(10),
        text_setting("Company Name", "coname_x01"),
        text_setting("Address", "addr1_x01"),
        text_setting("Address line 2", "addr2_x01").unlabelled(),
    };
    const Form contact{
        text_setting("Point of Contact", "poc_x01"),
        text_setting("Phone Number", "phone_x01").max_length(40).chars(22),
        text_setting("Fax", "fax_x01").max_length(40).chars(22),
        text_setting("eMail Address", "email_x01"),
    };
    const Form logins{
        login("Tarnwick", "lgnnam_x01", "lgpass_x01"),
        login("DSCR TDMD", "dscrdg_x01", "dscrpw_x01"),
        login("BSM PDMI", "pdmi_login", "pdmi_password"),
    };
    const Form installation{
        options(
            "Upload to Zestor via", {"FTP", "eMail"}, setting("send_eMail_enabled").as_option({"no", "yes"}))
            .across(),
        combo("Default Printer", setting("hardcopy_printer").or_default(default_printer_entry))
            .choices(QStringList{default_printer_entry} + installed_printer_names())
            .chars(40),
        compression_.chars(40),
    };
    place(Stack{
        Line{Group{"Company", company}, Group{"Contact", contact}},
        Group{"Logins", logins},
        Group{"Installation", installation},
        stretch,
        save_and_undo(),
    });
}

bool DemographicsPage::save()
{
    const auto [tool, note] = check_compression(compression_.text());

    Transaction all_settings;
    store();
    all_settings.commit();

    compression_.set_text(tool);
    show_status(note ? succeed("Your changes have been saved,") : note);
    is_about_compression_ = !note;
    return true;
}

void DemographicsPage::saved()
{
    // What the compression test found is the one thing that Save tells of.
    if (is_about_compression_)
        compression_.focus();
    else
        focus_first();
}

} // namespace tw
