/*
 * Hands out the program's one interpreter, built on the first call, and ties script names to
 * members of `pub`. A reset assigns a fresh interpreter into the same object, so references taken
 * earlier stay valid, but its operations must be added again. The file also converts run states to
 * and from their script texts, and supplies the test for whether a table may be closed to make way
 * for a new one.
 */
#include "core/interpreter.h"

#include "core/error_trap.h"
#include "core/pub.h"

namespace tw {

template <>
struct ScriptType<RunState> {
    static RunState from_value(const Value& value)
    {
        // A text that `run_states` does not hold raises `bad_argument` instead of falling back to
        // some default state.
        if (const auto state = run_states.find(value.text()))
            return *state;
        throw Error(ErrorNumber::bad_argument, fmt("'%1' is not a run state.", value.text()));
    }
    static Value to_value(RunState state) { return run_states.text(state); }
};

namespace {

void bind_program_variables(Variables& variables)
{
    // The code needs its own reader and writer because it may stand as a text. While
    // `text_for_code` is set it hides the number; storing a number clears it, so a script that
    // stores 5 reads 5 back.
    variables.bind(
        "pub_comp(1,1)",
        [] {
            return pub.pub_comp.text_for_code ? Value(*pub.pub_comp.text_for_code) : Value(pub.pub_comp.code);
        },
        [](const Value& code) {
            pub.pub_comp.code = code.integer();
            pub.pub_comp.text_for_code.reset();
        });
    variables.bind("pub_comp(1,2)", pub.pub_comp.text);
    variables.bind("pub_comp(1,3)", pub.pub_comp.extra);

// The script name is the member's own spelling, so renaming a member of `pub` also renames the
// variable for scripts.
#define BIND(member) variables.bind(#member, pub.member)
    BIND(pub_trap_error_flag);
    BIND(pub_twx_status);
    BIND(pub_app_sys_name);
    BIND(pub_nodeid);
    BIND(pub_development_flag);
    BIND(pub_comspec_ok);
    BIND(pub_default_drive);
    BIND(pub_default_directory);
    BIND(pub_default_location);
    BIND(pub_temp);
    BIND(pub_desktop);
    BIND(pub_twx_bku_folder);
    BIND(pub_twk_db1_dir);
    BIND(pub_twk_db1);
    BIND(pub_cmd_folder);
    BIND(pub_inf_tab);
    BIND(pub_ref_tab);
    BIND(pub_qta_tab);
    BIND(pub_qtb_tab);
    BIND(pub_dec_tab);
    BIND(pub_main_form);
    BIND(pub_bku_option);
    BIND(pub_qta_vis);
    BIND(pub_dla_consent_flag);
    BIND(pub_dla_consent_datetime);
    BIND(pub_screen_width);
    BIND(pub_mxs_handle);
    BIND(pub_errlog_handle);
    BIND(pub_session_seq_no);
    BIND(pub_seq_int);
    BIND(pub_stop_req_msg);
#undef BIND
}

Interpreter fresh_interpreter()
{
    Interpreter fresh;
    bind_program_variables(fresh.variables);
    return fresh;
}

/// A table that an operation handed to scripts, and that nothing else holds: the scripts know it only by its
/// alias, so an operation that they call again may make its table anew under the same name.
bool only_scripts_hold(const Table& table)
{
    const Interpreter& scripts = interpreter();
    if (!scripts.operations.keeps_open(table))
        return false;
    // The scripts account for one handle, and for a second while the table is selected. One more
    // handle is set aside below, so a selected table passes at a count of exactly 3; a further
    // holder makes it 4 and the answer false.
    const long held_by_scripts = 1 + (scripts.selected.is_same_as(table) ? 1 : 0);
    return table.handle_count() - 1 == held_by_scripts;
}

} // namespace

Interpreter& interpreter()
{
    static Interpreter the_interpreter = [] {
        // Set once, since a reset does not touch it. The test calls `interpreter()` itself, so it
        // must not run before this initialiser has returned.
        may_close_to_replace = only_scripts_hold;
        return fresh_interpreter();
    }();
    return the_interpreter;
}

void reset_interpreter()
{
    interpreter() = fresh_interpreter();
}

} // namespace tw
