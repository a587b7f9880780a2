/*
 * Runs the lines of a batch file one after another. EXIT, REM, PAUSE, C:, CD and DEL are dealt
 * with here, and any other line is started as a program. The current folder is kept in the Batch
 * and handed to each program, so CD does not change the folder of this process. The first command
 * that fails ends the run and its result is returned, while a missing folder throws.
 */
#include "platform/system/batch_file.h"

#include "platform/base/code_page.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/system/command_line.h"
#include "platform/system/machine.h"

#include <QDir>

namespace tw {
namespace {

QStringList lines_of(const Path& file)
{
    const QByteArray content = read_file(file);
    // Bytes that are not valid UTF-8, such as a lone 0xE9, are taken to be in the code page.
    QString text = content.isValidUtf8() ? QString::fromUtf8(content) : from_code_page(content);
    return text.remove('\r').split('\n');
}

/// The place of the ">" that stands outside quotes; the line's length when there is none.
qsizetype redirection_in(const QString& line)
{
    bool in_quotes = false;
    for (qsizetype place = 0; place < line.size(); ++place) {
        // The quote is counted before the test: in "a>b" > c the place found is 6, not 2.
        in_quotes ^= line[place] == '"';
        if (line[place] == '>' && !in_quotes)
            return place;
    }
    return line.size();
}

/// A name that takes the rest of its line, and so needs no quotes round its blanks.
QString name_in(const QString& rest)
{
    return rest.contains('"') ? split_command_line(rest).join(' ') : trim(rest);
}

class Batch {
public:
    explicit Batch(const RunOptions& options)
        : limit_(options.limit),
          folder_(options.folder.is_empty() ? Path(QDir::currentPath()) : options.folder)
    {
    }

    ProgramRun run(const QStringList& lines)
    {
        for (const QString& whole : lines) {
            const QString line = whole.trimmed();
            const QString verb = upper(line.section(' ', 0, 0));
            if (verb == "EXIT")
                break;
            if (verb.isEmpty() || verb == "REM" || verb == "PAUSE")
                continue;
            if (upper(line) == "C:")
                change_folder(is_on_drive_c() ? "." : "C:/");
            else if (verb == "CD")
                change_folder(name_in(line.mid(verb.size())));
            else if (verb == "DEL")
                erase_file(on_this_machine(located(name_in(line.mid(verb.size())))));
            else if (const ProgramRun command = run_command(line); !command.succeeded())
                return command;
        }
        // This is also the result after EXIT, and it carries nothing from the commands that
        // succeeded.
        return {};
    }

private:
    bool is_on_drive_c() const { return folder_.text().startsWith("C:", Qt::CaseInsensitive); }

    Path located(const QString& name) const
    {
        if (name.startsWith('\\') && is_on_drive_c())
            return "C:" + name;
        const Path path(name);
        const bool absolute = path.text().startsWith('/') || name.startsWith("C:", Qt::CaseInsensitive);
        return absolute ? path : folder_ / name;
    }

    void change_folder(const QString& name)
    {
        // located() still reads the old folder here. The new one is stored before it is checked,
        // but a failed check throws and so ends the run.
        folder_ = located(name);
        if (!on_this_machine(folder_).is_folder())
            throw Error(ErrorNumber::file_missing, fmt("Folder '%1' does not exist.", name));
    }

    ProgramRun run_command(const QString& line) const
    {
        const qsizetype redirection = redirection_in(line);
        // Without a ">" this starts past the end of the line and gives an empty name, so no output
        // file is set.
        const QString output = name_in(line.mid(redirection + 1));
        // The limit is given to each command anew, not shared by the whole batch.
        return run_program(split_command_line(line.left(redirection)),
            {.limit = limit_, .folder = folder_, .output = output.isEmpty() ? Path() : located(output)});
    }

    std::chrono::seconds limit_;
    /// On drive C: it keeps that spelling, so that ".." stops at the drive's root.
    Path folder_;
};

} // namespace

ProgramRun run_batch_file(const Path& file, const RunOptions& options)
{
    return Batch(options).run(lines_of(file));
}

} // namespace tw
