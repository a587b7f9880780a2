#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/sheet/workbooks.h"
#include "platform/system/components.h"

#include <QFile>

#include <cerrno>
#include <clocale>
#include <xlsxwriter.h>

namespace tw {
namespace {

constexpr int most_rows = 1'048'576;
constexpr int most_columns = 16'384;
constexpr int longest_text = 32'767;
/// Any height but the library's own is fixed in the file, so that a memo does not make its row grow.
constexpr double row_height = 15.75;

/// The library prints numbers in the C library's locale, whose decimal mark may be a comma.
class PlainNumbers {
public:
    PlainNumbers() = default;
    PlainNumbers(const PlainNumbers&) = delete;
    ~PlainNumbers() { freelocale(uselocale(previous_)); }

private:
    locale_t previous_ = uselocale(newlocale(LC_ALL_MASK, "C", nullptr));
};

void check(lxw_error result)
{
    if (result == LXW_NO_ERROR)
        return;
    // The library tells only which step failed; the system still knows why a write did.
    if (errno == ENOSPC || errno == EDQUOT)
        throw Error(ErrorNumber::disk_full, fmt("The disk is full: %1", lxw_strerror(result)));
    throw Error(ErrorNumber::file_failure, lxw_strerror(result));
}

class Workbook {
public:
    explicit Workbook(const Path& file) : scratch_folder_(QFile::encodeName(file.folder().resolved()))
    {
        // Rows wait on the file's own disk instead of in memory.
        lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = scratch_folder_.data()};
        book_.reset(workbook_new_opt(QFile::encodeName(file.resolved()).constData(), &options));
        page_ = book_ ? workbook_add_worksheet(book_.get(), nullptr) : nullptr;
        if (!page_)
            check(LXW_ERROR_CREATING_TMPFILE);

        heading_ = workbook_add_format(book_.get());
        format_set_bold(heading_);
        date_ = workbook_add_format(book_.get());
        format_set_num_format(date_, "mm/dd/yy;@");
        format_set_align(date_, LXW_ALIGN_LEFT);
    }

    void write(const Worksheet& sheet)
    {
        errno = 0;
        worksheet_freeze_panes(page_, 1, 0);
        worksheet_set_default_row(page_, row_height, LXW_FALSE);
        for (int column = 0; column < sheet.column_count(); ++column)
            check(worksheet_set_column(page_, column, column, sheet.width(column), nullptr));
        sheet.for_each_cell([this](const Worksheet::Cell& cell) { check(write_cell(cell)); });
        // The library does not look whether the waiting rows reached the disk.
        if (std::fflush(page_->optimize_tmpfile) != 0 || std::ferror(page_->optimize_tmpfile))
            check(LXW_ERROR_CREATING_TMPFILE);
        check(workbook_close(book_.release()));
    }

private:
    lxw_error write_cell(const Worksheet::Cell& cell)
    {
        const auto& [row, column, value] = cell;
        if (value.kind() == Value::Kind::text) {
            const QByteArray text = value.text().left(longest_text).replace(QChar(0), ' ').toUtf8();
            return worksheet_write_string(
                page_, row, column, text.constData(), row == 0 ? heading_ : nullptr);
        }
        if (value.kind() == Value::Kind::flag)
            return worksheet_write_boolean(page_, row, column, value.flag(), nullptr);
        return worksheet_write_number(page_, row, column, cell.number(), cell.is_date() ? date_ : nullptr);
    }

    PlainNumbers plain_numbers_;
    QByteArray scratch_folder_;
    std::unique_ptr<lxw_workbook, decltype(&workbook_close)> book_{nullptr, workbook_close};
    lxw_worksheet* page_ = nullptr;
    lxw_format* heading_ = nullptr;
    lxw_format* date_ = nullptr;
};

} // namespace

void register_spreadsheet_component()
{
    register_component(spreadsheet_component, "14.0");
}

void write_xlsx(const Worksheet& sheet, const Path& file)
{
    sheet.require_at_most(most_rows, most_columns);
    Replacement replacement(file);
    Workbook(replacement.path()).write(sheet);
    replacement.commit();
}

} // namespace tw
