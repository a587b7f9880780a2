#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

#include <QStringList>

namespace tw {

/// Shows a code and a text on the status line of the screen that runs a script.
using StatusSink = std::function<void(int code, const QString& text)>;

/// The lines of a file of statements; one that is too long comes as several. Throws when it cannot be read.
QStringList script_lines(const Path& file, int max_length);

/// Runs a command script until its end or its first failing statement. With no failure, the outcome is that
/// of its last statement. `display` shows each line as it is read: on the form, else on standard output.
Completion process_cmd_filename(const Path& script, bool display = false, const StatusSink& form = {});

/// What `pub_form_object` stands for: the form that runs the script. Empty when none does.
StatusSink calling_form();

/// Lets the user pick a script, runs it with the desktop as the current folder and shows the outcome.
Completion tws_script_function(const StatusSink& form, bool display);

} // namespace tw
