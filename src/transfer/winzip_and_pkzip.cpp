/*
 * Packs and unpacks archives by running the WinZip and PKZIP command-line programs. Packing goes
 * through makes_archive, which clears the old archive, runs the program and believes in success
 * only when the new file is there. skeleton_to_zip chooses the tool, handing WinZip's work to
 * wzip_function and writing a batch file for PKZIP. Failed runs are given a cause by the helpers
 * shared with the other compression tools.
 */
#include "core/outside_programs.h"
#include "core/temporary_names.h"
#include "platform/base/files.h"
#include "platform/system/batch_file.h"
#include "platform/system/machine.h"
#include "transfer/compression_tools.h"

namespace tw {
namespace {

constexpr int packing_limit = 43'200;

/// Absolute, because these programs run in a folder of their own.
QString argument(const Path& path)
{
    return quote_argument(path.resolved());
}

/// Empty when none of the folders holds the program.
QString folder_holding(const QString& program, const QString& first)
{
    // The caller's folder is tried before the usual ones, and a blank one is skipped. The folder
    // is returned as it was written, but always with a slash at its end: "D:/Zip" comes back as
    // "D:/Zip/".
    for (const QString& folder : {first, usual_winzip_folder, QString(R"(C:\Program Files (x86)\WinZip\)")}) {
        if (!is_blank(folder) && (on_this_machine(folder) / program).is_file())
            return folder.endsWith('\\') || folder.endsWith('/') ? folder : folder + '/';
    }
    return {};
}

QString pkzip_batch_text(const Path& archive, const Path& files)
{
    const QStringList levels = usual_winzip_folder.split('\\', Qt::SkipEmptyParts);
    // The batch may start at any depth, so it climbs ten levels towards the root, where a further
    // "CD .." does nothing, and then goes down one name at a time. For a folder "C:\A\B\" the
    // lines are "C:", ten times "CD ..", "CD A" and "CD B".
    QStringList lines = QStringList{levels.first()} + QStringList(10, "CD ..");
    for (const QString& name : levels.mid(1))
        lines << "CD " + name;
    lines << fmt("pkzip -p -r %1 %2", argument(archive), argument(files));
    return lines.join("\r\n");
}

/// An old archive that stayed would be added to, and pass for the new one.
bool makes_archive(const Path& archive, const std::function<bool()>& run)
{
    // This stays false when the old archive cannot be cleared, in which case the program is not
    // run, and also when the run throws.
    bool ran = false;
    if (clear_archive(archive))
        tolerate([&] { ran = run(); });
    return ran && archive.exists();
}

} // namespace

QString get_winzip_exe_folder(const QString& folder)
{
    note_started("get_winzip_exe_folder");
    return folder_holding("wzzip.exe", folder);
}

Completion wzip_function(
    const Path& archive, const Path& files, bool recurse, const QString& winzip_folder, int limit)
{
    // Without recurse neither switch is passed, so the two come and go together.
    const bool made = makes_archive(archive, [&] {
        const QString line =
            fmt(R"("wzzip.exe" %1%2 %3)", recurse ? "-p -r " : "", argument(archive), argument(files));
        return run_for_exit_status(line, limit, get_winzip_exe_folder(winzip_folder)).succeeded();
    });
    return made ? started("wzip_function")
                : with_packing_cause(fail("Winzip can't create '%1' from '%2'.", archive, files),
                    packing_cause(files, archive));
}

Completion wunzip_file(
    const Path& archive, const Path& destination, bool keep_folders, const QString& winzip_folder)
{
    // A slash at the end marks the destination as a folder to be made beforehand. If that fails,
    // the program is run all the same.
    if (destination.text().endsWith('/'))
        tolerate([&] { file_system().make_folder(destination); });
    const QString folder = folder_holding("WZUNZIP.EXE", winzip_folder);
    if (folder.isEmpty())
        return fail("Winzip command program '%1WZUNZIP.EXE' doesn't exist.", winzip_folder);
    return or_failure([&] {
        const QString line = fmt(
            "WZUNZIP.EXE %1 -o %2%3", argument(archive), keep_folders ? "-d " : "", argument(destination));
        const ApplicationRun run = run_for_exit_status(line, winzip_limit, folder);
        // A run that did not come about is reported in its own words. One that ended with a bad
        // status says nothing of the reason, so cannot_decompress looks for it.
        if (!run.completion)
            return run.completion;
        return run.succeeded() ? started("wunzip_file") : cannot_decompress(archive, destination, "WinZip");
    });
}

Completion skeleton_to_zip(
    const QString& tool, const Path& files, bool recurse, const Path& archive, const Path& batch)
{
    const auto zipper = zip_tools.find(tool);
    if (zipper == ZipTool::winzip) {
        const Completion packed = wzip_function(archive, files, recurse, usual_winzip_folder, packing_limit);
        return packed ? started("skeleton_to_zip") : packed;
    }
    // An unknown word ends here too, since it equals neither tool.
    if (zipper != ZipTool::pkzip)
        return fail("skeleton_to_zip() doen't support zip sw '%1'.", tool);
    const bool made = makes_archive(archive, [&] {
        // A batch path that is given gets overwritten. If the file cannot be written,
        // makes_archive swallows the error and the packing counts as failed.
        const Path file = batch.is_empty() ? client_path(".bat") : batch;
        write_file(file, pkzip_batch_text(archive, files).toUtf8());
        return run_batch_file(file).succeeded();
    });
    return made
        ? started("skeleton_to_zip")
        : with_packing_cause(fail("Unable to compress to %1", archive), packing_cause(files, archive));
}

Completion pkunzip_file(const Path& archive, const Path& folder, const QString& run_failure_prefix)
{
    return or_failure([&] {
        // The folder must exist first, because pkunzip is started in it and is told no other
        // destination.
        file_system().make_folder(folder);
        const ApplicationRun run =
            run_for_exit_status(fmt("pkunzip.EXE -d -en -o %1 *.*", argument(archive)), {}, folder);
        // The prefix stands only before a failure to run, not before a bad exit status.
        if (!run.completion)
            return fail("%1%2", run_failure_prefix, run.completion.text());
        if (!run.succeeded())
            return cannot_decompress(archive, folder, "PKZIP");
        return succeed("%1 has been decompressed.", archive);
    });
}

} // namespace tw
