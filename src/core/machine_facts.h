#pragma once

#include "core/completion.h"
#include "platform/base/path.h"
#include "platform/system/registry.h"

// The registry, and what the program asks about the machine.
namespace tw {

/// A failure carries the empty text.
Result<QString> registry_key_to_registry_value(TopKey top, const QString& sub_key, const QString& entry);
/// Writes under a key that exists; it never makes one.
Completion registry_value_to_registry_key(
    TopKey top, const QString& sub_key, const QString& entry, const QString& value);
/// For scripts; the one operation is "putkey".
Completion registry_function(
    const QString& operation, TopKey top, const QString& sub_key, const QString& entry, const QString& value);

/// The versions of the system and of the run time whose behaviour the program has: 10 and 9.
Decimal get_windows_os_version_no();
Decimal get_runtime_version_no();

/// The setting `dos_program_folder`: the folder of the outside command-line programs, often empty.
QString get_program_folder();
/// The sub-folder of "C:\Program Files (x86)\" when the program lies there, else that of "C:\Program Files\".
QString filename_exe_to_code_folder(const QString& program, const QString& sub_folder);
/// The day, hour and minute of the file's last change; empty when there is no such file.
QString program_filename_to_compiled_datetime_string(const Path& file);

/// The environment's "UserDNSDomain".
QString get_windows_domain_name();
/// Needs a management service that this system lacks, so it gives code 1 and the empty text.
Result<QString> computer_name_to_windows_domain_name(const QString& computer);

} // namespace tw
