#include "core/key_store.h"

#include "core/pub.h"
#include "core/table_access.h"
#include "platform/base/clock.h"
#include "platform/base/code_page.h"
#include "platform/system/secrets.h"
#include "platform/table/transaction.h"

namespace tw {
namespace {

constexpr int name_width = 40;
constexpr int value_width = 250;
/// The memo column, which holds a value too long for `info_value` and is null otherwise.
constexpr const char* long_value = "ssmemo_q01";

const std::pair<const char*, const char*> seed_rows[] = {
    {"Tarnwick version", "3.00"},
    {"incomplete process name", " "},
    {"first installation done?", "no"},
    {"release unzipped?", "no"},
    {"release zip filename", "Tarnwick.twz"},
    {"release control filename", "Release.dbf"},
    {"active notice filename", "notices.dbf"},
    {"table sub_directory", "database"},
    {"new notice filename", "new_ref.dbf"},
};

QString stored_name(const QString& name)
{
    return trim_right(name.left(name_width));
}

/// Compares bytes in place: settings are read all the time, and the table has no index.
std::optional<Row> find_setting(const QString& name)
{
    const Table& store = pub.pub_inf_tab;
    const ColumnKey names = store.column("info_type");
    const QByteArray wanted = to_code_page(stored_name(name));
    return store.find([&](const Fields& row) {
        const QByteArrayView held = row.bytes(names);
        return held.startsWith(wanted)
            && std::all_of(held.begin() + wanted.size(), held.end(), [](char c) { return c == ' '; });
    });
}

/// Null when the store has no memo column for long values.
const Column* long_value_column(const Table& store)
{
    const Column* column = find_column(store.layout(), long_value);
    return column && column->type == ColumnType::memo ? column : nullptr;
}

Values value_parts(const Table& store, const QString& value)
{
    const Column* column = long_value_column(store);
    if (!column)
        return {{"info_value", value}};
    if (value.size() > value_width)
        return {{"info_value", ""}, {long_value, value}};
    // Until start-up can mend it, a memo column that another writer made without nulls holds an empty text.
    return {{"info_value", value}, {long_value, column->nullable ? Value() : Value("")}};
}

void insert_setting(Table& store, const QString& name, const QString& value)
{
    store.append(
        value_parts(store, value)
            .set({{"info_type", name}, {"date_added", today()}, {"date_upded", now()}, {"upd_count", 1}}));
}

const Layout& key_store_layout()
{
    static const Layout layout{column::date("date_added"), column::time("date_upded"),
        column::integer("upd_count"), column::text("info_type", name_width),
        column::text("info_value", value_width), column::memo(long_value).or_null()};
    return layout;
}

/// Whether the store's column holds every value that the layout's column does: another writer may have
/// given a column of that name another type, or made it narrower.
bool holds_as_laid_out(const Column& held, const Column& laid_out)
{
    switch (laid_out.type) {
    case ColumnType::text: return held.type == ColumnType::text && held.width >= laid_out.width;
    case ColumnType::date:
    case ColumnType::time:
        // A column of days that was there stays one.
        return held.type == ColumnType::date || held.type == ColumnType::time;
    case ColumnType::integer:
        return held.type == ColumnType::integer
            || (held.type == ColumnType::number && held.decimals == 0 && held.width >= 10);
    case ColumnType::memo: return held.type == ColumnType::memo && held.nullable;
    default: return held.type == laid_out.type;
    }
}

/// The columns of the layout that the store has none of, or has in a form that cannot hold their values; the
/// memo column also when it takes no nulls.
Layout missing_columns(const Table& store)
{
    Layout missing;
    for (const Column& column : key_store_layout()) {
        const Column* held = find_column(store.layout(), column.name);
        if (!held || !holds_as_laid_out(*held, column))
            missing.push_back(column);
    }
    return missing;
}

/// An older or foreign key store may lack columns of the layout, have the memo column without nulls, or be
/// of a form that has no nulls at all; it then takes the current form with every column. A new memo column is
/// null in every row, a new count 0 and new dates empty, since nobody knows them. The files are replaced
/// whole, so a failure leaves the old ones.
Attempt complete_layout(const Path& file)
{
    return tolerate([&] {
        Table store = open_table(file, Access::exclusive);
        Layout changes = missing_columns(store);
        // A memo column that is there already takes nulls in its place.
        if (!find_column(changes, long_value))
            changes.push_back(key_store_layout().back());
        store.change_columns(changes, TableFormat::current);
        // A column that had no nulls holds empty texts, which read alike.
        Transaction transaction;
        for (Row row : store.records()) {
            if (const Value value = row.value(long_value); !value.is_null() && value.text().isEmpty())
                row.set(long_value, Value());
        }
        transaction.commit();
    });
}

/// As it lies in the table; a password still protected.
QString stored_value(const QString& name)
{
    const auto row = find_setting(name);
    if (!row)
        return {};
    // A long value has more than 250 characters, so an empty memo, which a writer without nulls leaves, holds
    // none.
    const Value whole = row->optional(long_value);
    return whole.is_null() || whole.text().isEmpty() ? row->text("info_value") : whole.text();
}

/// Whose password it is, and how it is entered again.
struct PasswordUse {
    const char* name;
    const char* account;
    const char* again;
};

constexpr auto in_company_setup = "Enter it again in the Tarnwick:Company SetUp form.";

const PasswordUse password_uses[] = {
    {"lgpass_x01", "Tarnwick", in_company_setup},
    {"dscrpw_x01", "DSCR TDMD", in_company_setup},
    {"pdmi_password", "BSM PDMI", in_company_setup},
    {"email_server_password", "mail server",
        "Give email_server_password again to tarnwick-setup --settings."},
    {"tarnwick_ftp_password", "FTP upload", "Give tarnwick_ftp_password again to tarnwick-setup --settings."},
    {"tarnwick_sftp_password", "SFTP upload",
        "Give tarnwick_sftp_password again to tarnwick-setup --settings."},
};

} // namespace

QString getkey(const QString& name)
{
    if (stored_name(name) == u"Tarnwick3 getkey version")
        return "1.1";
    const QString value = stored_value(name);
    return is_password_key(name) ? reveal_secret(value) : value;
}

bool putkey(const QString& name, const QString& value)
{
    Table& store = pub.pub_inf_tab;
    // A password's box is padded like any other, and a plain value would lose those blanks too.
    const QString stored = is_password_key(name) ? protect_secret(trim_right(value)) : value;
    if (auto row = find_setting(name))
        row->update(value_parts(store, stored)
                        .set({{"date_upded", now()}, {"upd_count", row->integer("upd_count") + 1}}));
    else
        insert_setting(store, name, stored);
    return true;
}

qint64 newkey(const QString& name)
{
    const qint64 next = Decimal::leading(getkey(name)).to_int64() + 1;
    putkey(name, QString::number(next));
    return next;
}

QString getkey_or(const QString& name, const QString& otherwise)
{
    const QString value = trim(getkey(name));
    return value.isEmpty() ? otherwise : value;
}

int getkey_number(const QString& name)
{
    return Decimal::leading(getkey(name)).clamped_int();
}

bool getkey_flag(const QString& name, bool otherwise)
{
    const QString value = lower(trim(getkey(name)));
    if (value == "yes" || value == "t")
        return true;
    return value == "no" || value == "f" ? false : otherwise;
}

void putkey_flag(const QString& name, bool flag)
{
    putkey(name, flag ? "yes" : "no");
}

QDateTime getkey_uptime(const QString& name)
{
    const auto row = find_setting(name);
    return row ? row->time("date_upded") : QDate(1945, 1, 1).startOfDay();
}

bool is_password_key(const QString& name)
{
    return password_keys().contains(stored_name(name));
}

const QStringList& password_keys()
{
    static const QStringList names = [] {
        QStringList all;
        for (const PasswordUse& use : password_uses)
            all << use.name;
        return all;
    }();
    return names;
}

QString unreadable_password(const QString& name)
{
    const auto use =
        std::ranges::find_if(password_uses, [&](const PasswordUse& each) { return name == each.name; });
    if (use == std::end(password_uses) || !is_unreadable_secret(stored_value(name)))
        return {};
    return fmt("The stored %1 password cannot be read here. %2", use->account, use->again);
}

QString get_ss_value_ss_tid(const QString& name, bool keep_blanks)
{
    note_started("get_ss_value_ss_tid");
    const QString value = getkey(name);
    return keep_blanks ? value : trim_right(value);
}

Completion put_ss_value(const QString& name, const QString& value)
{
    return putkey(name, value) ? succeed("put_ss_value started") : fail("'putkey()' failed.");
}

int idnnam_to_new_identity(const QString& id_name)
{
    note_started("idnnam_to_new_identity");
    return Decimal(newkey(id_name)).to_int();
}

void trninfo(const Path& folder)
{
    Table store = Table::create(folder / key_store_name,
        {column::date("date_added"), column::time("date_upded"), column::integer("upd_count"),
            column::text("info_type", name_width), column::text("info_value", value_width)});
    Transaction transaction;
    for (const auto& [name, value] : seed_rows)
        insert_setting(store, name, value);
    transaction.commit();
}

Completion open_key_store(const Path& file)
{
    pub.pub_inf_tab = open_table(file);
    if (missing_columns(pub.pub_inf_tab).empty())
        return succeed({});
    pub.pub_inf_tab.close();
    const Attempt completed = complete_layout(file);
    pub.pub_inf_tab = open_table(file);

    // Without the memo column, long values are cut short until a later start can add it; every other column
    // is written with each setting.
    QStringList lacking;
    for (const Column& column : missing_columns(pub.pub_inf_tab)) {
        if (column.name != long_value)
            lacking << column.name;
    }
    if (lacking.isEmpty())
        return succeed({});
    if (completed.error && is_disk_full(*completed.error))
        throw *completed.error;
    return fail("Tarnwick information %1 lacks the column%2 %3, which could not be added: %4", file,
        lacking.size() > 1 ? "s" : "", lacking.join(", "), completed.message());
}

} // namespace tw
