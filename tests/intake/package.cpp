/*
 * Builds the packages that the import tests feed to the program, and reads back what was stored.
 * The methods of Package collect member files in a temporary folder and return the object for
 * chaining; write() then adds the control table and zips the folder. That table stays in the
 * folder, so a second write() does not list members or sizes added in between.
 */
#include "package.h"

#include "core/pub.h"
#include "intake/notice_store.h"
#include "intake/package_files.h"
#include "platform/base/files.h"
#include "platform/zip/zip_archive.h"

namespace tw::test {

Package& Package::with(const QString& name, QByteArrayView content)
{
    file_system().make_folder((members_ / name).folder());
    write_file(members_ / name, content);
    return *this;
}

Package& Package::with_notice(const NoticeRows& notice, const Values& changes)
{
    const Layout layout{column::text("ref_no", 20), column::date("ref_date"),
        column::number("item_count", 15), column::text("sol_file", 20), column::text("phs_file", 20),
        column::text("mcr_file", 20), column::text("dst_file", 20), column::text("a16nam_a11", 20),
        column::text("a17nam_a11", 20)};
    const Path file = members_ / "new_ref.dbf";
    // Only the row takes the changes; the table files keep the names they got from the notice. A
    // changed dst_file therefore points at another table than the one written here.
    const Values row = write_notice_tables(notice, members_.path()).set(changes);
    (file.exists() ? Table::open(file) : Table::create(file, layout)).append(row);
    return *this;
}

Package& Package::without(const QString& name)
{
    EXPECT_TRUE(erase_file(members_ / name));
    return *this;
}

Package& Package::listing(const QString& name, int size)
{
    sizes_[name] = size;
    return *this;
}

Path Package::write(const Path& file)
{
    // A release.dbf that a test put in itself, such as a damaged one, is packed as it stands.
    if (!(members_ / "release.dbf").exists()) {
        QMap<QString, int> sizes;
        for (const ZipSource& member : zip_sources(members_.path()))
            sizes[member.name] = read_file(member.file).size();
        // Sizes from listing() replace the real ones: b.txt with 7 bytes, listed as 8, is entered
        // as 8.
        sizes.insert(sizes_);
        // Created after the sizes are gathered, so the table does not list itself unless a test
        // asks for that.
        Table control = release(members_.path());
        for (const auto& [name, size] : sizes.asKeyValueRange())
            control.append({{"file_name", name}, {"file_size", size}});
    }
    pack_zip(file, zip_sources(members_.path()));
    return file;
}

NoticeRows notice_of(const QString& reference, const QString& description, QDate date)
{
    return {
        .reference = reference, .date = date, .items = {{{"desc", description}, {"sol_text", description}}}};
}

QStringList stored_references()
{
    QStringList references;
    for (Row notice : pub.pub_ref_tab.rows())
        references << notice.text("ref_no");
    return references;
}

QString first_item_of(const QString& reference)
{
    const Row notice = find_notice(reference).value();
    for (const Path& file : NoticeFiles(notice).all())
        EXPECT_FALSE(Table::open(file).tag_names().isEmpty()) << qPrintable(file.text());
    const Table items = *open_notice_items(notice);
    EXPECT_EQ(items.text("sol_text"), items.text("desc"));
    return items.text("desc");
}

} // namespace tw::test
