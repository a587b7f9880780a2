/*
 * Times a complete backup of a running program's folder against the zip command on the same data.
 * The store is first grown to notice_count notices by copying the table files and the row of one
 * imported sample. Each run then times both sides and restarts the program, and the shortest time
 * of each side is what gets compared.
 */
#include "admin/backup.h"
#include "intake/notice_store.h"
#include "platform/base/files.h"
#include "support/bench.h"
#include "support/program/running_program.h"
#include "support/program/sample_notices.h"

namespace tw::bench {
namespace {

constexpr int notice_count = 500;
constexpr int runs = 3;

/// The compressor takes each file by itself, so copies of one notice cost what different ones would.
void store_notices()
{
    const Row sample = test::import_sample_notice(60);
    const QString reference = sample.text("ref_no");
    // Listed once, before any copy is written, so that later rounds do not copy the copies.
    const std::vector<FolderEntry> files = list_folder(get_table_folder());
    // The imported sample is the first notice, so counting from 2 ends at 500, with references
    // from 202-417 to 700-417.
    for (int number = 2; number <= notice_count; ++number) {
        const QString copy = fmt("%1-417", 200 + number);
        for (const FolderEntry& file : files)
            write_file(get_table_folder() / file.path.name().replace(reference, copy), read_file(file.path));
        Values row = sample.values();
        for (const char* column : {"ref_no", "sol_file", "phs_file", "mcr_file", "dst_file"})
            row.set(column, sample.text(column).replace(reference, copy, Qt::CaseInsensitive));
        pub.pub_ref_tab.append(row);
    }
}

double back_up()
{
    return milliseconds([] {
        if (const auto archive = twx_backup_function(1, "complete"); !archive)
            qFatal("%s", qPrintable(archive.text()));
    });
}

double zip_the_same_files()
{
    const test::TempFolder folder;
    QStringList arguments{"-q", "-r", (folder / "peer.zip").text(), "database", "twk_db1"};
    // These names are relative, so the current folder must be the program's when this runs.
    arguments += QDir().entryList({"qt*", "notices.*", "trninfo.*"}, QDir::Files);
    return milliseconds([&] { test::output_of("zip", arguments); });
}

const Case backup("admin.backup", [] {
    test::RunningProgram program;
    store_notices();
    Comparison best{qInf(), "zip", qInf()};
    for (int run = 0; run < runs; ++run) {
        best.ours = std::min(best.ours, back_up());
        best.theirs = std::min(best.theirs, zip_the_same_files());
        std::ignore = program.restart();
    }
    return best;
});

} // namespace
} // namespace tw::bench
