/*
 * Times the import of a notice package against unzipping the same package and syncing the files
 * that come out. The package is written once, into a folder beside a freshly set up program
 * folder. Each round then imports it, purges the notice again and times the peer, and the shortest
 * time of each side is kept.
 */
#include "core/pub.h"
#include "core/run.h"
#include "core/start_up.h"
#include "intake/notice_actions.h"
#include "intake/notice_store.h"
#include "platform/base/files.h"
#include "setup/program_folder_setup.h"
#include "support/bench.h"
#include "support/program/sample_notices.h"
#include "support/testing.h"

namespace tw::bench {
namespace {

constexpr int runs = 5;

void require(const Completion& outcome)
{
    if (!outcome)
        qFatal("%s", qPrintable(outcome.text()));
}

double import_package(const Path& package)
{
    replace_with_copy(package, pub.pub_default_location / package_name);
    const double time = milliseconds([] { require(import_notice()); });
    // Purged outside the clock, so that the next import does not meet a notice that is already
    // stored.
    require(purge_sol_notice(pub.pub_ref_tab));
    return time;
}

double unzip_and_sync(const Path& package)
{
    const test::TempFolder folder;
    return milliseconds([&] {
        test::output_of("unzip", {"-q", package.text(), "-d", folder.path().text()});
        for (const FolderEntry& entry : list_folder(folder.path()))
            file_system().open(entry.path, OpenMode::read)->sync();
        // The folder's own entries need a sync too, after those of the files.
        file_system().sync_folder(folder.path());
    });
}

const Case import("intake.import", [] {
    const test::TempFolder folder;
    const Path package = folder / "sample.zip";
    test::write_sample_package(package, 20'000);
    require(set_up_program_folder(folder / "program"));
    take_program_folder();
    require(start_up().completion());

    // This pair is the first of the five runs, which is why the loop starts at 1.
    Comparison best{import_package(package), "unzip", unzip_and_sync(package)};
    for (int run = 1; run < runs; ++run) {
        best.ours = std::min(best.ours, import_package(package));
        best.theirs = std::min(best.theirs, unzip_and_sync(package));
    }
    release_program_folder();
    return best;
});

} // namespace
} // namespace tw::bench
