#pragma once

#include "platform/base/path.h"

// Logging is dormant in this edition: it keeps no log store and opens no error log. Like any operation,
// each of these overwrites `pub_comp`.
namespace tw {

/// The class of a message is "alert", "error" or "actionreq".
void add_log(const QString& operation, int message_number, const QString& message_class, const QString& text);
/// Starts a log file and returns its handle, such as `pub_errlog_handle` would hold.
int open_txt_log(const Path& file);
/// Writes one line to the log file of that handle, if there is one.
void add_txt_log(int handle, const QString& text, bool with_time = false);
void add_errlogs_message(
    const QString& text, const QString& operation = {}, const QString& message_class = "error");
void add_installed_sw_exception_log(
    const QString& operation, int message_number, const QString& message_class, const QString& text);

} // namespace tw
