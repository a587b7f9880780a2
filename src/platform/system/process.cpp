/*
 * Starts programs with posix_spawn and, where asked, waits for them. run_program() and
 * start_program() both go through spawn(), which finds the file, prepares descriptors, folder,
 * arguments and environment, and returns a failure as a number. run_program() then polls for the
 * exit and passes on the progress that it reads from a pipe, until its deadline. A process that is
 * not waited for, or no longer, goes to leave_running(), so that its exit status is still
 * collected later.
 */
#include "platform/system/process.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/base/waiting.h"
#include "platform/system/machine.h"

#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tw {
namespace {

using namespace std::chrono_literals;

// The numbers that users know from "Error code: ".
constexpr int file_not_found = 2;
constexpr int folder_not_found = 3;
constexpr int access_denied = 5;
constexpr int not_a_program = 193;

// Numbers other than these two pass unchanged: 0 stays success, and ENOENT is 2 already, the same
// as file_not_found.
int error_code(int system_error)
{
    return system_error == EACCES ? access_denied : system_error == ENOEXEC ? not_a_program : system_error;
}

Path program_file(const Path& name)
{
    for (const Path& candidate : {name, Path(name.text() + ".exe")}) {
        if (candidate.is_file())
            return candidate;
    }
    return {};
}

// An absolute name is tried only where it points. Any other is tried in the folder to run in and
// then as it stands; only a bare name goes on to the search path. An empty result means not found.
Path find_program(const Path& name, const Path& folder)
{
    if (name.text().startsWith('/'))
        return program_file(name);
    for (const Path& candidate : {folder / name.text(), name}) {
        if (const Path found = program_file(candidate); !found.is_empty())
            return found;
    }
    return is_bare_name(name.text()) ? find_on_search_path(name.text()) : Path();
}

/// How the new process finds its files and its folder.
class Surroundings {
public:
    /// `progress` is the end of a pipe that it will know as `progress_descriptor`, or -1 for none.
    Surroundings(const Path& folder, const Path& input, const Path& output, int progress)
    {
        const QByteArray source = input.is_empty() ? "/dev/null" : QFile::encodeName(input.resolved());
        const QByteArray sink = output.is_empty() ? "/dev/null" : QFile::encodeName(output.resolved());
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, source.constData(), O_RDONLY, 0);
        // O_NOFOLLOW makes the start fail when the output's name is a symbolic link, and 0600
        // keeps a newly made file to its owner. Earlier content is dropped.
        posix_spawn_file_actions_addopen(
            &actions_, STDOUT_FILENO, sink.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
        posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The duplicate does not inherit the close-on-exec flag of the pipe's own end, so it stays
        // open in the program.
        if (progress >= 0)
            posix_spawn_file_actions_adddup2(&actions_, progress, progress_descriptor);
        // A program that outlives us must not go on holding our locks.
        posix_spawn_file_actions_addclosefrom_np(
            &actions_, progress >= 0 ? progress_descriptor + 1 : STDERR_FILENO + 1);
        // The actions run in the order they were added. The change of folder comes last, so that a
        // relative input or output would still be looked up from our current folder.
        if (!folder.is_empty())
            posix_spawn_file_actions_addchdir_np(&actions_, QFile::encodeName(folder.resolved()).constData());
    }
    ~Surroundings() { posix_spawn_file_actions_destroy(&actions_); }
    // A copy would share the memory behind the actions, and both destructors would free it.
    Surroundings(const Surroundings&) = delete;
    Surroundings& operator=(const Surroundings&) = delete;

    const posix_spawn_file_actions_t* actions() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// `process` means something only while `error` is 0.
struct Started {
    pid_t process = 0;
    int error = 0;
};

/// Where a program of ours tells its progress: a pipe that never blocks us.
class ProgressPipe {
public:
    ProgressPipe()
    {
        // A missing pipe does not stop the run: with both ends at -1, spawn() passes on neither
        // descriptor nor variable, and latest() has nothing to read.
        if (::pipe2(ends_, O_CLOEXEC) != 0)
            ends_[0] = ends_[1] = -1;
        else
            ::fcntl(ends_[0], F_SETFL, O_NONBLOCK);
    }
    ~ProgressPipe()
    {
        for (const int end : ends_) {
            if (end >= 0)
                ::close(end);
        }
    }
    ProgressPipe(const ProgressPipe&) = delete;
    ProgressPipe& operator=(const ProgressPipe&) = delete;

    int writing_end() const { return ends_[1]; }
    /// Once the program has it.
    void let_go_of_writing_end()
    {
        // The -1 keeps the destructor from closing the same number again, which by then may belong
        // to another file.
        if (ends_[1] >= 0)
            ::close(std::exchange(ends_[1], -1));
    }

    struct Report {
        qint64 done = 0;
        qint64 whole = 0;
        Waiting::Direction direction = Waiting::Direction::arriving;
    };

    /// The latest report, if one came since the last look.
    std::optional<Report> latest()
    {
        char piece[512];
        // Reads until the pipe is empty, where the read fails instead of blocking, or until its
        // end. Emptying it at each look also keeps a talkative program from being held up by a
        // full pipe.
        for (ssize_t size = 0; ends_[0] >= 0 && (size = ::read(ends_[0], piece, sizeof piece)) > 0;)
            unread_.append(piece, size);
        const qsizetype end = unread_.lastIndexOf('\n');
        if (end < 0)
            return std::nullopt;
        // Only the last complete line counts. From "1024 4096\n2048 4096\n30" the report is 2048
        // of 4096, and "30" waits in `unread_` for the rest of its line.
        const QList<QByteArray> numbers = unread_.left(end).split('\n').last().split(' ');
        unread_.remove(0, end + 1);
        const bool is_sent = numbers.size() == 3 && numbers[2] == progress_sent;
        // A line of another shape is dropped without a report, as it has already been removed from
        // `unread_`.
        if (numbers.size() != 2 && !is_sent)
            return std::nullopt;
        return Report{numbers[0].toLongLong(), numbers[1].toLongLong(),
            is_sent ? Waiting::Direction::leaving : Waiting::Direction::arriving};
    }

private:
    int ends_[2];
    QByteArray unread_;
};

/// Ours, with those given in place of ours of the same names.
QByteArrayList environment_with(QByteArrayList given)
{
    // The name includes its equals sign. Where there is none, -1 + 1 gives an empty name instead
    // of a negative length.
    const auto name_of = [](QByteArrayView variable) { return variable.first(variable.indexOf('=') + 1); };
    QByteArrayList variables;
    for (char** variable = environ; *variable; ++variable) {
        const QByteArrayView name = name_of(*variable);
        if (std::none_of(
                given.cbegin(), given.cend(), [&](const QByteArray& each) { return name_of(each) == name; }))
            variables << *variable;
    }
    return variables << given;
}

Started spawn(const QStringList& words, const RunOptions& options, ProgressPipe* progress = nullptr)
{
    const Path folder = on_this_machine(options.folder);
    const Path program = words.isEmpty() ? Path() : find_program(on_this_machine(words.first()), folder);
    if (program.is_empty())
        return {.error = file_not_found};
    // Checked before the start, so that a missing folder gets its own number and is not mistaken
    // for a missing program.
    if (!folder.is_empty() && !folder.is_folder())
        return {.error = folder_not_found};

    QByteArrayList encoded{QFile::encodeName(program.resolved())};
    for (const QString& word : words.mid(1))
        encoded << QFile::encodeName(word);
    // The pointers lead into `encoded`, which has to stay alive and unchanged until posix_spawn
    // returns; the closing null ends the list. The environment below is built in the same way from
    // `variables`.
    std::vector<char*> arguments;
    for (QByteArray& word : encoded)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const int progress_end = progress ? progress->writing_end() : -1;
    const Surroundings surroundings(
        folder, on_this_machine(options.input), on_this_machine(options.output), progress_end);
    QByteArrayList given = options.environment;
    // Named only when there is a pipe, so that a program does not write to a descriptor it was
    // never given.
    if (progress_end >= 0)
        given << QByteArray(progress_variable) + '=' + QByteArray::number(progress_descriptor);
    QByteArrayList variables = environment_with(given);
    std::vector<char*> environment;
    for (QByteArray& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    Started started;
    // posix_spawn returns the error number itself and does not report through errno.
    started.error = error_code(posix_spawn(&started.process, arguments[0], surroundings.actions(), nullptr,
        arguments.data(), environment.data()));
    // Our copy is closed whether or not the start succeeded; from here on only the program can
    // hold the pipe open for writing.
    if (progress)
        progress->let_go_of_writing_end();
    return started;
}

/// Nothing while the process runs.
std::optional<int> exit_status(pid_t process)
{
    int state = 0;
    // WNOHANG gives 0 while the process runs. Once a status has been returned the process is gone
    // from the system's table, so a caller must not ask for it again.
    const pid_t ended = ::waitpid(process, &state, WNOHANG);
    if (ended == 0)
        return std::nullopt;
    if (ended < 0)
        return 255;
    // A program ended by signal 9 gives 128 + 9 = 137.
    return WIFEXITED(state) ? WEXITSTATUS(state) : 128 + WTERMSIG(state);
}

/// Takes a process that nobody waits for, and clears away the earlier ones that have ended since.
void leave_running(pid_t process)
{
    static std::vector<pid_t> running;
    // Asking for the status is what removes an ended process from the system's table. Those that
    // end after this call stay there until the next one.
    std::erase_if(running, [](pid_t earlier) { return exit_status(earlier).has_value(); });
    running.push_back(process);
}

} // namespace

ProgramRun run_program(const QStringList& words, const RunOptions& options)
{
    ProgressPipe progress;
    const Started started = spawn(words, options, &progress);
    if (started.error)
        return {ProgramRun::End::not_started, started.error};

    // Real time, not the program's clock: another process does not hurry for a test that skips its waits.
    using Steady = std::chrono::steady_clock;
    const auto deadline = Steady::now() + options.limit;
    // words.first() is there to read, because spawn() reports an empty list as file_not_found and
    // the function has then returned.
    Waiting waiting(fmt("Waiting for %1 to finish.", Path(words.first()).stem()), Waiting::Detail::plain);
    // The pause grows by a millisecond each round up to 40, so a short program is noticed almost
    // at once and a long one costs about 25 looks a second.
    for (auto pause = 1ms; Steady::now() < deadline; pause = std::min(pause + 1ms, 40ms)) {
        // The status is asked for before the pipe is read. When the program has ended, its last
        // reports are then already in the pipe and are still shown before the return.
        const auto status = exit_status(started.process);
        if (const auto reported = progress.latest())
            waiting.progress(reported->done, reported->whole, reported->direction);
        if (status)
            return {ProgramRun::End::exited, *status};
        waiting.keep_alive(pause);
    }
    // Collects the status later, or at once on the next call if the program ended during the last
    // pause.
    leave_running(started.process);
    return {ProgramRun::End::timed_out};
}

int start_program(const QStringList& words, const RunOptions& options)
{
    const Started started = spawn(words, options);
    if (!started.error)
        leave_running(started.process);
    return started.error;
}

void open_with_associated_program(const Path& file)
{
    if (!file.exists())
        throw Error(ErrorNumber::file_missing, fmt("File '%1' does not exist.", file));
    // Only a failure to start xdg-open shows here; what it makes of the file is not waited for.
    if (start_program({find_on_search_path("xdg-open").text(), file.resolved()}) != 0)
        throw Error(ErrorNumber::component, fmt("No program is associated with '%1'.", file));
}

void link_program(const Path& program, const Path& link)
{
    // QFile::link does not replace an existing file, so the old one has to go first.
    erase_file(link);
    if (!QFile::link(program.resolved(), link.resolved()))
        throw Error(ErrorNumber::file_failure, fmt("Cannot link '%1' to '%2'.", link, program));
}

Path find_on_search_path(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

} // namespace tw
