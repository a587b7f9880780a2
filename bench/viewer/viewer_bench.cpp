/*
 * Measures the viewer in three cases: opening a notice, searching the store for a part number, and
 * the memory that exports take. Opening and exporting set a large notice beside a small one, so
 * their ratio shows how the cost grows with the number of items. The search is set beside grep on
 * the item and part number tables of the same notices.
 */
#include "intake/notice_store.h"
#include "platform/base/files.h"
#include "support/bench.h"
#include "support/program/running_program.h"
#include "support/program/sample_notices.h"
#include "support/user.h"
#include "viewer/item_export.h"
#include "viewer/item_query.h"
#include "viewer/screens/viewer_screen.h"

#include <QElapsedTimer>

#include <fstream>

namespace tw::bench {
namespace {

/// From the request until the summary page is painted. The first opening also builds a tag, once for all.
double time_to_open(test::User& user, int items, int sequence)
{
    const QString reference = test::import_sample_notice(items, sequence).text("ref_no");
    double best = 1e9;
    for (int run = 0; run < 6; ++run) {
        QElapsedTimer timer;
        // The handler has to be in place before the request opens the screen, so the timer that it
        // reads is started only afterwards. repaint() paints at once instead of queueing, which
        // puts the painting inside the time, and closing stays outside.
        user.expect_screen(reference, [&] {
            user.screen().widget().repaint();
            best = std::min(best, timer.nsecsElapsed() / 1e6);
            user.screen().close();
        });
        timer.start();
        if (!ref_no_to_sol_form(reference))
            qFatal("The notice did not open.");
    }
    return best;
}

const Case open("viewer.open", [] {
    const test::RunningProgram program;
    test::User user;
    return Comparison{time_to_open(user, 50'000, 101), "500-items", time_to_open(user, 500, 102)};
});

const Case query("viewer.query", [] {
    const test::RunningProgram program;
    const Row sample = test::import_sample_notice(400);
    const NoticeFiles files(sample);
    // A part number of the sample itself, which every copy below repeats, so the search has
    // something to find in each notice.
    const QString key = Table::open(files.part_numbers).text("part_no");

    QStringList searched{"-ci", key, files.items.resolved(), files.part_numbers.resolved()};
    // With the sample this makes 500 notices, and grep gets two tables of each, 1,000 files in
    // all.
    for (int copy = 2; copy <= 500; ++copy) {
        Values notice = sample.values().set("ref_no", fmt("%1-1", copy));
        for (const auto& [column, table] :
            {std::pair("sol_file", files.items), {"mcr_file", files.part_numbers}}) {
            // The first letter of the table's name is kept and the copy's number follows, so a
            // name in s becomes s2 for the second notice.
            const QString name = fmt("%1%2", table.stem().left(1), copy);
            for (const Path& file : table_files(table))
                write_file(file.folder() / (name + '.' + file.extension()), read_file(file));
            notice.set(column, name);
            searched << (table.folder() / (name + ".dbf")).resolved();
        }
        pub.pub_ref_tab.append(notice);
    }
    const auto search = [&] {
        if (query_items(QueryKey::part_number, key)->is_empty())
            qFatal("The part was not found.");
    };
    return Comparison{best_of(5, search), "grep", best_of(5, [&] { test::output_of("grep", searched); })};
});

/// The most that the process has held at once, in megabytes, while it exports that many items.
double memory_to_export(int items, int sequence)
{
    const Table table = Table::open(NoticeFiles(test::import_sample_notice(items, sequence)).items);
    // This resets the peak, which the import has raised.
    std::ofstream("/proc/self/clear_refs") << 5;
    // The peak is not reset between formats, so the figure is that of the hungriest of the three.
    for (const ExportFormat format : {ExportFormat::xls, ExportFormat::dbf, ExportFormat::sdf}) {
        if (!export_items(table, ItemChoice::all, format, "items"))
            qFatal("The items were not exported.");
    }
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        // The word after VmHWM: is the peak in kilobytes, so 102400 gives 100 megabytes.
        if (word == "VmHWM:")
            status >> kilobytes;
    }
    return kilobytes / 1024;
}

const Case export_memory("viewer.export_memory", [] {
    const test::RunningProgram program;
    // The small export goes first, because memory that the process kept from the large one would
    // count in its peak.
    const double few = memory_to_export(2'000, 101);
    return Comparison{memory_to_export(20'000, 102), "2000-items", few, "MB"};
});

} // namespace
} // namespace tw::bench
