#include "setup/program_folder_setup.h"

#include "contracts/contract_database.h"
#include "core/decode_table.h"
#include "core/key_store.h"
#include "core/pub.h"
#include "core/run.h"
#include "core/start_parameters.h"
#include "core/temporary_names.h"
#include "intake/notice_store.h"
#include "platform/base/files.h"
#include "platform/table/transaction.h"
#include "platform/zip/zip_archive.h"
#include "setup/decode_rows.h"
#include "setup/delivered_files.h"
#include "setup/tool_links.h"
#include "wizards/older_sizes.h"

namespace tw {
namespace {

constexpr QByteArrayView start_parameters =
    R"(* Start parameters of Tarnwick, run at every start: one statement to a line.
*
* A line that begins with an asterisk, 00, 01, 02 or 04 is skipped.
* Of a line that begins with 03 the rest is run; any other line is run whole.
* Keep every line, comments too, within 250 characters.
*
* To start on the service screen, remove the asterisk from the next line.
*pub_main_form = "service_sol"
)";

Path in_folder(const QString& name)
{
    return pub.pub_default_location / name;
}

Completion store_settings(const Settings& settings)
{
    if (!in_folder(key_store_name).exists())
        trninfo(pub.pub_default_location);
    if (Completion opened = open_key_store(in_folder(key_store_name)); !opened)
        return opened;
    Transaction transaction;
    for (const auto& [name, value] : settings)
        putkey(name, value);
    transaction.commit();
    return succeed({});
}

void make_folders()
{
    for (const Path& folder : {pub.pub_temp, pub.pub_twx_bku_folder, get_table_folder()})
        file_system().make_folder(folder);
}

void make_start_parameters()
{
    if (const Path file = in_folder(start_parameter_name); !file.exists())
        replace_file(file, start_parameters);
}

void make_notice_table()
{
    const Path file = in_folder(getkey_or("active notice filename", "notices.dbf"));
    if (file.exists())
        return;
    // The retrofit would only drop this column again.
    if (Table table = notices(file); table.has_column("a16nam_cba"))
        table.drop_column("a16nam_cba");
}

void make_decode_table()
{
    if (const Path file = in_folder(decode_table_name); !file.exists())
        build_decode_table(file);
}

void make_size_table()
{
    if (const Path file = in_folder(size_table_name); !file.exists())
        build_size_table(file);
}

/// What the decompression self-test unpacks.
void make_test_archive()
{
    const WorkFile content(pub.pub_temp / "test.txt");
    write_file(content.path(), "test.txt");
    pack_zip(in_folder("test.zip"), {{content.path()}});
}

void deliver_files()
{
    copy_delivered_files(delivered_files_folder(), pub.pub_default_location);
}

void link_tools()
{
    link_outside_programs(pub.pub_default_location);
}

/// In this order, with the key store open.
constexpr void (*steps[])() = {
    make_folders,
    make_start_parameters,
    make_notice_table,
    make_decode_table,
    make_size_table,
    deliver_contract_database,
    make_test_archive,
    deliver_files,
    link_tools,
};

} // namespace

Completion set_up_program_folder(const Path& folder, const Settings& settings)
{
    const Completion outcome = or_failure([&] {
        file_system().make_folder(folder);
        enter_program_folder(folder);
        if (!take_program_folder())
            return fail("%1 is in use. End Tarnwick there first.", pub.pub_default_location);
        if (Completion stored = store_settings(settings); !stored)
            return stored;
        for (const auto step : steps)
            step();
        close_stored_data();
        return succeed("%1 is ready.", pub.pub_default_location);
    });
    tolerate(release_program_folder);
    return outcome;
}

} // namespace tw
