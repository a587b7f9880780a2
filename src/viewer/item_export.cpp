/*
 * Takes items out of the viewer in two ways: as a file on the desktop, or as a small table of
 * selection flags that is uploaded. An export first copies the chosen rows to a work table, then
 * writes them through Excel or through export_table. An upload builds its table in a folder of its
 * own, sends it and removes the folder. Both report their outcome as a Completion.
 */
#include "viewer/item_export.h"

#include "core/file_names.h"
#include "core/installed_software.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "documents/spreadsheet_export.h"
#include "platform/base/files.h"
#include "platform/table/transaction.h"
#include "transfer/upload.h"

namespace tw {
namespace {

Completion nothing_chosen()
{
    return fail("No solicitation was selected to export.");
}

// Memo columns are in the layout given to the copy, but no value is set for them.
Table copy_without_texts(const Table& items, ItemChoice choice)
{
    Table copy = work_table(items.layout());
    for_each_item(items, choice, [&](const Row& item) {
        Values values;
        for (const Column& column : items.layout()) {
            if (column.type != ColumnType::memo)
                values.set(column.name, item.value(column.name));
        }
        copy.append(values);
    });
    return copy;
}

void write_feedback(const Table& items, const Path& file)
{
    // The reference, item number and flag are read directly, while nsn and vpn go through text_of,
    // which allows for an item table without those columns.
    Table feedback = Table::create(file,
        {column::text("ref_no_a12", 15), column::integer("itm_no_a12"), column::flag("select_a12"),
            column::text("nsn_a12", 16), column::text("vpn_a12", 32)});
    Transaction all_rows;
    for (const Row& item : items.rows()) {
        feedback.append({{"ref_no_a12", item.text("ref_no")}, {"itm_no_a12", item.integer("item_no")},
            {"select_a12", item.flag("select")}, {"nsn_a12", text_of(item, "nsn")},
            {"vpn_a12", text_of(item, "vpn")}});
    }
    // Commit and close come before the upload, which reads the file by its name.
    all_rows.commit();
    feedback.close();
}

} // namespace

Completion export_items(const Table& items, ItemChoice choice, ExportFormat format, const QString& file_name)
{
    const QString name = adj_filename(trim(file_name));
    const Path target = pub.pub_desktop / name;
    // With the reason, but for a name that is not a bare one. A full disk's file is only a draft of the
    // export.
    const auto no_room = [&] {
        return Completion(
            1, fmt("Unable to export %1. %2", name, full_disk_text("the file was not written")), true);
    };
    const auto unable = [&](const Attempt& attempt = {}) {
        // A call without an argument ends here, before attempt.error is read.
        if (attempt)
            return fail("Unable to export %1.", name);
        return is_disk_full(*attempt.error)
            ? no_room()
            : with_cause(fail("Unable to export %1.", name), cause_of_unwritten(target, *attempt.error));
    };
    // Only a bare name is accepted, so that the target stays directly in the desktop folder.
    if (!is_bare_name(name))
        return unable();
    // The rows are gathered before anything is written, so an empty choice or an unreadable item
    // leaves a file on the desktop as it was.
    Table rows;
    if (const Attempt copied = tolerate([&] { rows = copy_without_texts(items, choice); }); !copied)
        return unable(copied);
    if (rows.is_empty())
        return nothing_chosen();

    // The text names the file written, which need not bear the name typed.
    if ((format == ExportFormat::xl5 || format == ExportFormat::xls) && is_sw_installed("Excel")) {
        // The workbook path is passed without an extension: "list.xls" becomes "list", and
        // workbook_names supplies the names for the message.
        const Path workbook = pub.pub_desktop / target.stem();
        const Completion written = or_failure([&] { return copy_view_to_excel(rows, workbook); });
        if (!written)
            return written.is_disk_full() ? no_room() : Completion(1, written.text());
        return succeed("Solicitations on your desktop as %1", workbook_names(rows, workbook));
    }
    // An extension the user typed is kept, whatever the format. Only a name without one, such as
    // "list", gets the format's own.
    const Path file = target.extension().isEmpty() ? target.with_extension(extension_of(format)) : target;
    if (const Attempt written = tolerate([&] { export_table(rows, file, format); }); !written)
        return unable(written);
    return succeed("Solicitations on your desktop as %1", file.name());
}

QString feedback_file_name(const Table& items)
{
    return adj_filename(items.file().stem()) + ".twz";
}

Completion upload_selections(const Table& items)
{
    if (items.is_empty())
        return nothing_chosen();
    // In a folder of its own: beside the item table, whose name it shares, it would claim that table's index.
    const Path folder = client_path("/");
    const QString name = feedback_file_name(items);
    const Completion sent = or_failure([&] {
        file_system().make_folder(folder);
        write_feedback(items, folder / name);
        return ftp_to_tarnwick_url(folder, name);
    });
    // The folder goes whether or not the upload worked. A failure to erase it is ignored, since
    // the outcome is already held in sent.
    tolerate([&] { erase_folder(folder); });
    return sent ? succeed("%1 has been FTPed to Tarnwick Corp Server.", name)
                : with_cause(fail("Unable to FTP %1 to Tarnwick Corp Server.", name), sent.cause());
}

} // namespace tw
