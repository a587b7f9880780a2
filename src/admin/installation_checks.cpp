/*
 * Gathers the findings of the diagnostics screen. Facts such as the interpreter and the versions
 * are read and returned as text, while the run and decompress checks try the facility out in the
 * program folder. The key store supplies the settings for most checks and is itself copied,
 * filtered, for display.
 */
#include "admin/installation_checks.h"

#include "admin/releases.h"
#include "core/file_utilities.h"
#include "core/key_store.h"
#include "core/outside_programs.h"
#include "core/pub.h"
#include "platform/base/files.h"
#include "platform/base/passwords.h"
#include "platform/system/batch_file.h"
#include "platform/system/machine.h"
#include "transfer/compression.h"

namespace tw {

namespace {

bool write_afresh(const Path& file, const QString& text)
{
    // A failed erase is let pass, because the write that follows decides the result.
    tolerate([&] { erase_file(file); });
    return bool(tolerate([&] { write_file(file, text.toUtf8()); }));
}

bool is_listable(const Fields& setting)
{
    // The name alone decides here; passwords inside the values of the remaining settings are taken
    // out by listable_settings.
    const QString name = setting.text("info_type");
    return !name.endsWith("_x01") && !is_password_key(name)
        && !name.contains("password", Qt::CaseInsensitive);
}

} // namespace

Completion check_command_interpreter()
{
    return {0, get_comspec()};
}

Completion check_running_version()
{
    const QString version = trim(getkey("Tarnwick version"));
    return version.isEmpty() ? fail("unavailable") : Completion(0, version);
}

Completion check_latest_version()
{
    const Result<Release> latest =
        get_tarnwick_dnl_version(getkey("Tarnwick version"), trim_right(getkey("tarnwick_web_query_url")));
    return latest ? Completion(0, latest->version) : latest.completion();
}

Completion check_run_facility()
{
    set_current_folder(pub.pub_default_location);
    const Path test_file = pub.pub_default_location / "temptest.txt";
    const Path batch = pub.pub_default_location / "del.bat";
    // The first line switches to the program's drive, the second deletes the test file by its
    // quoted full path.
    const QStringList lines{pub.pub_default_drive, "DEL " + quote_argument(test_file.text()), "EXIT"};

    if (!write_afresh(test_file, test_file.text()))
        return fail("Unable create test file %1", test_file);
    if (!write_afresh(batch, lines.join("\r\n")))
        return fail("Unable create batch command file %1", batch);
    // How the run ended is ignored: the test file's disappearance is the only proof accepted.
    tolerate([&] { run_batch_file(batch); });
    return test_file.exists() ? fail("Run function not operational.") : succeed("Run function operational.");
}

Completion check_decompress_facility()
{
    return test_decompress(pub.pub_default_location, getkey_or("zip_sw", "Automatic"));
}

Table listable_settings()
{
    Table copy = Table::cursor(pub.pub_inf_tab.layout(), "sys_inf");
    copy.append_from(pub.pub_inf_tab, is_listable);
    // The values are changed in the cursor, so the key store keeps its own.
    for (Row setting : copy.rows())
        setting.set("info_value", without_passwords(setting.text("info_value")));
    copy.go_top();
    return copy;
}

} // namespace tw
