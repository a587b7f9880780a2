/*
 * Writes text logs that callers know by number: `open_txt_log` creates the file and gives the
 * handle, and `add_txt_log` appends lines to it. The two operations for the log store only note
 * that they started.
 */
#include "core/logging.h"

#include "core/completion.h"
#include "core/pub.h"
#include "platform/base/clock.h"
#include "platform/base/code_page.h"
#include "platform/base/dates.h"
#include "platform/base/file_system.h"

namespace tw {
namespace {

/// Handles are our own numbers and not the system's, so that a script cannot write into a table by one.
std::map<int, std::unique_ptr<File>> log_files;
constexpr int first_handle = 2;

} // namespace

void add_log(const QString&, int, const QString&, const QString&)
{
    note_started("add_log");
}

int open_txt_log(const Path& file)
{
    // Logs are not removed from the map, so its size always yields an unused number: 2 for the
    // first log, then 3, then 4.
    const int handle = first_handle + static_cast<int>(log_files.size());
    log_files.emplace(handle, file_system().open(file, OpenMode::create));
    return handle;
}

void add_txt_log(int handle, const QString& text, bool with_time)
{
    // An unknown handle is no error: nothing is written, but the start is still noted.
    if (const auto log = log_files.find(handle); log != log_files.end()) {
        const QString prefix = with_time ? short_date_time(now()) + ' ' : QString();
        // Writing at the current size appends the line.
        log->second->write(log->second->size(), to_code_page(QString(prefix + text + "\r\n")));
    }
    note_started("add_txt_log");
}

void add_errlogs_message(const QString& text, const QString& operation, const QString& message_class)
{
    add_txt_log(pub.pub_errlog_handle, text, true);
    if (!operation.isEmpty())
        add_log(operation, 100, message_class, text);
    // The calls above note their own names, so this one has to come last.
    note_started("add_errlogs_message");
}

void add_installed_sw_exception_log(const QString&, int, const QString&, const QString&)
{
    note_started("add_installed_sw_exception_log");
}

} // namespace tw
