/*
 * Reads and writes a screen's stored layout text and works out from it how the screen opens.
 * Widths are compared as usable widths, the widest that the screen's proportions allow in the main
 * window, so that a change of display shows as a ratio. A stored factor is first converted by that
 * ratio, then checked against the least width and last against the room.
 */
#include "forms/layout_value.h"

#include "platform/base/text.h"

#include <QStringList>

#include <cmath>

namespace tw {
namespace {

/// Stands for a comma inside the grid layouts.
constexpr QChar stx(2);
constexpr int longest_short_value = 250;
/// Widths that differ by less than this share count as the same.
constexpr double tolerance = 0.05;
/// So much of a screen must lie within the main window.
constexpr int least_in_reach = 100;

/// Version 1.0 stored no usable width that can be trusted.
double get_version_change_screen_width(double factor, const QSize& design, const QSize& room, double usable)
{
    // With 1000 usable, a design width of 800 at factor 1.5 takes 1200, more than the 1050
    // allowed, and the result is 1500. The caller then multiplies 1.5 by 1000 / 1500, which brings
    // the screen back to factor 1.
    const bool overflows = design.width() * factor > usable * (1 + tolerance)
        || design.height() * factor > room.height() * (1 + tolerance);
    return overflows ? usable * factor : usable;
}

} // namespace

LayoutValue LayoutValue::parse(const QString& text)
{
    const QStringList fields = trim_right(text).split(',');
    const auto number = [&](int field) { return Decimal::leading(fields.value(field)); };
    // The text has the top before the left, whereas a point takes x first.
    return {fields.value(1), number(2).to_double(), fields.value(3),
        {number(5).clamped_int(), number(4).clamped_int()}, fields.value(6).replace(stx, ',')};
}

QString LayoutValue::text(bool has_room) const
{
    const int width = qRound(usable_width);
    const QString short_value =
        fmt("form_resize,%1,%2,%3,%4,%5", version, width, factor, position.y(), position.x());
    const QString long_value = fmt("%1,%2,%3", short_value, QString(grids).replace(',', stx), width);
    // A value of exactly 250 characters is still written whole.
    return has_room || long_value.size() <= longest_short_value ? long_value : short_value;
}

QString layout_key(const QString& screen_key)
{
    return upper(trim_right(screen_key)) + ".rsz";
}

double get_adjusted_screen_width(const QSize& screen, const QSize& room)
{
    // A screen of 800 by 600 in a room of 1920 by 1080 is limited by the height: 1080 * 800 / 600
    // gives 1440.
    return std::min<double>(room.width(), 1.0 * room.height() * screen.width() / screen.height());
}

bool is_below_least_width(double width, double usable_width)
{
    return width < 0.33 * usable_width;
}

OpeningLayout get_form_resize_factor(const LayoutValue& stored, const QSize& design, const QSize& room)
{
    const double usable = get_adjusted_screen_width(design, room);
    const double stored_factor = Decimal::leading(stored.factor).to_double();
    const double stored_width = stored.usable_width == 0 ? usable
        : stored.version == "1.0" ? get_version_change_screen_width(stored_factor, design, room, usable)
                                  : stored.usable_width;
    const bool is_same_resolution = std::abs(stored_width - usable) / usable < tolerance;

    OpeningLayout opening{stored_factor};
    if (!is_same_resolution && stored_factor > 0 && stored_width > 0) {
        // A width of 1000 stored and 1500 usable now turn factor 1.2 into 1.8, and the grids get
        // 1.5.
        opening.grid_factor = usable / stored_width;
        opening.factor *= opening.grid_factor;
    }
    // A stored factor of 0, which is also what an empty setting reads as, ends here and opens the
    // screen at its design size.
    if (is_below_least_width(design.width() * opening.factor, usable))
        opening.factor = 1;
    // Whatever is stored, and however small the display is, the screen fits.
    if (design.width() * opening.factor >= usable * (1 + tolerance))
        opening.factor = usable / design.width();

    const QPoint at = stored.position;
    const bool is_in_reach = at.x() >= 0 && at.y() >= 0 && at.x() <= usable - least_in_reach
        && at.y() <= room.height() - least_in_reach;
    // A position from another display, or one out of reach such as the -1, -1 of a position not
    // kept, gives way to 1, 1. With nothing stored the point stays at 0, 0.
    if (is_same_resolution && is_in_reach)
        opening.position = at;
    else if (stored.usable_width != 0)
        opening.position = {1, 1};
    return opening;
}

} // namespace tw
