#pragma once

#include <QWidget>

#include <vector>

// Qt's layouts place a screen's members once, at the design size. The geometry is then frozen, and the
// layout manager scales it from what is noted here.
namespace tw::ui {

enum class Kind {
    none, ///< No member: a part of a control, or a window.
    control,
    grid,
    container,
    page_frame,
    page,
};

void set_kind(QWidget& widget, Kind kind);
Kind kind_of(const QWidget& widget);

/// The members that lie directly in a container, in reading order.
std::vector<QWidget*> members_of(const QWidget& container);

/// Lays the container out at its present size, notes the design and removes the layouts.
void freeze(QWidget& container);
/// Takes the member's present geometry and font for its design.
void note_design(QWidget& member);
QRect design_geometry(const QWidget& member);
double design_font_size(const QWidget& member);

/// Gives a control that is made after the rest of its page the place in the reading order, and so the Tab
/// stop, of the placeholder that it fills.
void take_tab_stop(QWidget& late, const QWidget& place);

/// The object names from the screen down to the member, in upper case: "FORM1.PAGEFRAME1.PAGE2".
QString full_name(const QWidget& member);

} // namespace tw::ui
