#include "intake/notice_store.h"
#include "platform/base/files.h"
#include "support/bench.h"
#include "support/program/running_program.h"
#include "support/program/sample_notices.h"
#include "support/user.h"
#include "viewer/item_query.h"
#include "viewer/screens/viewer_screen.h"

#include <QElapsedTimer>

namespace tw::bench {
namespace {

/// From the request until the summary page is painted. The first opening also builds a tag, once for all.
double time_to_open(test::User& user, int items, int sequence)
{
    const QString reference = test::import_sample_notice(items, sequence).text("ref_no");
    double best = 1e9;
    for (int run = 0; run < 6; ++run) {
        QElapsedTimer timer;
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
    const QString key = Table::open(files.part_numbers).text("part_no");

    QStringList searched{"-ci", key, files.items.resolved(), files.part_numbers.resolved()};
    for (int copy = 2; copy <= 500; ++copy) {
        Values notice = sample.values().set("ref_no", fmt("%1-1", copy));
        for (const auto& [column, table] :
            {std::pair("sol_file", files.items), {"mcr_file", files.part_numbers}}) {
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

} // namespace
} // namespace tw::bench
