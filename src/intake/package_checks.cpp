/*
 * Decides which names and contents from a package are acceptable. The checks called `require_...`
 * throw through refuse_release_file, whereas is_code and begins_like_a_program only answer and
 * leave the consequence to the caller. The core is require_allowed for a name; its overload for a
 * notice's table adds conditions and then calls it for both names of the table. Two further checks
 * walk the rows of `pub.pub_ref_tab`, to keep stored notices' tables from being overwritten.
 */
#include "intake/package_checks.h"

#include "core/decode_table.h"
#include "core/key_store.h"
#include "core/leftover_files.h"
#include "core/pub.h"
#include "core/run.h"
#include "core/start_parameters.h"
#include "intake/notice_store.h"
#include "platform/base/file_system.h"
#include "platform/table/transaction.h"

#include <QFileInfo>

namespace tw {
namespace {

// Base names, compared with a file's stem, so that "qta_tab" covers qta_tab.dbf, qta_tab.cdx and
// qta_tab.fpt alike.
const QStringList quote_and_contract_tables{
    "qta_tab", "qtb_tab", "k01_tab", "k02_tab", "k03_tab", "k04_tab", "k05_tab", "k06_tab"};
const QStringList code_extensions{"tws", "ocx", "exe", "dll", "so", "com", "bat"};

bool is_among(const QString& name, const QStringList& names)
{
    return names.contains(name, Qt::CaseInsensitive);
}

/// The file that a member becomes in the end.
Path final_name(const QString& name)
{
    return name.endsWith('_') ? name.chopped(1) : name;
}

bool stays_in_program_folder(const QStringList& steps)
{
    Path folder = pub.pub_default_location;
    // Looks at the folders only, not at the file: for "a/b/c.dbf" at "a" and then "a/b". A link
    // among them could lead out of the program folder although each step looks harmless by name.
    for (const QString& step : steps.first(steps.size() - 1)) {
        folder = folder / step;
        if (QFileInfo(folder.resolved()).isSymLink())
            return false;
    }
    return std::ranges::all_of(steps, is_bare_name);
}

bool is_users_data(const Path& file)
{
    const Path notices = notice_table_file();
    const QStringList tables =
        quote_and_contract_tables + QStringList{Path(key_store_name).stem(), notices.stem()};
    // Files called like tables are matched by stem, which takes in index and memo files. The
    // second list is matched by whole name, whatever the extension. The folder plays no part in
    // either.
    return (is_table_file(file) && is_among(file.stem(), tables))
        || is_among(file.name(), {notices.name(), marker_name, journal_name});
}

/// The contract database's folder holds its container and its tables and nothing else, all of them the
/// user's data. A release that brings a new container leaves it in the program folder, for the retrofits.
bool is_reserved_folder(const QString& name)
{
    const Path folder = pub.pub_default_location / name;
    return std::ranges::any_of(
        std::array{pub.pub_temp, pub.pub_twx_bku_folder, waiting_folder(), pub.pub_twk_db1_dir},
        [&](const Path& reserved) { return folder.is_same_as(reserved); });
}

QStringList table_names(const Fields& notice)
{
    return {notice.text("sol_file"), notice.text("phs_file"), notice.text("mcr_file"),
        notice.text("dst_file"), ref_tab_to_a16nam(notice), ref_tab_to_a17nam(notice)};
}

bool is_program_or_link(const Path& file)
{
    const QFileInfo info(file.resolved());
    // A folder can carry the executable right too, so only a regular file counts. The link is
    // asked about first, because the other two questions follow it to its target.
    return info.isSymLink() || (info.isFile() && info.isExecutable());
}

} // namespace

void refuse_release_file(const QString& name)
{
    throw Error(ErrorNumber::bad_argument, fmt("Release file %1 is not allowed.", upper(name)));
}

void require_allowed(const QString& name)
{
    const QStringList steps = Path(name).text().split('/');
    // The user's data is compared with the final name: "qta_tab.dbf_" is judged as "qta_tab.dbf"
    // and refused, since it would replace that table later.
    if (!stays_in_program_folder(steps) || is_reserved_folder(steps.first())
        || is_users_data(final_name(name)))
        refuse_release_file(name);
}

void require_allowed(const ArrivingTable& table)
{
    // Both names count: the table is unpacked under the first and ends up under the second.
    for (const QString& name : {table.delivered, table.filed}) {
        const QString file = name + ".dbf";
        if (!is_bare_name(name)
            || is_among(file, {release_control_name(), new_notice_name(), decode_table_name}))
            refuse_release_file(file);
        require_allowed(file);
    }
}

void require_own_tables(const Fields& new_notice)
{
    const std::vector<ArrivingTable> arriving = arriving_tables(new_notice);
    for (Row stored : pub.pub_ref_tab.rows()) {
        // A notice that is already stored may bring its own tables again; only those of other
        // references are taken.
        if (stored.text("ref_no") == new_notice.text("ref_no"))
            continue;
        const QStringList taken = table_names(stored);
        for (const ArrivingTable& table : arriving) {
            if (is_among(table.filed, taken))
                refuse_release_file(table.filed + ".dbf");
        }
    }
}

void require_not_stored_table(const QString& name, const Path& file)
{
    // Other files cannot hit a stored table, so they are spared the walk through the notice table.
    if (!is_table_file(file) || !file.folder().is_same_as(get_table_folder()))
        return;
    for (Row stored : pub.pub_ref_tab.rows()) {
        if (is_among(file.stem(), table_names(stored)))
            refuse_release_file(name);
    }
}

bool begins_like_a_program(const Path& file)
{
    // Four bytes hold the longest of the three marks. The zeros with which the buffer starts begin
    // none of them.
    QByteArray start(4, '\0');
    file_system().open(file, OpenMode::read)->read(0, start.data(), start.size());
    return start == "\177ELF" || start.startsWith("MZ") || start.startsWith("#!");
}

bool is_code(const QString& name, const Path& content)
{
    const Path file = final_name(name);
    // Replacing something that is run counts as code whatever the new content is, so the installed
    // file is looked at under both the member's name and its final one. The content is opened
    // last, only when no name has settled the matter.
    return is_among(file.extension(), code_extensions)
        || same_ignoring_case(file.name(), start_parameter_name)
        || is_program_or_link(pub.pub_default_location / name)
        || is_program_or_link(pub.pub_default_location / file.text()) || begins_like_a_program(content);
}

} // namespace tw
