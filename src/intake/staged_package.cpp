#include "intake/staged_package.h"

#include "core/decode_table.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "intake/notice_merge.h"
#include "intake/notice_store.h"
#include "intake/package_checks.h"
#include "platform/base/dialogs.h"
#include "platform/base/files.h"

#include <QFile>
#include <QScopedValueRollback>

namespace tw {
namespace {

/// The unpacking tools differ in the permissions that they leave, and none of them syncs.
void settle(const Path& file)
{
    QFile content(file.resolved());
    const auto runnable = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    content.setPermissions((content.permissions() & ~runnable) | QFile::ReadOwner | QFile::WriteOwner);
    if (begins_like_a_program(file))
        content.setPermissions(content.permissions() | QFile::ExeOwner);
    file_system().open(file, OpenMode::update)->sync();
}

} // namespace

bool user_accepts_code(const QStringList& names)
{
    return confirm("Tarnwick release holds program code",
        fmt("These files of the package are programs or scripts:\n\n%1\n\n"
            "Install them only if you trust where the package came from. Install them?",
            names.join('\n')),
        Answer::no, Icon::warning);
}

StagedPackage::StagedPackage() : folder_(client_path("/"))
{
    finish_interrupted_merge();
    erase_table(pub.pub_default_location / release_control_name());
    erase_table(pub.pub_default_location / new_notice_name());
    erase_folder(waiting_folder());
    erase_folder(folder_);
    file_system().make_folder(folder_);
}

StagedPackage::~StagedPackage()
{
    tolerate([this] { erase_folder(folder_); });
}

bool StagedPackage::has_control_table() const
{
    return (folder_ / release_control_name()).is_file();
}

Completion StagedPackage::move_in()
{
    return or_failure([this] {
        list_members({});
        check_members();
        check_new_notices();
        check_stored_tables();
        if (const QStringList code = code_members(); !code.isEmpty() && !user_accepts_code(code))
            return fail("Request cancelled.");
        move_members();
        return succeed({});
    });
}

void StagedPackage::list_members(const QString& sub_folder)
{
    for (const FolderEntry& entry : list_folder(folder_ / sub_folder)) {
        const QString name = sub_folder + entry.path.name();
        if (entry.is_folder) {
            list_members(name + '/');
            continue;
        }
        // Of two names that differ only in case, one would be checked and the other used.
        if (entry.is_link || members_.contains(name, Qt::CaseInsensitive))
            refuse_release_file(name);
        members_ << name;
    }
}

void StagedPackage::check_members()
{
    for (const ListedFile& file : listed_files(Table::open(folder_ / release_control_name())))
        listed_ << file.name;
    for (const QString& name : members_ + listed_) {
        require_allowed(name);
        if (members_.contains(name) && destination(name).is_folder())
            refuse_release_file(name);
    }
    // The program does not start with a decode table that it cannot open.
    for (const Path& codes : {folder_ / decode_table_name, folder_ / (decode_table_name + '_')}) {
        if (codes.is_file())
            Table::open(codes).close();
    }
}

void StagedPackage::check_new_notices()
{
    const Path file = folder_ / new_notice_name();
    if (!file.is_file())
        return;
    const bool must_wait = get_table_folder().is_same_as(pub.pub_default_location);
    for (Row notice : Table::open(file).rows()) {
        require_own_tables(notice);
        for (const ArrivingTable& table : arriving_tables(notice)) {
            require_allowed(table);
            if (must_wait)
                waiting_tables_ << table.delivered;
        }
    }
}

void StagedPackage::check_stored_tables() const
{
    // A new notice's tables wait for the merge when they would otherwise land among the stored ones.
    for (const QString& name : members_)
        require_not_stored_table(name, destination(name));
    for (const QString& name : listed_) {
        if (is_replacement(name))
            require_not_stored_table(name, pub.pub_default_location / name.chopped(1));
    }
}

QStringList StagedPackage::code_members() const
{
    QStringList code;
    for (const QString& name : members_) {
        if (is_code(name, folder_ / name))
            code << name;
    }
    // The control table can also set off what an earlier package left in the program folder.
    for (const QString& name : listed_) {
        const Path left = pub.pub_default_location / name;
        const bool is_acted_on =
            left.has_extension("tws") || left.has_extension("ocx") || is_replacement(left);
        if (is_acted_on && !(folder_ / name).exists() && left.is_file() && is_code(name, left))
            code << name;
    }
    return code;
}

Path StagedPackage::destination(const QString& member) const
{
    const Path file = member;
    const bool waits = is_table_file(file) && file.folder().is_empty()
        && waiting_tables_.contains(file.stem(), Qt::CaseInsensitive);
    return (waits ? waiting_folder() : pub.pub_default_location) / member;
}

void StagedPackage::move_members()
{
    for (const QString& member : members_)
        settle(folder_ / member);

    // Tables go last, once the names of their memo and index files are on the disk, so that one which is in
    // place has them whenever the program stops. An old companion that a table comes without goes first.
    std::set<QString> folders;
    const auto sync_folders = [&] {
        for (const QString& folder : folders)
            file_system().sync_folder(folder);
    };
    for (const QString& member : members_) {
        const Path target = destination(member);
        if (folders.insert(target.folder().text()).second)
            file_system().make_folder(target.folder());
        if (!target.has_extension("dbf")) {
            move_file(folder_ / member, target);
            continue;
        }
        for (const QString& extension : companion_extensions) {
            if (!members_.contains(Path(member).with_extension(extension).text(), Qt::CaseInsensitive))
                erase_file(target.with_extension(extension));
        }
    }
    sync_folders();
    for (const QString& member : members_) {
        if (Path(member).has_extension("dbf"))
            move_file(folder_ / member, destination(member));
    }
    sync_folders();
}

ClosedDecodeTable::ClosedDecodeTable()
{
    pub.pub_dec_tab.close();
}

ClosedDecodeTable::~ClosedDecodeTable()
{
    const QScopedValueRollback outcome_of_import(pub.pub_comp);
    tolerate(open_decode_table);
}

} // namespace tw
