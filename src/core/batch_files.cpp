#include "core/outside_programs.h"
#include "core/temporary_names.h"
#include "platform/base/files.h"
#include "platform/system/batch_file.h"

namespace tw {

QString create_bat(const QString& text)
{
    const QString name = seq_no_to_dta_name(get_session_seq_no()) + ".bat";
    tolerate([&] {
        erase_file(name);
        write_file(name, (text + "\r\n").toUtf8(), OpenMode::create_private);
    });
    return name;
}

ProgramRun run_batch_lines(const QStringList& lines)
{
    const WorkFile batch(Path(create_bat(lines.join("\r\n"))).resolved());
    return run_batch_file(batch.path());
}

} // namespace tw
