#include "admin/screens/general_page.h"

#include "admin/installation_checks.h"
#include "core/key_store.h"
#include "core/pub.h"
#include "transfer/maker_addresses.h"
#include "transfer/upload.h"

namespace tw {

namespace {

const QString download_type_setting = "http_download_type";

TextBox finding(const QString& caption)
{
    return text_box(caption).read_only();
}

Combo address_list(const QString& caption)
{
    return combo(caption).typable().wide();
}

/// Lists the address among the others, in order, and shows it.
void show_address(Combo& list, QStringList others, const QString& address)
{
    others << address;
    others.removeAll(QString());
    others.removeDuplicates();
    others.sort(Qt::CaseInsensitive);
    list.clear();
    list.choices(others).set_value(address);
}

/// An earlier release stored the word misspelt.
QString repaired_download_type()
{
    if (getkey(download_type_setting) == "Not Visable")
        putkey(download_type_setting, "Not Visible");
    return getkey_or(download_type_setting, "DOS Window");
}

} // namespace

GeneralPage::GeneralPage() : Page("General")
{
    using enum MakerAddress;
    checks_ = {
        {finding("Tarnwick Version Running"), check_running_version},
        {finding("Latest Tarnwick Version"), check_latest_version},
        {finding("Tarnwick Location"), [] { return Completion(0, pub.pub_default_location.text()); }},
        {finding("ComSpec Value"), check_command_interpreter},
        {finding("Run Facility"), check_run_facility},
        {finding("Decompress Facility"), check_decompress_facility},
    };
    addresses_ = {
        {address_list("Tarnwick Home Page"), "tarnwick_home_url", "home page",
            [] { return getkey("tarnwick_home_url"); },
            {maker_address(default_home), maker_address(older_home)}},
        {address_list("Tarnwick Query Hostname"), "tarnwick_web_query_url", "query hostname",
            [] { return getkey("tarnwick_web_query_url"); }, {maker_address(default_query)}},
        {address_list("Tarnwick FTP IP"), "tarnwick_ftp_url", "FTP IP", get_tarnwick_ftp_url,
            {maker_address(default_ftp_host), maker_address(default_sftp_host)}},
    };

    std::vector<Item> findings;
    for (const Check& check : checks_)
        findings.emplace_back(check.box);
    for (Address& address : addresses_)
        address.list.on_leave([this, &address] { store_address(address); });
    const Form servers{
        addresses_[0].list,
        addresses_[1].list,
        Line{addresses_[2].list, button("Test", [this] { test_upload(); })},
        download_type_.on_leave([this] { store_download_type(); }).chars(20),
    };
    place(Stack{Group{"Installation", Form(findings)}, Group{"Servers", servers}, stretch});
}

void GeneralPage::run_checks()
{
    for (auto& [box, run] : checks_) {
        const Completion found = run();
        box.set_text(found.text());
        if (!found)
            box.set_background(Qt::yellow);
    }
    for (Address& address : addresses_)
        show_address(address.list, address.built_in, address.in_force());
    download_type_.set_value(repaired_download_type());
}

void GeneralPage::store_address(Address& address)
{
    clear_status();
    const QString before = address.in_force();
    const QString typed = trim_right(address.list.text());
    if (typed == before)
        return;
    putkey(address.setting, typed);
    show_address(address.list, address.list.texts(), typed);
    show_status(0, fmt("Tarnwick %1 changed from %2 to %3", address.name, before, typed));
}

void GeneralPage::store_download_type()
{
    clear_status();
    const QString before = repaired_download_type();
    const QString chosen = download_type_.text();
    if (chosen == before)
        return;
    putkey(download_type_setting, chosen);
    show_status(0, fmt("Tarnwick web interface changed from %1 to %2", before, chosen));
}

void GeneralPage::test_upload()
{
    clear_status();
    const Completion sent = ftp_test_to_tarnwick();
    show_status(sent ? 0 : 1, sent.text());
}

} // namespace tw
