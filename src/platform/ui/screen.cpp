/*
 * Carries a screen from opening to closing. Opening sizes it from its design and layout, adds it
 * to the desk, places it, lets `opened` fill it, enters first pages and then shows it. A modal run
 * spins an event loop of its own, which `close` ends, and hands back the result that `close`
 * stored. The screen may close itself while it opens, so `is_open_` is tested again before going
 * on. Size, place, title and zoom are kept by the frame, to which the small methods pass on.
 */
#include "platform/ui/screen.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/base/waiting.h"
#include "platform/ui/buttons.h"
#include "platform/ui/desk.h"
#include "platform/ui/edit_page.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen_frame.h"

#include <QApplication>
#include <QLayout>
#include <QScopedValueRollback>

namespace tw::ui {
namespace {

constexpr QMargins margins(12, 10, 12, 10);

/// Grids that were given their tables before the screen had a size.
void set_up_waiting_grids(const Panel& panel)
{
    for (Grid& grid : grids_of(panel)) {
        if (grid.table())
            grid.show(grid.table());
    }
}

// Calls itself for each page, since a page is a panel that may hold frames of its own.
bool has_changed_page(const Panel& panel)
{
    for (const PageFrame& frame : frames_of(panel)) {
        for (int number = 1; number <= frame.page_count(); ++number) {
            const Page& page = frame.page(number);
            const auto* edited = dynamic_cast<const EditPage*>(&page);
            if ((edited && edited->is_changed()) || has_changed_page(page))
                return true;
        }
    }
    return false;
}

} // namespace

Screen::Screen(Design design) : design_(std::move(design)), frame_(new ScreenFrame(*this))
{
    widget().setObjectName("Form1");
    set_kind(widget(), Kind::container);
    set_title(design_.title);
}

Screen::~Screen()
{
    // Still open only when an error is passing through.
    if (std::exchange(is_open_, false))
        desk().remove(*this);
    // The frame's scroll area owns the screen's widget, which goes with it. If the frame is gone
    // already, the pointer is null.
    delete frame_;
}

void Screen::place(const Item& content)
{
    if (design_.status_label.isEmpty())
        return Panel::place(content, margins);

    status_line_ = new StatusLine;
    const auto status = std::make_shared<ControlState>(status_line_, design_.status_label, Binding());
    status->is_wide = true;
    Panel::place(Stack{content.share(1), Control(status)}, margins);
}

void Screen::open(bool is_modal, bool is_shown)
{
    if (const QLayout* layout = widget().layout()) {
        // A design of 600 by 400 whose controls need at least 640 by 380 opens at 640 by 400.
        QSize size = design_.size.isValid() ? design_.size.expandedTo(layout->totalMinimumSize())
                                            : layout->totalSizeHint();
        // Where the main window is narrower than the design, the controls are laid out at its width as far as
        // they allow: the screen then fits with its text at the design size, and nothing must be scrolled to.
        const int room = desk().inner_size().width() - ScreenFrame::border.width();
        const bool is_narrowed = size.width() > room;
        if (is_narrowed)
            size.setWidth(std::max(room, layout->totalMinimumSize().width()));
        // Text that wraps in a narrower width needs more height. A narrowed screen keeps at least
        // the height it had; one without a design size takes just the height for its width.
        if (layout->hasHeightForWidth() && (is_narrowed || !design_.size.isValid()))
            size.setHeight(
                std::max(is_narrowed ? size.height() : 0, layout->totalHeightForWidth(size.width())));
        // The content size goes first: `size_to_show` works from it, and so does the fitting that
        // `resize` sets off.
        set_content_size(size);
        resize(frame_->size_to_show(desk().inner_size()));
        freeze(widget());
    }
    is_modal_ = is_modal;
    is_hidden_ = !is_shown;
    result_ = cancelled;
    desk().add(*this);
    is_open_ = true;
    start_layout();
    set_up_waiting_grids(*this);
    opened();

    for (PageFrame& pages : frames_of(*this)) {
        // `opened`, or the first page of an earlier frame, may have closed the screen. A frame
        // that already has a page keeps it.
        if (is_open_ && pages.active_page() == 0)
            pages.enter_page(1);
    }
    if (is_open_ && is_shown)
        reveal();
}

void Screen::reveal()
{
    is_hidden_ = false;
    frame_->show();
    desk().bring_to_front(*this);
}

int Screen::wait_until_closed(bool is_shown)
{
    open(true, is_shown);
    // A screen closed by `opened` had no loop to quit yet, so entering one now would wait for a
    // close that has already happened.
    if (!is_open_)
        return result_;
    QEventLoop loop;
    // Goes back to its old value on the way out, also by an error, so that a later `close` does
    // not reach a loop that is gone.
    const QScopedValueRollback waiting(loop_, &loop);
    if (is_shown && desk().on_modal_shown)
        QTimer::singleShot(0, &loop, [this] { desk().on_modal_shown(*this); });
    loop.exec();
    // The desktop session may end the loop under a screen that is still open.
    close(cancelled);
    return result_;
}

int Screen::run_modal()
{
    return wait_until_closed(true);
}

int Screen::run_hidden(const QString& waiting_for)
{
    const Waiting waiting(waiting_for);
    return wait_until_closed(false);
}

void Screen::close(int result)
{
    // Leaving a field or `closing` may ask to close again; the first call and its result stand.
    if (!is_open_ || is_closing_)
        return;
    const QScopedValueRollback once(is_closing_, true);
    result_ = result;
    // A cell or a box that is being edited is left first, so that what was typed counts.
    if (QWidget* focused = QApplication::focusWidget(); frame_->isAncestorOf(focused))
        focused->clearFocus();
    closing();
    // What a screen keeps of its size and place must not keep it open on a full disk.
    std::optional<QString> unsaved;
    try {
        end_layout();
    } catch (const Error& error) {
        // Any other error leaves here with `is_open_` still set, so the screen counts as open and
        // can be closed again.
        if (!is_disk_full(error))
            throw;
        unsaved = fmt("the size and place of '%1' were not saved", title());
    }
    is_open_ = false;
    if (loop_)
        loop_->quit();
    desk().remove(*this);
    if (unsaved)
        tell_front_screen(full_disk_text(*unsaved, "Make room on it."));
}

bool Screen::request_close()
{
    if (is_closable() && desk().close_dependants(*this))
        close(cancelled);
    return !is_open_;
}

void Screen::explain_staying_open()
{
    if (has_changed_page(*this))
        show_status(1, "Please save or undo the changes first.");
}

QString Screen::title() const
{
    return frame_->accessibleName();
}

void Screen::set_title(const QString& title)
{
    frame_->set_title(title);
}

bool Screen::is_closable() const
{
    return frame_->is_closable();
}

void Screen::set_closable(bool closable)
{
    frame_->set_closable(closable);
}

void Screen::set_resizable()
{
    frame_->set_resizable();
}

void Screen::clear_comp()
{
    comp_code_form = 0;
    comp_text_form = design_.status_colours == StatusColours::by_value ? "" : " ";
}

void Screen::display_comp()
{
    if (!status_line_)
        return;
    // The text of a wait covers the fields without changing them, so they show again once it is
    // empty.
    if (!waiting_text_.isEmpty())
        status_line_->display(status_colour(StatusColours::standard, 0), waiting_text_);
    else
        status_line_->display(status_colour(design_.status_colours, comp_code_form), comp_text_form);
}

void Screen::show_waiting(const QString& text)
{
    waiting_text_ = text;
    display_comp();
}

QSize Screen::size() const
{
    return frame_->inner_size();
}

QSize Screen::content_size() const
{
    return frame_->content_size();
}

void Screen::set_content_size(const QSize& size)
{
    frame_->set_content_size(size);
}

void Screen::zoom(double step)
{
    frame_->zoom(step);
}

void Screen::resize(const QSize& size)
{
    frame_->set_inner_size(size);
}

QPoint Screen::position() const
{
    return frame_->pos();
}

void Screen::move(const QPoint& position)
{
    frame_->move(position);
}

ScreenFrame& Screen::frame() const
{
    return *frame_;
}

void Screen::page_shown(Page& page)
{
    on_page_no = page.number();
}

void Screen::start_layout()
{
    const QSize room = desk().inner_size();
    const Screen* below = desk().front_screen();
    const QRect area = below ? QRect(below->position(), below->size()) : QRect({0, 0}, room);
    // In a room of 1000 by 700, a 600 by 400 screen over one of 400 by 300 at (500, 400) has a
    // spare of -200 by -100. That gives (400, 367), and the bounds of 400 and 300 make it (400,
    // 300). A screen too large for the room goes to 0, as `furthest` is never negative.
    const QSize spare = area.size() - size();
    const QSize furthest = (room - size()).expandedTo({0, 0});
    move({std::clamp(area.x() + spare.width() / 2, 0, furthest.width()),
        std::clamp(area.y() + spare.height() / 3, 0, furthest.height())});
}

} // namespace tw::ui
