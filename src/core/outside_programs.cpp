#include "core/outside_programs.h"

#include "core/text_utilities.h"
#include "platform/base/files.h"
#include "platform/net/network.h"

#include <QProcessEnvironment>

namespace tw {

ApplicationRun run_for_exit_status(const QString& command_line, std::optional<int> limit, const Path& folder,
    const Path& output, const QByteArrayList& environment)
{
    RunOptions options{.folder = folder, .output = output, .environment = environment};
    if (limit)
        options.limit = std::chrono::seconds(*limit);
    const ProgramRun run = run_program(split_command_line(command_line), options);
    if (run.end == ProgramRun::End::not_started)
        return {fail("Error code: %1", run.status)};
    if (run.end == ProgramRun::End::timed_out)
        return {fail("Process timed out."), 0, true};
    return {succeed("Process completed"), run.status};
}

Completion run_application(const QString& command_line, std::optional<int> limit, const Path& folder,
    const Path& output, const QByteArrayList& environment)
{
    return run_for_exit_status(command_line, limit, folder, output, environment).completion;
}

QByteArrayList silence_within(int limit)
{
    // What the program needs, once it has found the server silent, to say so and end.
    constexpr int seconds_to_give_up = 5;
    const qint64 silence = std::min<qint64>(silence_limit().count(), std::max(1, limit - seconds_to_give_up));
    return {"TARNWICK_SILENCE_LIMIT=" + QByteArray::number(silence)};
}

QString cause_in_output(const Path& output, const QStringList& secrets)
{
    QString cause;
    tolerate([&] {
        const QStringList lines = QString::fromUtf8(read_file(output)).split('\n', Qt::SkipEmptyParts);
        cause = lines.isEmpty() ? QString() : trim(lines.last());
    });
    constexpr qsizetype longest = 300;
    const bool tells_secret = std::ranges::any_of(
        secrets, [&](const QString& secret) { return !secret.isEmpty() && cause.contains(secret); });
    return cause.size() > longest || tells_secret ? QString() : cause;
}

QString get_comspec()
{
    note_started("get_comspec");
    for (const QString& variable : QProcessEnvironment::systemEnvironment().toStringList()) {
        if (upper(parse_a_from_a_eq_b(variable)) == "COMSPEC")
            return parse_b_from_a_eq_b(variable);
    }
    return {};
}

int run_msdos(const QString& command_line)
{
    constexpr int was_started = 33;
    const int error = start_program(split_command_line(command_line));
    return error == 0 ? was_started : std::min(error, 31);
}

} // namespace tw
