/*
 * Writes the command script for a transfer program, and works out time limits and unique names for
 * uploads.
 */
#include "transfer/upload_script.h"

#include "core/temporary_names.h"
#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/base/files.h"

namespace tw {

UploadScript::UploadScript(const QStringList& lines, const QString& ending)
{
    for (const QString& line : lines) {
        if (line.contains('\r') || line.contains('\n'))
            throw Error(ErrorNumber::bad_argument, "A command cannot hold a line break.");
    }
    write_file(path(), (lines.join("\r\n") + ending).toUtf8(), OpenMode::create_private);
}

int upload_time_limit(qint64 file_size, int floor)
{
    // With a floor of 90, 1,000,000 bytes give 180 seconds, but 400,000 give 72 and so get 90.
    return std::max(floor, static_cast<int>(file_size * 180 / 1'000'000));
}

QString unique_name()
{
    static qint64 moment = 0;
    // Calls within one millisecond, or after the clock was set back, still move on by one.
    moment = std::max(moment + 1, now().toMSecsSinceEpoch());
    return '_' + seq_no_to_string(moment, 9);
}

} // namespace tw
