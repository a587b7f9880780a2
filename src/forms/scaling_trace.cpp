/*
 * Looks the trace table up again at each call, so a script can start or end the trace at any
 * moment by changing one variable.
 */
#include "forms/scaling_trace.h"

#include "core/interpreter.h"
#include "platform/ui/members.h"

namespace tw {

void trace_scaling(const QWidget& member, double factor)
{
    const Value alias = interpreter().variables.value("pub_ceg_tab").value_or(Value());
    // A variable that is unset or holds no text gives an empty table, and the call then ends
    // without a row.
    Table trace = alias.kind() == Value::Kind::text ? find_table(alias.text()) : Table();
    if (!trace)
        return;
    const ui::Kind kind = ui::kind_of(member);
    const bool is_entered = kind == ui::Kind::container || kind == ui::Kind::page_frame;
    const Values row{{"objnam_ceg", ui::full_name(member)}, {"action_ceg", is_entered ? "enter" : "scale"},
        {"factor_ceg", Decimal::from_double(factor, 7).value_or(0)},
        {"fontsw_ceg", kind == ui::Kind::control}, {"colmsw_ceg", kind == ui::Kind::grid}};
    trace.append(row.by_name(trace.layout()));
}

} // namespace tw
