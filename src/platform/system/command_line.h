#pragma once

#include <QStringList>

// No shell ever sees a command line. Blanks part its words; double quotes keep blanks inside a word, and
// inside them a doubled quote stands for one. No other character means anything, the backslash included.
namespace tw {

QStringList split_command_line(const QString& line);

/// The text in double quotes, so that it stays one word, or one piece of a word, whatever it holds.
/// Throws on a line break, which would begin another command in a batch file or a script.
QString quote_argument(const QString& text);

} // namespace tw
