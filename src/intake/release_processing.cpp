#include "intake/release_processing.h"

#include "core/command_scripts.h"
#include "core/key_store.h"
#include "core/pub.h"
#include "intake/notice_merge.h"
#include "intake/package_checks.h"
#include "platform/base/files.h"
#include "platform/system/components.h"

#include <QFileInfo>

namespace tw {
namespace {

const QStringList exempt_programs{"TARNWK2.EXE", "TARNWK2A.EXE"};

bool is_award_file(const QString& name, const QString& extension)
{
    return name.startsWith("C66") && Path(name).has_extension(extension);
}

bool is_measured(const QString& name, const Path& control_file)
{
    return name != upper(control_file.name()) && !exempt_programs.contains(name)
        && !is_award_file(name, "fpt") && Path(name).extension().size() != 4;
}

Completion verify(const ListedFile& listed, const Path& control_file)
{
    const Path file = unpacked_file(listed.name);
    const bool measured = is_measured(listed.name, control_file);
    if ((measured || is_replacement(file)) && !file.is_file())
        return fail("Release file %1 missing. (204)", listed.name);
    if (const qint64 size = QFileInfo(file.resolved()).size(); measured && size != listed.size)
        return fail("%1 is %2 not %3 bytes. (202)", listed.name, size, listed.size);
    return succeed({});
}

Completion import_awards(const Path& file)
{
    const Completion imported = or_failure(
        [&] { return award_import ? award_import(file) : fail("There is no contract database."); });
    if (!imported)
        return fail("Error importing contracts %1-%2", file.name(), imported.text());
    erase_table(file);
    return succeed({});
}

Remarks run_script(const Path& file)
{
    const Completion run = or_failure([&] { return process_cmd_filename(file); });
    return run ? Remarks() : fmt(" Script %1 failed: %2", file.name(), run.text());
}

Remarks put_in_place(const Path& replacement)
{
    const Attempt renaming = tolerate([&] {
        file_system().rename(replacement, replacement.resolved().chopped(1));
        file_system().sync_folder(replacement.folder());
    });
    return renaming ? Remarks() : fmt(" Replacement %1 failed: %2", replacement.name(), renaming.message());
}

Completion act_on(const QString& name, Remarks& remarks)
{
    const Path file = pub.pub_default_location / name;
    if (is_award_file(name, "dbf"))
        return import_awards(file);
    if (file.has_extension("ocx")) {
        register_control(file);
        erase_file(file);
    } else if (file.has_extension("tws")) {
        remarks += run_script(file);
    } else if (is_replacement(file)) {
        remarks += put_in_place(file);
    }
    return succeed({});
}

} // namespace

Completion with_remarks(const Completion& outcome, const Remarks& remarks)
{
    return {outcome.code(), outcome.text() + remarks};
}

Completion new_rel(const Path& control_file, Remarks& remarks)
{
    if (!control_file.is_file())
        return fail("Release control %1 missing. (203)", control_file.name());
    return or_failure([&] {
        const Table control = Table::open(control_file, Access::exclusive, "pub_rel_tab");
        const std::vector<ListedFile> files = listed_files(control);
        for (const ListedFile& file : files)
            require_allowed(file.name);

        bool has_awards = false;
        for (const ListedFile& file : files) {
            if (Completion verified = verify(file, control_file); !verified)
                return verified;
            if (Completion done = act_on(file.name, remarks); !done)
                return done;
            has_awards |= is_award_file(file.name, "dbf");
        }
        return succeed(has_awards ? "Contracts import completed." : "Successful Import");
    });
}

Completion process_release(Remarks& remarks)
{
    const Completion processed = new_rel(pub.pub_default_location / release_control_name(), remarks);
    if (!processed || !(pub.pub_default_location / new_notice_name()).is_file())
        return processed;
    return new_ref();
}

Completion process_unzipped_release()
{
    putkey("release unzipped?", "no");
    Remarks remarks;
    const Completion outcome = process_release(remarks);
    return with_remarks(outcome, remarks);
}

} // namespace tw
