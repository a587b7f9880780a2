/*
 * Sizes controls, fonts and page frames from their noted design geometry, so that repeated scaling
 * adds up no rounding errors. Each panel remembers its last factor in a property; only active
 * pages are reached from the screen, and others wait for scale_page. The screen must have its new
 * content size before scale_screen runs, because members are checked against their container's
 * width.
 */
#include "forms/scaling.h"

#include "forms/scaling_trace.h"
#include "platform/ui/grid.h"
#include "platform/ui/look.h"

namespace tw {
namespace {

using ui::Kind;

/// A page frame grows and shrinks by only this share of the change.
constexpr double frame_height_share = 0.88;

// Only the width is rounded up: at factor 1.25, x 10 becomes 13 and width 75 becomes 94.
QRect scaled(const QRect& design, double factor)
{
    const auto at = [factor](int position) { return qRound(position * factor); };
    return {at(design.x()), at(design.y()), qCeil(design.width() * factor), at(design.height())};
}

void scale_font(QWidget& control, double factor)
{
    QFont font = control.font();
    const double design = ui::design_font_size(control);
    // Whole points. The small addition keeps 9 * (1 / 3.0) * 3 at 9.
    const int scaled = static_cast<int>(design * factor + 1e-6);
    // Text designed smaller than the readable size is held at its design size in whole points, not
    // raised to the readable one.
    font.setPointSize(std::max({1, scaled, std::min(static_cast<int>(design), ui::least_readable_points)}));
    control.setFont(font);
}

int lowest_edge(const QWidget& container)
{
    int edge = 0;
    for (const QWidget* member : ui::members_of(container))
        edge = std::max(edge, ui::design_geometry(*member).bottom() + 1);
    // An empty container gives 0.
    return edge;
}

/// The rule's height, or more where the rule would cut off a control.
int frame_height(const QWidget& frame, double factor)
{
    // A design height of 400 at factor 1.5 gives 576, not 600. If a page starts at 25 and its
    // lowest control ends at 360, the frame needs 385 * 1.5 + 1 and becomes 579.
    double height = ui::design_geometry(frame).height() * (1 + (factor - 1) * frame_height_share);
    for (const QWidget* page : ui::members_of(frame)) {
        if (ui::kind_of(*page) == Kind::page)
            height = std::max(height, (ui::design_geometry(*page).top() + lowest_edge(*page)) * factor + 1);
    }
    return qRound(height);
}

void scale_members(const QWidget& container, double factor)
{
    for (QWidget* member : ui::members_of(container)) {
        QRect geometry = scaled(ui::design_geometry(*member), factor);
        const Kind kind = ui::kind_of(*member);
        // A larger overhang is left alone, since rounding does not explain it.
        if (kind == Kind::page_frame)
            geometry.setHeight(frame_height(*member, factor));
        // Rounding up must not push a border out of sight.
        if (const int excess = geometry.right() + 1 - container.width(); excess == 1 || excess == 2)
            geometry.setWidth(geometry.width() - excess);
        // The geometry is set before the descent, because the members inside are measured against
        // this new width.
        member->setGeometry(geometry);
        trace_scaling(*member, factor);

        if (kind == Kind::control)
            scale_font(*member, factor);
        else if (kind == Kind::container || kind == Kind::page_frame)
            scale_members(*member, factor);
    }
}

void scale_panel(ui::Panel& panel, double factor)
{
    // A panel never scaled has no property and reads as 0, so it is scaled even at factor 1. The
    // frames are visited in either case, as their active page may still have an older factor.
    if (!qFuzzyCompare(panel.widget().property("factor").toDouble(), factor)) {
        panel.widget().setProperty("factor", factor);
        scale_members(panel.widget(), factor);
    }
    for (const ui::PageFrame& frame : ui::frames_of(panel)) {
        if (frame.active_page() != 0)
            scale_panel(frame.page(frame.active_page()), factor);
    }
}

/// Of every control, those on pages not yet shown included.
double smallest_design_font(const QWidget& screen)
{
    // Starting at the readable size keeps the result from exceeding it, so least_readable_factor
    // is never below 1; a smallest font of half that size gives 2.
    double smallest = ui::least_readable_points;
    for (const QWidget* member : screen.findChildren<QWidget*>()) {
        const double size = ui::design_font_size(*member);
        if (ui::kind_of(*member) == Kind::control && size > 0)
            smallest = std::min(smallest, size);
    }
    return smallest;
}

} // namespace

double least_readable_factor(const ui::Screen& screen)
{
    return ui::least_readable_points / smallest_design_font(screen.widget());
}

void scale_screen(ui::Screen& screen, double factor)
{
    scale_panel(screen, factor);
    for (ui::Grid& grid : ui::grids_of(screen))
        grid.scale_rows(factor);
}

void scale_page(ui::Page& page, double factor)
{
    scale_panel(page, factor);
}

void scale_control(QWidget& control, double factor)
{
    control.setGeometry(scaled(ui::design_geometry(control), factor));
    scale_font(control, factor);
}

void scale_new_control(QWidget& control, double factor)
{
    ui::set_kind(control, Kind::control);
    // The design must be noted before scaling, which reads it. Calling this again on a scaled
    // control would take the scaled size for its design.
    ui::note_design(control);
    scale_control(control, factor);
}

double page_factor(const ui::Page& page)
{
    const QVariant factor = page.widget().property("factor");
    return factor.isValid() ? factor.toDouble() : 1;
}

double resize_factor(const QSize& recorded, const QSize& now)
{
    // Widening alone does not scale. From 800 by 600 to 1000 by 660, the smaller ratio, 1.1,
    // counts.
    if (now.height() == recorded.height())
        return 1;
    return std::min(1.0 * now.width() / recorded.width(), 1.0 * now.height() / recorded.height());
}

double ZoomSteps::next(double factor, double step, double most)
{
    if (step < 1) {
        // The exact comparison holds as long as the caller keeps the returned factor unchanged;
        // after any other scaling the step back is an ordinary one.
        const bool is_cut_short = cut_short_ && cut_short_->at == factor;
        const double wanted = is_cut_short ? cut_short_->from : factor * step;
        cut_short_.reset();
        return wanted;
    }
    const double wanted = factor * step;
    if (wanted <= most) {
        cut_short_.reset();
        return wanted;
    }
    // The note of a cut step survives here, so pressing on at the limit does not lose the way
    // back.
    if (most <= factor)
        return factor;
    // From 1.2, a step of 1.25 with a limit of 1.4 stops at 1.4, and the next step down returns to
    // 1.2 instead of 1.12.
    cut_short_ = CutShort{.from = factor, .at = most};
    return most;
}

} // namespace tw
