#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

namespace tw {

/// What is kept of a screen between runs, as one setting:
/// "form_resize,1.1,<usable width>,<factor>,<top>,<left>,<grid layouts>,<usable width>".
struct LayoutValue {
    QString version = "1.1";
    /// 0 when nothing is stored.
    double usable_width = 0;
    /// As it is written: seven decimals, or "0" when it is not to be kept.
    QString factor = "0";
    QPoint position;
    QString grids;

    /// Takes any text: what is missing or no number reads as 0.
    static LayoutValue parse(const QString& text);
    /// Without room for a long value, one of over 250 characters loses its grid layouts.
    QString text(bool has_room) const;
};

/// The setting that holds a screen's layout value: "SOL_TOP.rsz".
QString layout_key(const QString& screen_key);

/// The widest that a screen of these proportions can be in that room.
double get_adjusted_screen_width(const QSize& screen, const QSize& room);

/// How a screen opens.
struct OpeningLayout {
    double factor = 1;
    /// What the stored grid layouts are to be multiplied by.
    double grid_factor = 1;
    QPoint position;
};

OpeningLayout get_form_resize_factor(const LayoutValue& stored, const QSize& design, const QSize& room);

/// Whether a screen of that width would be too small to use.
bool is_below_least_width(double width, double usable_width);

} // namespace tw
