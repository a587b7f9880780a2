#pragma once

#include "core/completion.h"
#include "platform/system/command_line.h"
#include "platform/system/process.h"

// Starting outside programs and waiting for them. No shell sees a command line: put every path, and anything
// else that may hold a blank or a quote, through `quote_argument`.
namespace tw {

/// Waits for at most `limit` seconds, a year when none is given, while the screens repaint but take no input.
/// Code 0 says only that the program ended in time; one that did not is left running. It runs in `folder`,
/// which may lie on drive C:, or else in the current one. Its standard output goes to `output`, if named, and
/// `environment` ("NAME=value") is set for it alone.
Completion run_application(const QString& command_line, std::optional<int> limit = {},
    const Path& folder = {}, const Path& output = {}, const QByteArrayList& environment = {});

struct ApplicationRun {
    /// What `run_application` gives.
    Completion completion;
    int exit_status = 0;
    /// Whether it was stopped for lasting past its limit; a failed completion without this never started.
    bool timed_out = false;

    bool succeeded() const { return completion && exit_status == 0; }
};

/// The same, for wrappers that judge by the exit status too.
ApplicationRun run_for_exit_status(const QString& command_line, std::optional<int> limit = {},
    const Path& folder = {}, const Path& output = {}, const QByteArrayList& environment = {});

/// The environment for a program of ours that talks to a server and is stopped after `limit` seconds: a
/// silence limit short enough for it to find a silent server out first, and say so.
QByteArrayList silence_within(int limit);

/// Why a program of ours stopped, as it tells in the last line of its output; empty when it told nothing, or
/// when that line holds one of the secrets or is too long to be a sentence.
QString cause_in_output(const Path& output, const QStringList& secrets = {});

/// Writes the text and a line end into a new batch file in the current folder, and returns its name, even
/// when it could not be written. The caller erases it.
QString create_bat(const QString& text);
/// Writes the lines into a batch file, runs it with `run_batch_file` and erases it. Throws as that does.
ProgramRun run_batch_lines(const QStringList& lines);

/// The command interpreter that the environment names; empty when it names none.
QString get_comspec();
/// Starts the command without waiting. Above 31 when it was started, else the error's number.
int run_msdos(const QString& command_line);

} // namespace tw
