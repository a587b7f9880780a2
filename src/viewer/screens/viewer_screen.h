#pragma once

#include "viewer/notice_tables.h"

namespace tw {

/// Runs the viewer, `sol_main`, on a notice's open tables until the user closes it. It starts on the current
/// item.
void sol_main(const QString& reference, const NoticeTables& tables);

/// Opens the notice table's current notice, runs the viewer on it and closes it again.
Completion ref_no_to_sol_form(const QString& reference);

} // namespace tw
