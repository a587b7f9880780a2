#include "core/command_scripts.h"

#include "core/interpreter.h"
#include "core/pub.h"
#include "platform/base/code_page.h"
#include "platform/base/dialogs.h"
#include "platform/base/files.h"
#include "platform/base/passwords.h"

#include <QDir>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace tw {
namespace {

constexpr int max_line_length = 1023;
constexpr int max_depth = 32;

/// How many scripts are running, one inside the other.
int depth = 0;
StatusSink running_form;

/// A completion that has not been recorded yet.
struct Outcome {
    int code = 0;
    QString text;

    static Outcome recorded() { return {pub.pub_comp.code, pub.pub_comp.text}; }
    bool operator==(const Outcome&) const = default;
};

/// Why a run stops; nothing while it goes on.
using Stop = std::optional<Outcome>;

Stop aborted(const QString& what)
{
    return Outcome{1, fmt("%1 aborted.", without_passwords(what))};
}

/// The statements between SCAN and ENDSCAN.
struct Block {
    QString scan_line;
    QStringList statements;
};

/// Runs the block for each row of the selected table that its clause takes. No failure is tolerated here.
Stop scan_view(const Block& block)
{
    Stop stop;
    const auto run_statements = [&] {
        for (const QString& statement : block.statements) {
            if (!tolerate([&] { interpreter().run(statement); }))
                stop = aborted(statement);
            if (stop || interpreter().has_quit)
                return false;
        }
        return true;
    };
    if (!tolerate([&] { interpreter().scan(block.scan_line.mid(4), run_statements); }))
        return aborted(block.scan_line);
    return stop;
}

/// One script, from its first line to its last.
class ScriptRun {
public:
    ScriptRun(Path script, bool display, StatusSink form)
        : script_(std::move(script)), display_(display), form_(std::move(form))
    {
    }

    Completion run()
    {
        if (depth >= max_depth)
            return fail("Recurse file '%1' is nested too deeply.", script_);
        const QScopedValueRollback deeper(depth, depth + 1);

        QStringList lines;
        if (const Attempt reading = tolerate([&] { lines = script_lines(script_, max_line_length); });
            !reading)
            return fail("%1", reading.message());
        // Otherwise a script that calls no operation would end with the outcome of its caller's last step.
        note_started("process_cmd_filename");
        pub.pub_cmd_folder = script_.folder();

        const Outcome outcome = run_lines(lines);
        return {outcome.code, outcome.text};
    }

private:
    Outcome run_lines(const QStringList& lines)
    {
        for (QString line : lines) {
            if (interpreter().has_quit)
                break;
            if (display_)
                show(line);
            line.remove('\t');
            if (const Stop stop = block_ ? take_block_line(line) : take_line(line))
                return *stop;
        }
        return block_ ? Outcome{1, "SCAN without ENDSCAN."} : last_outcome_;
    }

    void show(const QString& line) const
    {
        const QScopedValueRollback undisturbed(pub.pub_comp);
        if (form_)
            form_(0, without_passwords(line));
        else
            interpreter().print(without_passwords(line));
    }

    Stop take_block_line(const QString& line)
    {
        if (line.startsWith("ENDSCAN", Qt::CaseInsensitive))
            return scan_view(*std::exchange(block_, std::nullopt));
        block_->statements << trim_left(line);
        return {};
    }

    Stop take_line(const QString& line)
    {
        if (line.startsWith("RECURSE ", Qt::CaseInsensitive))
            return recurse(trim(line.mid(8)));
        if (line.startsWith("SCAN ", Qt::CaseInsensitive))
            block_ = Block{trim_right(line)};
        else if (line.startsWith("pub_trap_error_flag ="))
            interpreter().run(line);
        else if (!line.startsWith('*'))
            return run_statement(line);
        return {};
    }

    Stop recurse(const QString& name) const
    {
        const Path nested = name.contains('\\') || name.contains('/') ? Path(name) : script_.folder() / name;
        if (!nested.is_file())
            return Outcome{1, fmt("Recurse file '%1' not found.", nested)};
        const bool was_raised = pub.pub_trap_error_flag;
        const Completion completion = ScriptRun(nested, display_, {}).run();
        // The nested script may use up this one's raised flag, but leaves none of its own behind.
        pub.pub_trap_error_flag = was_raised && pub.pub_trap_error_flag;
        return completion ? Stop() : Outcome::recorded();
    }

    Stop run_statement(const QString& statement)
    {
        const Attempt attempt = tolerate([&] { interpreter().run(statement); });
        if (attempt) {
            // A tolerated error stays in the record for the script to read, but is not the script's outcome.
            if (Outcome::recorded() != tolerated_)
                last_outcome_ = Outcome::recorded();
            return {};
        }
        if (!std::exchange(pub.pub_trap_error_flag, false))
            return aborted(attempt.message() + ' ' + statement);
        tolerated_ = Outcome::recorded();
        return {};
    }

    Path script_;
    bool display_;
    StatusSink form_;
    std::optional<Block> block_;
    Outcome last_outcome_;
    std::optional<Outcome> tolerated_;
};

Completion pick_and_run_script(bool display)
{
    const auto back = qScopeGuard([folder = QDir::currentPath()] { QDir::setCurrent(folder); });
    QDir::setCurrent(pub.pub_desktop.resolved());

    const auto script = dialogs().pick_file({"Script", {"txt", "tws"}, pub.pub_desktop, "Open"});
    if (!script)
        return fail("Script file not found.");
    if (const Completion completion = process_cmd_filename(*script, display); !completion)
        return fail("%1", completion.text());
    return succeed("Script '%1' completed successfully.", *script);
}

} // namespace

QStringList script_lines(const Path& file, int max_length)
{
    QByteArray bytes = read_file(file);
    // Editors leave a byte-order mark before the text, or an end-of-file mark after it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.endsWith('\x1A'))
        bytes.chop(1);

    QStringList whole_lines = from_code_page(bytes).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    if (whole_lines.last().isEmpty())
        whole_lines.removeLast();

    QStringList lines;
    for (const QString& line : whole_lines) {
        for (qsizetype at = 0; at == 0 || at < line.size(); at += max_length)
            lines << line.mid(at, max_length);
    }
    return lines;
}

Completion process_cmd_filename(const Path& script, bool display, const StatusSink& form)
{
    // A caller's raised flag is no licence for the script, and the script's own ends with it.
    const QScopedValueRollback lowered(pub.pub_trap_error_flag, false);
    const QScopedValueRollback form_in_place(running_form, form ? form : running_form);
    interpreter().variables.set("pub_form_object", running_form ? Value("calling form") : Value());
    return ScriptRun(script, display, form).run();
}

StatusSink calling_form()
{
    return running_form;
}

Completion tws_script_function(const StatusSink& form, bool display)
{
    const Completion completion = pick_and_run_script(display);
    const QScopedValueRollback undisturbed(pub.pub_comp);
    if (form)
        form(completion.code(), completion.text());
    return completion;
}

} // namespace tw
