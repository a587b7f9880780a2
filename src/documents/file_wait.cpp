/*
 * Tests whether a file is ready by opening it for update and reading its size, so one that cannot
 * be opened or is empty counts as not there yet. One function asks once, the other repeatedly
 * until the time is up.
 */
#include "documents/file_wait.h"

#include "core/pub.h"
#include "platform/base/clock.h"
#include "platform/base/dialogs.h"
#include "platform/base/file_system.h"

namespace tw {
namespace {

/// 0 when it cannot be opened for reading and writing.
qint64 available_length(const Path& file)
{
    qint64 length = 0;
    tolerate([&] { length = file_system().open(file, OpenMode::update)->size(); });
    return length;
}

} // namespace

Completion wait_for_file(const Path& file, int maximum_seconds, Decimal first_interval)
{
    using namespace std::chrono;
    const auto start = program_clock().elapsed();
    for (Decimal interval = first_interval;;) {
        const qint64 length = available_length(file);
        const qint64 elapsed = duration_cast<seconds>(program_clock().elapsed() - start).count();
        if (length > 0)
            return succeed("'%1' found in %2 seconds.", file, elapsed);
        // Tested after the file, so even a maximum of 0 seconds gets one attempt.
        if (elapsed >= maximum_seconds)
            return fail("'%1' not found in %2 seconds.", file, maximum_seconds);

        // With 10 seconds allowed and a first interval of 1, the waits asked for are 2, 4 and the
        // remaining 4, as the doubling comes first. The floor gets an interval of 0 going.
        interval = std::clamp(interval * 2, 0.001_dec, Decimal(maximum_seconds - elapsed));
        dialogs().show_notice(
            fmt("Waiting %1 more seconds for '%2'.  size is %3 bytes after %4 of %5 seconds have elapsed.",
                interval.to_string(2), file, length, elapsed, maximum_seconds),
            milliseconds((interval * 1000).to_int64()));
    }
}

bool filename_to_file_available_flag(const Path& file)
{
    const qint64 length = available_length(file);
    note_started("filename_to_file_available_flag");
    pub.pub_comp.code = Decimal(length).clamped_int();
    return length > 0;
}

} // namespace tw
