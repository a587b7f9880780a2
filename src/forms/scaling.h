#pragma once

#include "platform/ui/screen.h"

#include <optional>

// Every size is worked out from the design and the screen's whole factor, never from the size before, so
// that no number of resizes adds up rounding errors.
namespace tw {

/// Gives a screen's controls that multiple of their design, but for those on pages that are not shown.
void scale_screen(ui::Screen& screen, double factor);
/// Brings a page's controls up to the screen's factor. Does nothing when they are at it already.
void scale_page(ui::Page& page, double factor);
/// Gives one control that multiple of its design geometry and font.
void scale_control(QWidget& control, double factor);
/// For a control that was not there when the screen opened, and has its design size.
void scale_new_control(QWidget& control, double factor);
/// The least factor at which no text of the screen is drawn below the readable size. A screen whose own
/// factor is smaller is drawn at this one, and shows the rest of itself through scroll bars.
double least_readable_factor(const ui::Screen& screen);

/// The factor that the page's controls were last scaled by.
double page_factor(const ui::Page& page);

/// The factor by which the user's resize from `recorded` scales a screen: the smaller of the two changes,
/// but 1 when only the width has changed.
double resize_factor(const QSize& recorded, const QSize& now);

/// Ctrl+Plus and Ctrl+Minus go by exact steps, so that a step back gives every font its size again. A step
/// that the main window cuts short is remembered, and the step back from it returns to where it began.
class ZoomSteps {
public:
    /// The factor that a step leads to from `factor`, never beyond `most` on the way in; `factor` itself
    /// where no step can be made.
    double next(double factor, double step, double most);

private:
    struct CutShort {
        double from = 1;
        double at = 1;
    };
    std::optional<CutShort> cut_short_;
};

} // namespace tw
