/*
 * Registers the program's operations under the names that scripts call. Each entry adapts a
 * script's loose arguments to a C++ function: unused places are accepted and ignored, and optional
 * ones get their defaults. Aliases are turned into tables by `table_of`, `required` raises an
 * error when there is none, and `select_table` also makes the table the selected one. Operations
 * that open or make a table pass their result through it, so a script's next command works on that
 * table.
 */
#include "core/operations.h"

#include "core/command_scripts.h"
#include "core/error_trap.h"
#include "core/interpreter.h"
#include "core/key_store.h"
#include "core/logging.h"
#include "core/loose_arguments.h"
#include "core/selecting.h"
#include "core/start_parameters.h"
#include "core/start_up.h"
#include "core/table_access.h"
#include "core/temporary_names.h"
#include "core/utility_operations.h"

namespace tw {
namespace {

// Outer blanks and letter case do not matter. An absent argument, one that is not text, or any
// other word means shared access.
Access access_of(const Any& word)
{
    return same_ignoring_case(trim(text_or(word)), "EXCLUSIVE") ? Access::exclusive : Access::shared;
}

/// Not open unless the argument is the alias of an open table.
Table table_of(const Any& alias)
{
    return find_table(trim(text_or(alias)));
}

// Turns a table that is not open into a script error, so that the callers below can use the result
// without a test of their own.
Table required(const Table& table)
{
    if (!table)
        throw Error(ErrorNumber::no_table, "Alias is not found.");
    return table;
}

Table select_table(const Table& table)
{
    return selecting(required(table));
}

void add_run_operations(Operations& operations)
{
    // These two take an operation code, and three places in which their outcome once came back.
    operations.add("lparms", [](int code, Value, Value, Value, const Path& file) {
        // A code other than 0 fails before the file is touched.
        return code == 0 ? lparms(file) : fail("Function code must be zero.");
    });
    operations.add("notice_a", [](int code, Value, Value, Value, const QString& status) {
        if (code != 0)
            return fail("Function code must be 0. (2102)");
        notice_a(status);
        return succeed("notice_a.");
    });
    // The outcome is dropped on purpose, so a script gets no value from this call; `lparms` above
    // returns it.
    operations.add("tw2_start", [](const Path& file) { static_cast<void>(lparms(file)); });
    operations.add("get_desktop", get_desktop);
    operations.add("get_sys_nodeid", get_sys_nodeid);
    // Scripts pass eight arguments, of which only the third, the time, has an effect. The places
    // must stay, or calls written with them would no longer match.
    operations.add("prompt_to_recover",
        [](Value, Value, const QDateTime& time, Any, Any, Any, Any, Any) { return prompt_to_recover(time); });
}

void add_script_operations(Operations& operations)
{
    // The only form that a script can name is the one that runs it, `pub_form_object`.
    operations.add(
        "process_cmd_filename", [](const Path& script, std::optional<bool> display, const Any& form) {
            // The argument's value is not looked at: giving any form means the calling one, and
            // leaving it out means an empty sink, so no status is shown.
            return process_cmd_filename(
                script, display.value_or(false), form ? calling_form() : StatusSink());
        });
    operations.add("tws_script_function", [](Any, std::optional<bool> display) {
        return tws_script_function(calling_form(), display.value_or(false));
    });
    operations.add("display_comp_form", [](Value, int code, const QString& text) {
        // With no calling form there is nowhere to show the text, and the call does nothing.
        if (const StatusSink form = calling_form())
            form(code, text);
    });
}

void add_log_operations(Operations& operations)
{
    for (const auto& [name, log] : {std::pair("add_log", &add_log),
             {"add_installed_sw_exception_log", &add_installed_sw_exception_log}}) {
        // The pointer is copied into the lambda, which outlives the pair that the loop runs over.
        operations.add(
            name, [log = log](QString operation, int number, QString kind, QString text, Any, Any) {
                log(operation, number, kind, text);
                // The C++ function returns nothing, so scripts get 0 as the value of the call.
                return 0;
            });
    }
    operations.add("add_txt_log", [](int handle, const QString& text, std::optional<bool> with_time) {
        add_txt_log(handle, text, with_time.value_or(false));
        return 0;
    });
    operations.add("add_errlogs_message", [](const QString& text, const Any& operation, const Any& kind) {
        // An argument of another kind counts as left out: a number given as the operation becomes
        // an empty text, and then `add_errlogs_message` skips `add_log`.
        add_errlogs_message(text, text_or(operation), text_or(kind, "error"));
        return 0;
    });
}

void add_key_store_operations(Operations& operations)
{
    operations.add("getkey", [](const QString& name, Any) { return getkey(name); });
    operations.add(
        "putkey", [](const QString& name, const QString& value, Any) { return putkey(name, value); });
    operations.add("newkey", newkey);
    operations.add("getkey_uptime", getkey_uptime);
    // The first two places are the scope and the id, which are dropped; only the name picks the
    // setting.
    operations.add(
        "get_ss_value_ss_tid", [](Value, Value, const QString& name, std::optional<bool> keep_blanks) {
            return get_ss_value_ss_tid(name, keep_blanks.value_or(false));
        });
    operations.add("put_ss_value", [](Value, Value, const QString& name, const QString& value, Any) {
        return put_ss_value(name, value);
    });
    operations.add("idnnam_to_new_identity", idnnam_to_new_identity);
    // Called without a folder, so the new key store is made under the bare file name.
    operations.add("trninfo", [] { trninfo(); });
}

void add_name_operations(Operations& operations)
{
    // Without a counter, or with one that is not text, the default counter is used.
    operations.add("name_function", [](const QString& operation, const Any& counter) {
        return name_function(operation, text_or(counter, default_counter));
    });
    operations.add("get_session_seq_no", get_session_seq_no);
    operations.add("seq_no_to_dta_name", seq_no_to_dta_name);
    operations.add("seq_no_to_local_name", [](qint64 number) {
        note_started("seq_no_to_local_name");
        return seq_no_to_local_name(number);
    });
    operations.add("get_unused_view_name", [](Any) {
        note_started("get_unused_view_name");
        return get_unused_view_name();
    });
    operations.add("unique_filename", [](Any) { return session_name(); });
    operations.add("seq_no_to_string", seq_no_to_string);
    operations.add("unique_integer", unique_integer);
    // Draws from the same source as "unique_integer"; the two names differ only in the argument
    // that is ignored here.
    operations.add("get_int", [](Any) { return unique_integer(); });
    operations.add("tmp_name", tmp_name);
}

void add_opening_operations(Operations& operations)
{
    // Both names run the same code, so a change here affects scripts that use either one.
    for (const char* name : {"open_table", "open_table_02_02_12"}) {
        operations.add(name, [](const Path& file, const Any& access, const Any& alias) {
            return select_table(open_table(file, access_of(access), text_or(alias)));
        });
    }
    operations.add("open_tab",
        [](const Path& file, const Any& access) { return select_table(open_tab(file, access_of(access))); });
    operations.add("format_open_command", [](const Path& file, const Any& access, const Any& alias) {
        return format_open_command(file, access_of(access), text_or(alias));
    });
    // Unlike "closetab" and "purgetab" below, these two pass on a table that may not be open, and
    // leave that case to the function called.
    operations.add("close_view", [](const Any& alias) { return close_view(table_of(alias)); });
    operations.add("purge_table", [](const Any& alias) { return purge_table(table_of(alias)); });
    operations.add("closetab", [](const QString& alias) {
        // A blank alias is quietly ignored, but one that names no open table raises "Alias is not
        // found."
        if (!is_blank(alias))
            required(table_of(alias)).close();
    });
    operations.add("purgetab", [](const QString& alias) {
        if (!is_blank(alias))
            required(table_of(alias)).erase();
    });
    // The code follows completions, not truth values: 0 when the alias is open and 1 when it is
    // not.
    operations.add(
        "is_view", [](const Any& alias) { return Completion(table_of(alias) ? 0 : 1, "is_view started."); });
}

void add_table_operations(Operations& operations)
{
    operations.add("is_field_in_view", [](const Table& table, const QString& field) {
        note_started("is_field_in_view");
        return is_field_in_view(select_table(table), field);
    });
    operations.add("is_tag", [](const Table& table, const QString& tag) {
        note_started("is_tag");
        return is_tag(select_table(table), tag);
    });
    operations.add(
        "add_tag", [](const Table& table, const QString& tag, const Any& key, const Any& direction) {
            // The word must match in full, apart from letter case; anything else, or nothing,
            // means ascending.
            const bool descending = same_ignoring_case(text_or(direction), "DESCENDING");
            add_tag(select_table(table), tag, text_or(key),
                descending ? Direction::descending : Direction::ascending);
        });
    operations.add("go_recno", [](int record, const std::optional<Table>& table) {
        // Without a table the record is sought in the selected one, and if none is open the call
        // raises an error.
        go_recno(select_table(table.value_or(interpreter().selected)), record);
    });
    // It is the new table that becomes selected, not the view it was made from.
    operations.add("view_to_table",
        [](const Table& view, const Any& file) { return select_table(view_to_table(view, text_or(file))); });
    operations.add("view_to_table_structure", [](const Table& view, const Any& file) {
        return select_table(view_to_table_structure(view, text_or(file)));
    });
    operations.add("append_view_to_table", append_view_to_table);
    operations.add(
        "commit_view_record", [](const Table& view, const QString& operation, const Any& reference) {
            // The view is selected before its record is committed, so it is the selected table
            // while the commit runs.
            return commit_view_record(select_table(view), operation, text_or(reference));
        });
}

} // namespace

// Works on the operations it is given, so it has to be called again for the interpreter after a
// reset, which leaves it with none.
void add_core_operations(Operations& operations)
{
    add_run_operations(operations);
    add_script_operations(operations);
    add_log_operations(operations);
    add_key_store_operations(operations);
    add_name_operations(operations);
    add_opening_operations(operations);
    add_table_operations(operations);
    add_utility_operations(operations);
}

} // namespace tw
