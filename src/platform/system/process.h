#pragma once

#include "platform/base/path.h"

#include <QByteArrayList>
#include <QStringList>

#include <chrono>

// Outside programs. The first word names the program, in any letter case, with or without ".exe". A bare name
// is sought in the folder to run in, in the current folder and along the search path. The program inherits
// no open file.
namespace tw {

/// A program of ours that `run_program` starts finds here the number of a descriptor on which it may tell its
/// progress, as lines of the bytes done and the whole: "1024 4096", followed by "sent" when the bytes go out
/// to a server: "4096 4096 sent".
inline constexpr char progress_variable[] = "TARNWICK_PROGRESS_FD";
inline constexpr int progress_descriptor = 3;
inline constexpr char progress_sent[] = "sent";

struct RunOptions {
    std::chrono::seconds limit = std::chrono::days(365);
    /// Its current folder; ours when empty. May lie on drive C:.
    Path folder;
    /// Receives its standard output, which is dropped otherwise.
    Path output;
    /// Its standard input, which is empty otherwise.
    Path input;
    /// Variables for it alone, each "NAME=value", in place of ours of that name.
    QByteArrayList environment;
};

struct ProgramRun {
    enum class End { exited, not_started, timed_out };

    End end = End::exited;
    /// The exit status, 128 and up after a signal. For a program that was not started, the error's number.
    int status = 0;

    bool succeeded() const { return end == End::exited && status == 0; }
};

/// Starts the program and waits for it, keeping the screens painted. One that overruns is left running.
ProgramRun run_program(const QStringList& words, const RunOptions& options = {});

/// Starts the program and returns at once: 0, or the number of the error that kept it from starting.
int start_program(const QStringList& words, const RunOptions& options = {});

/// Hands a file to the program that the desktop associates with it. Throws when that cannot be asked for.
void open_with_associated_program(const Path& file);

/// Makes `link` another name for the program, in place of any file of that name.
void link_program(const Path& program, const Path& link);

/// The program that a bare name means along the search path; empty when there is none.
Path find_on_search_path(const QString& name);

} // namespace tw
