#include "app/wiring.h"
#include "core/interpreter.h"
#include "core/pub.h"
#include "core/run.h"
#include "core/shutdown.h"
#include "core/start_up.h"
#include "platform/base/dialogs.h"
#include "platform/base/seam.h"
#include "setup/program_folder_setup.h"
#include "support/program/operation_calls.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <iostream>

// Random sequences of the operations that scripts call on tables, each with well-formed arguments, in a
// program folder with a notice, a contract and a quote line. An operation may refuse with a text; a table
// that it finds closed or missing, an order that it cannot use, a damaged file or a crash is a fault.
namespace tw {
namespace {

/// Says nothing, and declines.
class Declining : public Dialogs {
    Answer ask(const Question& question) override
    {
        return question.buttons == Buttons::ok    ? Answer::ok
            : question.buttons == Buttons::yes_no ? Answer::no
                                                  : Answer::cancel;
    }
    std::optional<Path> pick_file(const FileRequest&) override { return std::nullopt; }
    void show_notice(const QString&, std::chrono::milliseconds) override {}
};

bool is_fault(const Error& error)
{
    switch (error.number()) {
    case ErrorNumber::no_table:
    case ErrorNumber::unknown_tag:
    case ErrorNumber::file_damaged:
    case ErrorNumber::no_row:
    case ErrorNumber::internal: return true;
    default: return false;
    }
}

[[noreturn]] void report(const QStringList& done, const QString& fault)
{
    std::cerr << "After:\n" << done.join('\n').toStdString() << "\nFault: " << fault.toStdString() << '\n';
    std::abort();
}

void start_in(const Path& folder)
{
    pub = {};
    interpreter().has_quit = false;
    enter_program_folder(folder);
    if (!take_program_folder())
        report({}, "The folder is held.");
    if (const auto status = start_up(); !status)
        report({}, status.text());
    pub.pub_twx_status = RunState::running;
}

class Folders {
public:
    Folders()
    {
        wire_program();
        if (const Completion made = set_up_program_folder(filled()); !made)
            report({}, made.text());
        start_in(filled());
        test::populate_for_operation_calls();
        release_program_folder();
    }

    /// A copy of the filled folder.
    Path fresh() const
    {
        namespace fs = std::filesystem;
        const fs::path target = work().resolved().toStdString();
        fs::remove_all(target);
        fs::copy(filled().resolved().toStdString(), target,
            fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        return work();
    }

private:
    Path filled() const { return Path(root_.path()) / "filled/"; }
    Path work() const { return Path(root_.path()) / "work/"; }

    /// In memory, where a sync costs little.
    QTemporaryDir root_{"/dev/shm/tarnwick-fuzz-XXXXXX"};
};

std::vector<test::OperationCall> callable()
{
    std::vector<test::OperationCall> calls;
    for (const test::OperationCall& call : test::operation_calls()) {
        if (call.left_out.isEmpty())
            calls.push_back(call);
    }
    return calls;
}

} // namespace
} // namespace tw

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tw;
    // A backup and a restore take a while, so a few calls are enough.
    constexpr size_t most_calls = 12;
    // The fuzzer finds its corpus from the current folder.
    static const QString start = QDir::currentPath();
    static Declining declining;
    static const Substitute<Dialogs> quiet{declining};
    static const Folders folders;
    static const std::vector<test::OperationCall> calls = callable();

    start_in(folders.fresh());
    QStringList done;
    const auto run = [&](const QString& statement) {
        done << statement;
        try {
            interpreter().run(statement);
        } catch (const Error& error) {
            if (is_fault(error))
                report(done, error.message());
        }
        // The run's own tables stay open whatever a script does.
        for (const Table* table :
            {&pub.pub_inf_tab, &pub.pub_ref_tab, &pub.pub_qta_tab, &pub.pub_qtb_tab, &pub.pub_dec_tab}) {
            if (!table->is_open())
                report(done, "A table of the run has closed.");
        }
    };
    for (const QString& statement : test::preparing_statements())
        run(statement);
    for (size_t at = 0; at < std::min(size, most_calls); ++at) {
        const test::OperationCall& call = calls[data[at] % calls.size()];
        run(fmt("result = %1(%2)", call.name, call.arguments));
        if (!call.then.isEmpty())
            run(call.then);
    }
    if (const Completion ended = shut_down(); !ended)
        report(done, "The exit failed: " + ended.text());
    if (!open_tables().empty())
        report(done, "A table is still open: " + open_tables().front().alias());
    release_program_folder();
    QDir::setCurrent(start);
    return 0;
}
