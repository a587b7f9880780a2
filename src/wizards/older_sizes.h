#pragma once

#include "platform/base/path.h"

#include <QSize>
#include <QStringList>

// The older wizard is not in the layout manager's care: it scales itself once, from its size table.
namespace tw {

inline const QString size_table_name = "size_qot.dbf";

/// The display on which the wizard shrinks, and fills the window.
inline constexpr int smallest_display_width = 640;

/// For a display of that width. It never enlarges the `design` beyond the `room`, which on a wide display
/// would put the buttons out of reach.
double older_resize_factor(int display_width, const QSize& design, const QSize& room);

/// Makes the size table that comes with the program. A row stands for the screen, its page frame or a page,
/// together with the controls that lie on it.
void build_size_table(const Path& file);

/// The full names of the rows marked "resized", in upper case: "FORM1.PAGEFRAME1.PAGE2". There are none when
/// the table is missing or cannot be read.
QStringList names_to_resize(const Path& size_table);

} // namespace tw
