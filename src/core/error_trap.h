#pragma once

#include "core/completion.h"
#include "core/pub.h"
#include "platform/base/word_table.h"

#include <QDateTime>

namespace tw {

inline const WordTable<RunState> run_states{{RunState::initializing, "initializing"},
    {RunState::running, "running"}, {RunState::terminating, "terminating"},
    {RunState::error_processing, "error processing"}};

enum class Repeat { when_busy, never };

/// Runs a step, such as an event handler, under the error trap: nothing that it throws goes further.
/// Returns whether the step ran to its end.
bool run_trapped(const std::function<void()>& step, Repeat repeat = Repeat::when_busy);

enum class TrapOutcome { resume, repeat, end };

/// The program-wide error trap. Under a raised flag it only records the error, and a passing one is to be
/// repeated while that is allowed. Any other is shown, and ends the program.
TrapOutcome tw2_main_on_error(const Error& error, bool may_repeat = false);

/// The two questions before a backup is restored; code 0 when both are answered Yes.
Completion prompt_to_recover(const QDateTime& backup_time);

/// Tells the user that another copy of the program holds the folder.
void tell_single_user_only();

} // namespace tw
