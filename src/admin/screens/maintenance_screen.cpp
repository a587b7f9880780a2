#include "admin/screens/maintenance_screen.h"

#include "forms/scaling.h"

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
    design_size_ = size();
    // A desktop that spans two displays is far wider than it is high.
    const double most = 1.0 * desk().inner_size().height() / design_size_.height();
    scale_to(std::min(starting_factor(desk().width()), most));
    Screen::start_layout();
}

void MaintenanceScreen::page_shown(Page& page)
{
    scale_page(page, factor_);
    Screen::page_shown(page);
}

void MaintenanceScreen::resized_by_user()
{
    const QSize recorded = design_size_ * factor_;
    if (const double change = resize_factor(recorded, size()); change != 1)
        scale_to(std::max(factor_ * change, least_factor));
    else
        resize(size().expandedTo(recorded));
}

void MaintenanceScreen::scale_to(double factor)
{
    factor_ = factor;
    resize(design_size_ * factor);
    scale_screen(*this, factor);
}

} // namespace tw
