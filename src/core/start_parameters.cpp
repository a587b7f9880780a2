#include "core/start_parameters.h"

#include "core/command_scripts.h"
#include "core/error_trap.h"
#include "core/interpreter.h"
#include "platform/base/dialogs.h"

#include <QScopedValueRollback>

namespace tw {
namespace {

/// What goes beyond this length counts as the next line.
constexpr int longest_line = 250;

/// Empty for a line that is skipped.
QString statement_in(const QString& line)
{
    static const QStringList skipped{"00", "01", "02", "04"};
    if (line.startsWith('*') || skipped.contains(line.left(2)))
        return {};
    return line.startsWith("03") ? line.mid(2) : line;
}

/// A failure is tolerated when an earlier line has raised the flag, and lowers it.
void run_statement(const QString& statement)
{
    try {
        interpreter().run(statement);
    } catch (const Error& error) {
        if (!pub.pub_trap_error_flag)
            throw;
        tw2_main_on_error(error);
    }
}

} // namespace

Completion lparms(const Path& file)
{
    QStringList lines;
    if (!tolerate([&] { lines = script_lines(file, longest_line); })) {
        const Completion failure = fail("Can't open '%1'.", trim_right(file.text()));
        tell("process_trnbox_parm_file", failure.text());
        return failure;
    }
    const QScopedValueRollback lowered(pub.pub_trap_error_flag, false);
    for (const QString& line : lines) {
        if (interpreter().has_quit)
            break;
        if (const QString statement = statement_in(line); !is_blank(statement))
            run_statement(statement);
    }
    return succeed({});
}

} // namespace tw
