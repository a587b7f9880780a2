#include "core/outside_programs.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "platform/base/files.h"
#include "platform/system/machine.h"
#include "platform/zip/zip_archive.h"
#include "transfer/compression_tools.h"

namespace tw {
namespace {

constexpr int time_limit = 60;
/// The banner names the program's author.
constexpr QByteArrayView banner_mark = "IGOR PAVLOV";

Path program()
{
    return pub.pub_default_location / "7za.exe";
}

/// "-tzip" also when unpacking: 7-Zip must read the file as the archive whose members were checked.
QString command(const QString& verb, const QString& password, const Path& archive, const QString& rest)
{
    return fmt("%1 %2 -y -tzip %3 %4 %5", quote_argument(program().resolved()), verb,
        password.isEmpty() ? QString() : "-p" + quote_argument(password), quote_argument(archive.resolved()),
        rest);
}

void copy_tree(const Path& source, const Path& target)
{
    file_system().make_folder(target);
    for (const FolderEntry& entry : list_folder(source)) {
        if (entry.is_folder)
            copy_tree(entry.path, target / entry.path.name());
        else if (!entry.is_link)
            replace_with_copy(entry.path, target / entry.path.name());
    }
}

/// 7-Zip overwrites a file before it knows that the member is sound, and would put "NOTICES.DBF" beside
/// "notices.dbf". So it unpacks aside, and only a complete result is copied into place.
bool unpack(const Path& archive, const Path& folder, bool flat, const QString& password)
{
    const std::vector<ZipMember> members = zip_members(archive);
    const PrivateFolder aside;
    // That folder may lie on a small disk of its own, where 7-Zip would only say that it failed.
    if (file_system().free_space(aside.path()) < declared_size(members))
        throw ZipFault(archive, "There is no room left on the disk for what it holds.");
    const QString line =
        command(flat ? "e" : "x", password, archive, "-o" + quote_argument(aside.path().text()));
    if (!run_for_exit_status(line, time_limit).succeeded())
        return false;
    copy_tree(aside.path(), folder);
    return true;
}

bool pack_from_inside(const Path& folder, const Path& archive, const QString& password)
{
    return run_batch_lines({pub.pub_default_drive, "CD " + quote_argument(folder.resolved()),
                               command("a", password, archive, R"(".")")})
        .succeeded();
}

bool pack_from_outside(const Path& folder, const Path& archive, const QString& password)
{
    return run_for_exit_status(command("a", password, archive, quote_argument(folder.text())), time_limit)
        .succeeded();
}

Completion read_banner()
{
    const WorkFile log(client_path(".txt", "idnotp"));
    run_batch_lines(
        {fmt("%1 > %2", quote_argument(program().resolved()), quote_argument(log.path().text()))});
    if (!log.path().exists())
        return fail("%1 failed to create log file '%2'.", program(), log.path());
    if (!read_file(log.path()).toUpper().contains(banner_mark))
        return fail("%1 is not operational.", program());
    return succeed("%1 is operational.", program());
}

} // namespace

Completion find_seven_zip()
{
    if (!program().is_file())
        return fail("'%1' not found in '%2'.", program().name(), pub.pub_default_location);
    return started("seven_zip_function");
}

Completion seven_zip_unzip_file(const Path& archive, const Path& folder, bool flat, const QString& password)
{
    if (const Completion found = find_seven_zip(); !found)
        return found;
    if (!archive.exists())
        return fail("ZIP file '%1' doesn't exist.", archive);
    bool unpacked = false;
    const std::optional<QString> failure =
        failure_of([&] { unpacked = unpack(archive, folder, flat, password); });
    if (!unpacked)
        return cannot_decompress(archive, folder, "7 Zip", failure);
    return succeed("%1 decompressed to '%2' via 7 Zip.", archive, folder);
}

Completion seven_zip_zip_folder(const Path& folder, const Path& archive, const QString& password)
{
    if (const Completion found = find_seven_zip(); !found)
        return found;
    if (!folder.is_folder())
        return fail("ZIP from folder '%1' doesn't exist.", folder);
    const bool is_local = !folder.text().startsWith("//");
    // 7-Zip adds to an archive that is there, which would then pass for the new one with its old members.
    bool packed = false;
    if (clear_archive(archive))
        tolerate(
            [&] { packed = (is_local ? pack_from_inside : pack_from_outside)(folder, archive, password); });
    if (packed && archive.exists())
        return succeed("%1 compressed to '%2' via 7 Zip.", folder, archive);
    return with_packing_cause(fail("Can't compress '%1' to '%2' via 7 Zip %3.", folder, archive,
                                  packed         ? "C"
                                      : is_local ? "A"
                                                 : "B"),
        packing_cause(folder, archive));
}

Completion is_seven_zip_installed()
{
    if (const Completion found = find_seven_zip(); !found)
        return found;
    std::optional<Completion> outcome;
    const Attempt run = tolerate([&] { outcome = read_banner(); });
    return run ? *outcome : fail("%1 is not operational-%2", program(), run.message());
}

} // namespace tw
