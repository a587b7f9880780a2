/*
 * Answers what scripts and the program ask about the machine: registry entries, versions, folders,
 * file times and the domain. Registry access runs inside `tolerate`, so a failure there comes back
 * as a completion and not as an exception. Some answers are fixed, because they describe the
 * system that the program imitates and not the one it runs on.
 */
#include "core/machine_facts.h"

#include "core/key_store.h"
#include "platform/base/dates.h"
#include "platform/system/machine.h"

#include <QFileInfo>

namespace tw {
namespace {

Completion no_such_key(const QString& sub_key, const QString& entry)
{
    return fail("No registry entry found for '%1' entry '%2'.", sub_key, entry);
}

} // namespace

Result<QString> registry_key_to_registry_value(TopKey top, const QString& sub_key, const QString& entry)
{
    // Both results live outside the attempt, so they show how far it got. If the key was found but
    // reading the entry failed, `has_key` is already true and the second message is given, not the
    // first.
    bool has_key = false;
    std::optional<QString> value;
    tolerate([&] {
        has_key = has_registry_key(top, sub_key);
        value = read_registry(top, sub_key, entry);
    });
    if (!has_key)
        return {QString(), no_such_key(sub_key, entry)};
    if (!value)
        return {QString(), fail("RegQueryvalueEx failed.")};
    return {*value, started("registry_key_to_registry_value")};
}

Completion registry_value_to_registry_key(
    TopKey top, const QString& sub_key, const QString& entry, const QString& value)
{
    // The message carries this fixed code whatever stopped the write.
    constexpr int access_denied = 5;
    bool has_key = false;
    tolerate([&] { has_key = has_registry_key(top, sub_key); });
    // Checked before writing, so that a missing key is reported and not created.
    if (!has_key)
        return no_such_key(sub_key, entry);
    if (!tolerate([&] { write_registry(top, sub_key, entry, value); }))
        return fail("RegSetValueEx returned code %1 for '%2'.", access_denied, value);
    return started("registry_value_to_registry_key");
}

Completion registry_function(
    const QString& operation, TopKey top, const QString& sub_key, const QString& entry, const QString& value)
{
    // The comparison heeds letter case, so "PUTKEY" is refused.
    if (operation != "putkey")
        return fail("Unknown registry_function '%1'.", operation);
    // A failure passes through with its own message; a success is reported under this operation's
    // name.
    const Completion written = registry_value_to_registry_key(top, sub_key, entry, value);
    return written ? started("registry_function") : written;
}

Decimal get_windows_os_version_no()
{
    note_started("get_windows_os_version_no");
    return 10;
}

Decimal get_runtime_version_no()
{
    note_started("get_runtime_version_no");
    return 9;
}

QString get_program_folder()
{
    const QString folder = trim(getkey("dos_program_folder"));
    note_started("get_program_folder");
    return folder;
}

QString filename_exe_to_code_folder(const QString& program, const QString& sub_folder)
{
    note_started("filename_exe_to_code_folder");
    const QString older = R"(C:\Program Files (x86)\)" + sub_folder;
    // The mapped path serves only the test; the caller gets the Windows path as composed. The
    // second folder is returned without looking whether the program is there.
    return (on_this_machine(older) / program).is_file() ? older : R"(C:\Program Files\)" + sub_folder;
}

QString program_filename_to_compiled_datetime_string(const Path& file)
{
    note_started("program_filename_to_compiled_datetime_string");
    if (!file.is_file())
        return {};
    // Gives the short date followed by the time, such as " 14:05", with the seconds dropped.
    const QDateTime changed = QFileInfo(file.resolved()).lastModified();
    return short_date(changed.date()) + changed.time().toString(" HH:mm");
}

QString get_windows_domain_name()
{
    // The second spelling counts only when the first is not set at all, which matters where
    // environment names heed letter case. With neither set the text is empty.
    return qEnvironmentVariable("UserDNSDomain", qEnvironmentVariable("USERDNSDOMAIN"));
}

Result<QString> computer_name_to_windows_domain_name(const QString& computer)
{
    return {QString(),
        fail(R"(Cannot open 'winmgmts:{impersonationLevel=impersonate}!\\%1\root\cimv2'.)", computer)};
}

} // namespace tw
