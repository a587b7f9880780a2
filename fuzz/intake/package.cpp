// Whatever a package holds, importing it throws nothing, writes nothing outside the program folder, keeps the
// settings, and leaves notices that open. An input that begins with "PK" is the archive itself. Any other is
// its members, each a "@@@", a name, a line end and the content, so that no checksum stands in the way.

#include "intake/notice_actions.h"
#include "platform/base/dialogs.h"
#include "platform/base/files.h"
#include "platform/base/seam.h"
#include "platform/zip/zip_archive.h"
#include "scratch_program.h"
#include "transfer/compression.h"

namespace tw::fuzz {
namespace {

/// Replaces notices, and lets no code in.
struct CarefulUser : Dialogs {
    Answer ask(const Question& question) override { return question.preselected.value_or(Answer::no); }
};

void write_package(const Path& package, const QByteArray& input)
{
    if (input.startsWith("PK"))
        return write_file(package, input);
    std::vector<ZipSource> members;
    for (const QString& member : QString::fromLatin1(input).split("@@@", Qt::SkipEmptyParts)) {
        members.push_back({pub.pub_temp / to_text(members.size()), member.section('\n', 0, 0)});
        write_file(members.back().file, member.section('\n', 1).toLatin1());
    }
    pack_zip(package, members);
}

void clear_program_folder()
{
    static const QStringList kept{"trninfo", "notices", "mxs_twx", "tables"};
    pub.pub_dec_tab.close();
    pub.pub_ref_tab.clear();
    for (const FolderEntry& entry : list_folder(pub.pub_default_location)) {
        if (!kept.contains(entry.path.stem()) || entry.is_folder)
            erase_folder(entry.path);
    }
    file_system().make_folder(pub.pub_temp);
}

void import(const QByteArray& input)
{
    static const ScratchProgram program;
    CarefulUser user;
    const Substitute<Dialogs> in_place(user);
    clear_program_folder();
    connect_compression_probes();
    putkey("table sub_directory", input.size() % 2 ? "database" : "");

    // The second time, its notices replace stored ones.
    for (int round = 0; round < 2; ++round) {
        const Path package = pub.pub_temp / "package.zip";
        if (!tolerate([&] { write_package(package, input); }) || !process_import_file(package))
            break;
    }

    for (Row notice : pub.pub_ref_tab.rows()) {
        for (const Path& table : NoticeFiles(notice).all())
            Table::open(table);
    }
    Table::open(pub.pub_default_location / key_store_name).column("info_type");
    if (list_folder(program.outside()).size() != 1)
        std::abort();
}

} // namespace
} // namespace tw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    tw::fuzz::import(QByteArray(data, static_cast<qsizetype>(size)));
    return 0;
}
