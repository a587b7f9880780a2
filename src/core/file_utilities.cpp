/*
 * Reads, writes and copies whole files, and creates tables in a named file or as work tables. The
 * copy functions build on each other: `copy_file_to` makes one attempt, `copy_file_wait_retry`
 * repeats it with pauses, and `copy_file_to_local_filename` gives that a work file as its target.
 * `copy_file` goes its own way and reads the source into memory before it touches the target.
 */
#include "core/file_utilities.h"

#include "core/temporary_names.h"
#include "platform/base/code_page.h"
#include "platform/base/dialogs.h"
#include "platform/base/files.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

constexpr int copy_tries = 10;
constexpr auto wait_per_try = 3500ms;

bool cannot_be_replaced(const Path& target)
{
    // A folder needs its own test, because `is_locked_file` answers false for whatever is not a
    // file.
    return target.is_folder() || is_locked_file(target);
}

Path work_file_like(const Path& source)
{
    return client_path('.' + source.extension());
}

} // namespace

QString filename_to_data(const Path& file)
{
    return from_code_page(read_file(file));
}

Completion string_to_text_file(const Path& file, const QString& text)
{
    replace_file(file, to_code_page(text));
    return started("string_to_text_file");
}

Result<Path> data_to_file(const QString& data, const Path& file)
{
    const Path target = file.is_empty() ? client_path() : file;
    if (!tolerate([&] { replace_file(target, to_code_page(data)); }))
        return {target, fail("Did not write all %1 bytes to %2", data.size(), target)};
    return {target, started("data_to_file")};
}

qint64 file_name_to_size(const Path& file)
{
    // Stays -1 when the open throws, which tells such a file from an empty one of size 0.
    qint64 size = -1;
    tolerate([&] { size = file_system().open(file, OpenMode::read)->size(); });
    return size;
}

bool is_locked_file(const Path& file)
{
    // A missing file counts as free, so that a copy may create it.
    if (!file.is_file())
        return false;
    bool is_free = false;
    // The exclusive lock is only a probe. A file that cannot even be opened leaves `is_free` false
    // and so counts as locked.
    tolerate([&] { is_free = file_system().open(file, OpenMode::read)->try_lock(File::Lock::exclusive); });
    return !is_free || is_read_only(file);
}

Completion copy_file_to(const Path& source, const Path& target)
{
    if (cannot_be_replaced(target))
        return fail("Can't erase '%1'.", target);
    if (const Attempt copied = tolerate([&] { replace_with_copy(source, target); }); !copied)
        return with_cause(
            fail("Unable to copy '%1' to '%2'.", source, target), cause_of_unwritten(target, *copied.error));
    // A copy that raised no error still fails when its target is not there afterwards.
    if (!target.exists())
        return fail("Copy '%1' to '%2' failed.", source, target);
    return started("copy_file_to");
}

Completion copy_file_wait_retry(const Path& source, const Path& target, bool stop_when_locked)
{
    for (int attempt = 1; attempt <= copy_tries; ++attempt) {
        // Tested before each try, so a lock that appears between tries ends the loop. Without the
        // flag, a locked target is waited for like any other failure.
        if (stop_when_locked && cannot_be_replaced(target))
            break;
        if (copy_file_to(source, target))
            return started("copy_file_wait_retry");
        // The wait grows by 3.5 seconds a try: 3.5 after the first failure, 7 after the second, 35
        // after the tenth, which is waited out too.
        dialogs().show_notice(
            fmt("Try %1 of %2 to copy '%3' from '%4' failed.", attempt, copy_tries, target, source),
            attempt * wait_per_try);
    }
    return fail("Copy '%1' from '%2' failed.", target, source);
}

Result<Path> copy_file_to_local_filename(const Path& source)
{
    const Path target = work_file_like(source);
    if (const Completion copied = copy_file_wait_retry(source, target); !copied)
        return {Path(), copied};
    return {target, started("copy_file_to_local_filename")};
}

Result<Path> copy_file(const Path& source, const Path& target)
{
    const Path copy = target.is_empty() ? work_file_like(source) : target;
    // Read before anything is made at the target, so an unreadable source changes nothing there.
    QByteArray content;
    if (!tolerate([&] { content = read_file(source); }))
        return {copy, fail("Can't open %1.", source)};
    // An `optional` lets the replacement be created under one `tolerate` and written under
    // another, so that each failure has its own message.
    std::optional<Replacement> replacement;
    if (cannot_be_replaced(copy))
        return {copy, fail("Can't create %1.", copy)};
    if (const Attempt made = tolerate([&] { replacement.emplace(copy); }); !made)
        return {copy, with_cause(fail("Can't create %1.", copy), cause_of_unwritten(copy, *made.error))};
    // When `write` throws, `commit` is not reached and the target keeps its old content.
    const Attempt written = tolerate([&] {
        replacement->write(content);
        replacement->commit();
    });
    if (!written)
        return {copy,
            with_cause(fail("%1 bytes read from %2, 0 bytes writen to %3.", content.size(), source, copy),
                cause_of_unwritten(copy, *written.error))};
    return {copy, started("copy_file")};
}

Table work_table_or_file(const Layout& layout, const Path& file)
{
    return file.is_empty() ? work_table(layout) : Table::create(file, layout, session_name());
}

Table build_cuw_tab(const Path& file)
{
    return work_table_or_file(
        {column::integer("seq_no_cuw"), column::text("srcnam_cuw", 250), column::text("pxxnam_cuw", 250)},
        file);
}

Table build_cyw_tab(const Path& file)
{
    return work_table_or_file({column::integer("seq_no_cyw"), column::text("srcnam_cyw", 250)}, file);
}

} // namespace tw
