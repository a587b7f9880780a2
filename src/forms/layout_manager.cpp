#include "forms/layout_manager.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "forms/layout_value.h"
#include "forms/scaling.h"
#include "platform/ui/desk.h"
#include "platform/ui/screen_frame.h"

namespace tw {
namespace {

/// A screen that is closed further left than this has been pushed aside, and starts afresh.
constexpr int leftmost_kept = -50;

} // namespace

LayoutManager::LayoutManager(ui::Screen& screen, const QString& screen_key)
    : screen_(screen),
      key_(layout_key(screen_key)),
      design_size_(screen.content_size()),
      recorded_size_(design_size_),
      least_readable_factor_(least_readable_factor(screen))
{
    if (pub.pub_screen_width == 0)
        pub.pub_screen_width = ui::desk().inner_size().width();

    const LayoutValue stored = LayoutValue::parse(getkey(key_));
    OpeningLayout opening = get_form_resize_factor(stored, design_size_, ui::desk().inner_size());
    // The choice lets a screen stored on another display open a little larger than the main window, which
    // would hide what lies at its right or its foot: it opens no larger than the window.
    const QSize room = ui::desk().inner_size();
    opening.factor = std::min({opening.factor, 1.0 * room.width() / design_size_.width(),
        1.0 * room.height() / design_size_.height()});
    grids_ = GridLayouts(stored.grids);
    grids_.adjust_for_resolution_change(drawn_grid_factor(stored, opening));
    screen_.move(opening.position);
    scale_to(opening.factor, ui::desk().inner_size() - QSize(opening.position.x(), opening.position.y()));
}

double LayoutManager::drawn_grid_factor(const LayoutValue& stored, const OpeningLayout& opening) const
{
    // The columns follow what is drawn, as they do when the screen is rescaled while open: where the text
    // keeps its readable size on a smaller display, or the screen opens at its design size, they need the
    // room that the text takes, not the display's share of what they had.
    if (opening.grid_factor == 1)
        return 1;
    const double stored_factor = Decimal::leading(stored.factor).to_double();
    return std::max(opening.factor, least_readable_factor_) / std::max(stored_factor, least_readable_factor_);
}

void LayoutManager::begin_page(ui::Page& page)
{
    const ui::PageFrame frame = page.frame();
    for (int number = 1; number <= frame.page_count(); ++number)
        frame.page(number).set_caption_colour(number == page.number() ? Qt::blue : Qt::black);
    scale_page(page, drawn_factor());
    screen_.on_page_no = page.number();
}

void LayoutManager::resize_event()
{
    const double change = resize_factor(recorded_size_, screen_.size());
    if (is_below_least_width(change * recorded_size_.width(), usable_width()))
        return screen_.resize(recorded_size_);
    if (change == 1) {
        // The screen may keep spare width, but none of its controls may be left outside it.
        return screen_.resize(
            {std::max(screen_.size().width(), recorded_size_.width()), recorded_size_.height()});
    }
    rescale(factor_ * change, screen_.size());
}

void LayoutManager::zoom(double step)
{
    const QSize room = ui::desk().inner_size();
    const double most =
        std::min(1.0 * room.width() / design_size_.width(), 1.0 * room.height() / design_size_.height());
    const double wanted = zoom_steps_.next(factor_, step, most);
    if (step < 1 && wanted < least_readable_factor_ * (1 - 1e-9))
        return;
    if (wanted == factor_)
        return;
    rescale(wanted);
    screen_.frame().keep_within_desk();
}

void LayoutManager::rescale(double factor, const QSize& shown)
{
    const double drawn_before = drawn_factor();
    scale_to(factor, shown);
    // The columns follow what is drawn, so that their text fits them also where it keeps its readable size.
    if (const double change = drawn_factor() / drawn_before; change != 1) {
        grids_.rescale(change);
        for (ui::Grid& grid : ui::grids_of(screen_))
            grids_.apply_to(grid);
    }
}

void LayoutManager::end(bool keep_factor, bool keep_position)
{
    const double width = ui::desk().inner_size().width();
    // A restore has closed the key store under the screens that were open.
    if (std::abs(pub.pub_screen_width - width) / width >= 0.05 || !pub.pub_inf_tab)
        return;
    pop_form();

    LayoutValue value{.usable_width = usable_width(), .position = {-1, -1}, .grids = grids_.text()};
    if (keep_factor)
        value.factor = QString::number(factor_, 'f', 7);
    if (keep_factor && keep_position)
        value.position = screen_.position();
    if (value.position.x() < leftmost_kept)
        value = {.usable_width = usable_width(), .factor = "1"};
    putkey(key_, value.text(pub.pub_inf_tab.has_column("ssmemo_q01")));
}

void LayoutManager::push_form()
{
    if (!pushed_)
        pushed_ = QRect(screen_.position(), screen_.size());
}

void LayoutManager::pop_form()
{
    if (const auto pushed = std::exchange(pushed_, {})) {
        screen_.resize(pushed->size());
        screen_.move(pushed->topLeft());
    }
}

void LayoutManager::reset_form()
{
    grids_ = {};
    factor_ = 1;
    screen_.close();
}

void LayoutManager::save_grids()
{
    for (const ui::Grid& grid : ui::grids_of(screen_)) {
        if (grids_.find(ui::full_name(grid.widget())))
            grids_.record(grid);
    }
}

void LayoutManager::scale_to(double factor, const QSize& shown)
{
    factor_ = factor;
    const QSize content = design_size_ * drawn_factor();
    screen_.set_content_size(content);
    const QSize room = ui::desk().inner_size();
    recorded_size_ = design_size_ * factor;
    if (drawn_factor() > factor && shown.isValid())
        recorded_size_ = screen_.frame().size_to_show(shown.boundedTo(room));
    // The factor may leave a screen a little wider than the main window; it then scrolls the rest.
    else if (recorded_size_.boundedTo(room) != recorded_size_)
        recorded_size_ = screen_.frame().size_to_show(room);
    screen_.resize(recorded_size_);
    scale_screen(screen_, drawn_factor());
}

double LayoutManager::usable_width() const
{
    return get_adjusted_screen_width(recorded_size_, ui::desk().inner_size());
}

} // namespace tw
