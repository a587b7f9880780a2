#include "core/interpreter.h"
#include "core/program_hooks.h"
#include "core/start_up.h"
#include "platform/base/files.h"
#include "support/program/operation_calls.h"
#include "support/program/program_folder.h"

namespace tw::test {
namespace {

/// A program folder with a notice, a contract and a quote line, in which scripts call operations.
class OperationsTwice : public ProgramFolder {
protected:
    OperationsTwice() { populate_for_operation_calls(); }
};

TEST_F(OperationsTwice, AreCalledForEveryOperationOnTables)
{
    const Operations& operations = interpreter().operations;
    QStringList called;
    for (const OperationCall& call : operation_calls()) {
        EXPECT_TRUE(operations.names().contains(call.name)) << call.name.toStdString() << " is not offered";
        called << call.name;
    }
    for (const QString& name : operations.names()) {
        if (operations.handles_tables(name)) {
            EXPECT_TRUE(called.contains(name)) << name.toStdString() << " takes or gives a table";
        }
    }
    for (const QString& name : operations_with_inner_tables())
        EXPECT_TRUE(called.contains(name)) << name.toStdString();
}

/// The calls are made while the main screen would be open, as a release's script makes them, and the screen
/// closes after them. An operation may refuse with a text; it may not fail.
TEST_F(OperationsTwice, WorkWhenCalledAgainAndLeaveAnOrderlyExit)
{
    QStringList failures;
    const auto run = [&](const QString& statement) {
        try {
            interpreter().run(statement);
        } catch (const Error& error) {
            failures << statement + ": " + error.message();
        }
    };
    program_hooks.run_main_screen = [&](const QString&, const QString&) {
        for (const QString& statement : preparing_statements())
            run(statement);
        for (const OperationCall& call : operation_calls()) {
            for (int time = 0; call.left_out.isEmpty() && time < 2; ++time) {
                run(fmt("result = %1(%2)", call.name, call.arguments));
                if (!call.then.isEmpty())
                    run(call.then);
            }
        }
    };
    stop();
    EXPECT_EQ(tw2_main(), 0);
    EXPECT_EQ(failures, QStringList());
    EXPECT_TRUE(open_tables().empty());
    // Tables that a script named itself may stay in the temp folder, which is emptied before they close.
    const auto is_work_file = [](const FolderEntry& entry) {
        return entry.path.name().size() == 12 && entry.path.name().at(1).isDigit();
    };
    EXPECT_TRUE(std::ranges::none_of(list_folder(folder.path()), is_work_file));
    EXPECT_TRUE(std::ranges::none_of(list_folder(folder / "temp"), is_work_file));
}

} // namespace
} // namespace tw::test
