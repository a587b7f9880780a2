/*
 * Reads and saves the page that a browser holds, and lists what is on it. The functions that need
 * the HTML get it through outerhtml_to_string; the two that build tables take a failed read for an
 * empty page, so it shows up as an empty inventory or as no next page. The field inventory joins
 * what the HTML says with the values that the browser reports. Paging lists the anchors in a table
 * and uses the place of a row to click the matching link.
 */
#include "web/page_contents.h"

#include "core/file_utilities.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "core/text_utilities.h"
#include "platform/base/files.h"
#include "web/html_text.h"

#include <QRegularExpression>

namespace tw {
namespace {

/// From each occurrence of the marker to just before the next.
QStringList pieces_of(const QString& page, const QString& marker)
{
    QStringList pieces;
    for (qsizetype at = page.indexOf(marker, 0, Qt::CaseInsensitive); at >= 0;) {
        // A next of -1 makes the last piece run to the end of the page and then ends the loop.
        // "id=a id=b" gives "id=a " and "id=b".
        const qsizetype next = page.indexOf(marker, at + 1, Qt::CaseInsensitive);
        pieces << page.mid(at, next < 0 ? -1 : next - at);
        at = next;
    }
    return pieces;
}

void list_fields(Browser& browser, const QString& page, const QString& marker, Table& inventory)
{
    static const QRegularExpression end_of_name("[ <>]");
    const bool is_input = marker.startsWith('<');
    // Numbering starts again at 1 for each marker, so a number alone doesn't identify a row of the
    // inventory.
    int number = 0;
    for (const QString& piece : pieces_of(page, marker)) {
        // An attribute is read up to the next blank, so the closing bracket is made one; otherwise
        // it would stick to the last attribute.
        const QString text = is_input ? QString(piece).replace('>', ' ').replace('\'', '"') : piece;
        const auto attribute = [&](const char* name) { return parse_embedded_string(name, text, 0, " "); };
        const QString name =
            is_input ? attribute("name=") : piece.mid(marker.size()).section(end_of_name, 0, 0);
        // The engine writes every attribute in quotes, which are no part of the name that it looks up.
        const Element element{Element::By::name, QString(name).remove('"')};
        // fldval_bcg is what the HTML states and getval_bcg what the browser reports, which may
        // differ once a field has been filled in. The action used for the latter keeps passwords
        // out of the table.
        inventory.append({{"fld_no_bcg", ++number}, {"fldtyp_bcg", attribute("type=")}, {"fldnam_bcg", name},
            {"fldval_bcg", attribute("value=")},
            {"getval_bcg", browser.act(ElementAction::read_unless_password, element).value},
            {"fldstr_bcg", piece}});
    }
}

} // namespace

Result<QString> outerhtml_to_string(Browser& browser)
{
    QString text;
    if (const Attempt read = tolerate([&] { text = browser.page_text(); }); !read)
        return Completion(1, read.message());
    return {text, started("outerhtml_to_string")};
}

Result<Path> outerhtml_to_file(Browser& browser, const Path& file)
{
    const Path target = is_blank(file.text()) ? client_path(".htm", "idnotp") : file;
    // The page is read before the old file is erased, so a failed read leaves that file as it was.
    const Result<QString> text = outerhtml_to_string(browser);
    if (!text)
        return text.completion();
    if (is_locked_file(target) || !tolerate([&] { erase_file(target); }))
        return fail("Can't erase '%1'.", target);
    if (const Result<Path> written = data_to_file(*text, target); !written)
        return written.completion();
    return {target, succeed("'%1' has been downloaded.", target)};
}

Completion save_as(Browser& browser, const Path& folder)
{
    // A folder that can't be made is not reported here; the save decides the outcome.
    tolerate([&] { file_system().make_folder(folder); });
    return tolerate([&] { browser.save_as(folder); }) ? succeed("Browser SaveAs completed.")
                                                      : fail("Browser SaveAs failed.");
}

Completion save_and_copy_file(
    Browser& browser, const Path& save_folder, const QString& name, const Path& copy_folder)
{
    const Path folder = save_folder.is_empty() ? pub.pub_desktop / "DIBBS_upload/" : save_folder;
    const Path saved = folder / name;
    return or_failure([&] {
        // An older file of that name must go first, or the check after the dialog would take it
        // for the new one.
        erase_file(saved);
        if (const Completion outcome = save_as(browser, folder); !outcome)
            return outcome;
        // The user may have chosen another name or folder in the dialog, so its success doesn't
        // prove that the file is here.
        if (!saved.is_file())
            return fail("%1 not found in %2.", name, folder);
        // With one folder for both, the file must stay: the steps below end by erasing it.
        if (folder.is_same_as(copy_folder))
            return succeed("%1 saved to %2.", name, copy_folder);
        if (!copy_file_to(saved, copy_folder / name))
            return fail("Can't copy %1 from %2 to %3.", name, folder, copy_folder);
        erase_file(saved);
        return succeed("%1 copied from %2 to %3.", name, folder, copy_folder);
    });
}

Table build_bcg_tab(const Path& file)
{
    using namespace column;
    return work_table_or_file({integer("fld_no_bcg"), text("fldtyp_bcg", 80), text("fldnam_bcg", 80),
                                  text("fldval_bcg", 80), text("getval_bcg", 80), memo("fldstr_bcg")},
        file);
}

Table browser_to_bcg_tab(Browser& browser)
{
    Table inventory = build_bcg_tab();
    const QString page = outerhtml_to_string(browser).value_or({});
    // An input with both a name and an id is listed three times, once for each marker.
    for (const char* marker : {"<input ", "name=", "id="})
        list_fields(browser, page, marker, inventory);
    inventory.go_top();
    note_started("browser_to_bcg_tab");
    return inventory;
}

Completion get_next_javascript_page(Browser& browser, int current_page)
{
    Table anchors = build_c74();
    // A malformed anchor somewhere on the page needn't prevent finding the right link, so the
    // completion is ignored.
    std::ignore = string_to_c74_tab(outerhtml_to_string(browser).value_or({}), anchors);
    const int target = current_page + 1;
    const bool is_found = anchors.locate([&](const Fields& anchor) {
        const QString title = trim_right(anchor.text("title_c74"));
        // The title must be the bare number: after page 3, "4" matches and "4 of 9" doesn't. An
        // empty title passes the digit test but reads as 0.
        return digit_count(title) == title.size() && title.toInt() == target
            && anchor.text("href_c74").contains("javascript", Qt::CaseInsensitive);
    });
    // The separate code lets a caller tell the end of the listing from a click that failed.
    if (!is_found)
        return {no_next_page, "No 'javascript' link found."};
    // The place counts from 0 and serves as the link's number, so rows must stay in page order and
    // match the browser's links one for one. The message counts from 1: place 0 is row 1.
    if (!browser.act(ElementAction::click, {Element::By::link, QString::number(anchors.place())}).is_done)
        return fail("Can't use javascript to link  to page %1.", current_page);
    return succeed("'javascript' link found at row %1, page %2.", anchors.place() + 1, target);
}

} // namespace tw
