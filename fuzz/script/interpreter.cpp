/*
 * Runs random text as script lines against a small sample table. Each input empties the scratch
 * folder, makes the table there, and sends its first 16 lines one by one to a new interpreter. The
 * scratch folder object also stands in for the file system, so opening, renaming and removing
 * files pass its check first.
 */
#include "platform/script/interpreter.h"

#include "platform/base/code_page.h"
#include "platform/base/files.h"
#include "platform/base/seam.h"

#include <QDir>
#include <QTemporaryDir>

namespace tw {
namespace {

/// Statements name files, and random ones must reach nothing outside the scratch folder.
class ScratchFolder : public FileSystem {
public:
    void enter_empty()
    {
        // Removal goes through this class's own override, so it is confined to the scratch folder
        // too.
        for (const FolderEntry& entry : list_folder(folder_.path()))
            remove(entry.path);
        QDir::setCurrent(folder_.path());
    }

private:
    const Path& confined(const Path& path) const
    {
        // The file must lie directly in the scratch folder; one in a folder below it is refused as
        // well.
        if (!path.folder().is_same_as(folder_.path()) || !is_bare_name(path.name()))
            throw Error(ErrorNumber::file_failure, "Outside the scratch folder.");
        return path;
    }

    std::unique_ptr<File> open(const Path& file, OpenMode mode) override
    {
        return FileSystem::open(confined(file.resolved()), mode);
    }
    void rename(const Path& from, const Path& to) override
    {
        FileSystem::rename(confined(from.resolved()), confined(to.resolved()));
    }
    bool remove(const Path& path) override { return FileSystem::remove(confined(path.resolved())); }
    void make_folder(const Path&) override {}
    void sync_folder(const Path&) override {}

    /// In memory, where a sync costs nothing.
    QTemporaryDir folder_{"/dev/shm/tarnwick-fuzz-XXXXXX"};
    // Declared after the folder, so the substitution ends before the folder is erased.
    Substitute<FileSystem> in_place_{*this};
};

void make_sample_table()
{
    Table parts = Table::create("parts.dbf",
        {column::text("name", 8), column::number("price", 7, 2).or_null(), column::integer("count"),
            column::date("due"), column::time("sent"), column::flag("held"), column::memo("note")});
    parts.add_tag({"name", "UPPER(name)"});
    for (const char* name : {"nut", "bolt", "washer"})
        parts.append({{"name", name}, {"price", 1.25_dec}, {"due", QDate(2026, 3, 9)}, {"note", name}});
}

/// A line that begins with SCAN runs the line after it for each row.
void run_lines(const QStringList& lines)
{
    int count = 0;
    Interpreter interpreter;
    interpreter.print = [](const QString&) {};
    interpreter.variables.bind("cell(1,1)", count);
    interpreter.operations.add("same", [](Table table, std::optional<int>) { return table; });
    interpreter.run("USE 'parts'");

    // The line after a SCAN also runs once more on its own, because the loop does not skip it.
    // When SCAN is the last line, each row runs an empty one. The try stands inside the loop, so a
    // refused line does not keep later ones from running.
    for (qsizetype at = 0; at < lines.size(); ++at) {
        try {
            if (lines[at].startsWith("SCAN "))
                interpreter.scan(
                    lines[at].mid(5), [&] { return interpreter.run(lines.value(at + 1)), true; });
            else
                interpreter.run(lines[at]);
        } catch (const Error&) {
            // Refusing a statement is the sound answer.
        }
    }
}

} // namespace
} // namespace tw

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each scan can double the table, so a few lines are enough.
    constexpr int max_lines = 16;
    static tw::ScratchFolder scratch;
    const QString start = QDir::currentPath();

    scratch.enter_empty();
    tw::make_sample_table();
    tw::run_lines(tw::from_code_page(QByteArrayView(data, size)).split('\n').mid(0, max_lines));
    // Tables must be closed here, since the next input starts by removing their files.
    tw::close_all_tables();
    QDir::setCurrent(start);
    return 0;
}
