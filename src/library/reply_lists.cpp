/*
 * Turns a request address into a work table that a page can show. The public functions each
 * describe their list as a ListShape and pass it to fetch_list, which downloads the reply,
 * converts it if asked, and has prepare check the columns and build the tags. The caller gets
 * either an ordered table or a failure with its message.
 */
#include "library/reply_lists.h"

#include "core/key_store.h"
#include "intake/reply_reader.h"
#include "library/nsn_texts.h"
#include "library/request_table.h"

namespace tw {
namespace {

/// The service defines the columns of its replies, so what the pages read of them is checked on arrival.
struct ListShape {
    std::vector<Tag> tags;
    QString opening_order;
    // The columns that are read as one kind of value.
    QStringList texts, numbers, dates;
};

Tag latest_first(const QString& column)
{
    return {.name = column, .direction = Direction::descending};
}

// No single column holds the NSN, so the key is computed from the row; rows without a whole NIIN
// share a blank key.
Tag by_nsn(const QString& name)
{
    return {
        .name = name, .key_function = [](const Fields& row) { return std::vector<Value>{j01_to_nsn(row)}; }};
}

Tag marked_first()
{
    // The leading "0" or "1" puts marked rows ahead of unmarked ones in ascending order, and the
    // closing date then orders each group.
    return {.name = "selsol_cdj", .key_function = [](const Fields& row) {
                return std::vector<Value>{row.flag("selsol_cdj") ? "0" : "1", row.date("clsdte_j07")};
            }};
}

/// Throws when the list is not of that shape.
void prepare(Table& list, const ListShape& shape)
{
    // Reading a value is the check itself; the result is not needed.
    for (const QString& column : shape.texts)
        list.text(column);
    for (const QString& column : shape.numbers)
        list.number(column);
    for (const QString& column : shape.dates)
        list.date(column);
    for (const Tag& tag : shape.tags) {
        list.add_tag(tag);
        list.first_by(tag.name);
    }
    list.set_order(shape.opening_order);
    list.go_top();
}

Result<Table> fetch_list(
    const QString& request, const ListShape& shape, const std::function<Table(const Table&)>& convert = {})
{
    const Result<Table> reply = tarnwick_url_to_view(request);
    if (!reply)
        return reply.completion();
    Table list;
    // Conversion and checks both run inside tolerate, so an exception from either becomes the
    // failure below instead of reaching the page.
    const Attempt prepared = tolerate([&] {
        list = convert ? convert(*reply) : *reply;
        prepare(list, shape);
    });
    if (!prepared)
        return fail("Unable to list the reply-%1", prepared.message());
    return list;
}

} // namespace

Result<Table> fetch_parts(const QString& request)
{
    const ListShape parts{
        .tags = {{"pn_j03"}, {"e_code_j02"}, {"e_name_j02"}, {"desc_j01"}, by_nsn("nsn_j01"), {"rncc_j03"},
            {"rnvc_j03"}},
        .opening_order = "pn_j03",
        .texts = {"niin_j01"},
        .numbers = {"idnj01_j01"},
    };
    return fetch_list(request, parts);
}

Result<Table> fetch_history(const QString& request)
{
    const ListShape history{
        .tags = {{"e_name_j02"}, {"e_code_j02"}, {"qty_j04"}, {"ui_j04"}, {"up_j04"},
            latest_first("cntdte_j04"), {"cntrct_j04"}, {"agency_j04"}},
        .opening_order = "cntdte_j04",
        .dates = {"cntdte_j04"},
    };
    return fetch_list(request, history);
}

Result<Table> fetch_organizations(const QString& request)
{
    const ListShape organizations{
        .tags = {{"e_code_j02"}, {"e_name_j02"}, {"phone_j02"}, {"fax_j02"}, {"addr1_j02"}, {"addr2_j02"},
            {"addr3_j02"}},
        .opening_order = "e_name_j02",
        .numbers = {"idnj02_j02"},
    };
    return fetch_list(request, organizations);
}

Result<Table> fetch_solicitations(const QString& request, const QString& login)
{
    // The "selsol_cdj" tag depends on the conversion below, which adds that column before prepare
    // runs.
    const ListShape solicitations{
        .tags = {marked_first(), {"sol_no_j07"}, {"pr_no_j08"}, by_nsn("nsn_01"), {"desc_j01"},
            {"reqqty_j08"}, latest_first("soldte_j07"), latest_first("clsdte_j07"), {"o_stat_j07"}},
        .opening_order = "clsdte_j07",
    };
    const QString cage = upper(trim(getkey("cage_x01")));
    // The lambda may capture by reference because fetch_list calls it before returning.
    return fetch_list(
        request, solicitations, [&](const Table& reply) { return j08_view_to_cdj_tab(reply, login, cage); });
}

} // namespace tw
