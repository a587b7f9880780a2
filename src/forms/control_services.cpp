/*
 * Holds independent helpers for showing a status, finding rows, reading options, resizing controls
 * and locking page frames. They share no variables; what must outlast a call is kept in the screen
 * or, for a resized control, in a property of its widget. That property links a push to the later
 * pop.
 */
#include "forms/control_services.h"

#include "core/completion.h"

#include <QPlainTextEdit>

namespace tw {
namespace {

constexpr int size_tolerance = 10;

/// Within its page, whichever group it lies in.
QRect area_on(const QWidget& page, const QWidget& widget)
{
    return {widget.mapTo(&page, QPoint()), widget.size()};
}

bool is_about(const QRect& a, const QRect& b)
{
    // The largest of the four differences decides: 10 pixels off still matches, 11 does not.
    return std::max({std::abs(a.x() - b.x()), std::abs(a.y() - b.y()), std::abs(a.width() - b.width()),
               std::abs(a.height() - b.height())})
        <= size_tolerance;
}

} // namespace

int display_comp_form(ui::Screen* screen, int code, const QString& text)
{
    if (!screen)
        return 0;
    const int own_code = screen->comp_code_form;
    screen->show_status(code, text);
    screen->comp_code_form = own_code;
    return Completion(own_code, "display_comp_form started.").code();
}

ui::Screen& object_to_top_object(const ui::Control& control)
{
    return control.state().panel->screen();
}

void for_to_view_row(Table view, const RowTest& condition)
{
    bool found = false;
    // A test that throws leaves `found` false, so it ends on the first row like a search without a
    // hit.
    tolerate([&] { found = view.locate(condition); });
    if (!found)
        view.go_top();
}

int string_to_option_number(const QString& text, int otherwise)
{
    const int number = Decimal::leading(text).clamped_int();
    return number == 0 ? otherwise : number;
}

SizeStep push_pop_object_size(const ui::Control& control, const ui::Control& top_left,
    const ui::Control& bottom_right, std::optional<SizeStep> step)
{
    QWidget& widget = control.widget();
    const QWidget& page = control.state().panel->widget();
    const QRect big(
        area_on(page, top_left.widget()).topLeft(), area_on(page, bottom_right.widget()).bottomRight());
    if (!step)
        step = is_about(area_on(page, widget), big) ? SizeStep::pop : SizeStep::push;

    widget.raise();
    if (step == SizeStep::push) {
        // Kept relative to the parent, as `setGeometry` takes it back on a pop. A pop without an
        // earlier push finds no such property and moves nothing.
        widget.setProperty("own_geometry", widget.geometry());
        // The area is measured on the page, but the control may lie in a group with its own
        // origin.
        widget.setGeometry({widget.parentWidget()->mapFrom(&page, big.topLeft()), big.size()});
    } else if (const QVariant own = widget.property("own_geometry"); own.isValid()) {
        widget.setGeometry(own.toRect());
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget))
        edit->moveCursor(QTextCursor::Start);
    return *step;
}

void form_pages_enabled_function(bool enabled, ui::Page& page, bool closable)
{
    page.frame().set_locked(!enabled);
    page.screen().set_closable(enabled || closable);
}

} // namespace tw
