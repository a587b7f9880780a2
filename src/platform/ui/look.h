#pragma once

#include <QColor>
#include <QPalette>

namespace tw::ui {

/// No text is drawn smaller, whatever a screen is scaled to: a screen that would need smaller text is shown
/// with scroll bars instead.
constexpr int least_readable_points = 9;

/// Gives the application its style and its font. The colours stay the desktop's.
void apply_look();

/// Black or white, whichever reads better on a fixed background.
QColor text_colour_on(const QColor& background);
/// `share` of the way from one colour to the other, from 0 to 1.
QColor blend(const QColor& from, const QColor& to, double share);
/// For borders and rules.
QColor line_colour(const QPalette& palette);

} // namespace tw::ui
