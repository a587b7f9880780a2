#include "admin/screens/maintenance_screen.h"

#include "forms/scaling.h"
#include "platform/ui/screen_frame.h"

namespace tw {

namespace {

/// Low enough to fit a wide display at the factor that its width gives.
constexpr QSize least_size(620, 290);

/// Below this nothing could be read any more.
constexpr double least_factor = 0.5;

double starting_factor(int display_width)
{
    if (display_width == 640)
        return 0.8;
    return display_width > 1280 ? display_width / 800.0 : 1;
}

} // namespace

MaintenanceScreen::MaintenanceScreen() : Screen({"Tarnwick Maintenance", least_size})
{
    place(page_frame({&backup_, &restore_}));
    set_resizable();
}

void MaintenanceScreen::start_layout()
{
    design_size_ = content_size();
    least_readable_factor_ = least_readable_factor(*this);
    // A desktop that spans two displays is far wider than it is high.
    const double most = 1.0 * desk().inner_size().height() / design_size_.height();
    scale_to(std::min(starting_factor(desk().width()), most), desk().inner_size());
    Screen::start_layout();
}

void MaintenanceScreen::page_shown(Page& page)
{
    scale_page(page, drawn_factor());
    Screen::page_shown(page);
}

void MaintenanceScreen::resized_by_user()
{
    const QSize recorded = recorded_size_;
    if (const double change = resize_factor(recorded, size()); change != 1)
        scale_to(std::max(factor_ * change, least_factor), size());
    else
        resize(size().expandedTo(recorded));
}

/// By exactly that step, so that a step back gives every font its size again.
void MaintenanceScreen::zoom(double step)
{
    const QSize room = desk().inner_size();
    const double most =
        std::min(1.0 * room.width() / design_size_.width(), 1.0 * room.height() / design_size_.height());
    const double wanted = zoom_steps_.next(factor_, step, most);
    if (wanted == factor_ || wanted < least_readable_factor_ * (1 - 1e-9))
        return;
    scale_to(wanted, desk().inner_size());
    frame().keep_within_desk();
}

/// Where text keeps its readable size, the controls need more room than the factor gives: the screen then
/// takes the size `shown`, as far as they fill it, and scrolls the rest.
void MaintenanceScreen::scale_to(double factor, const QSize& shown)
{
    factor_ = factor;
    const QSize content = design_size_ * drawn_factor();
    set_content_size(content);
    recorded_size_ = drawn_factor() > factor ? frame().size_to_show(shown) : design_size_ * factor;
    resize(recorded_size_);
    scale_screen(*this, drawn_factor());
}

} // namespace tw
