#pragma once

#include "admin/screens/backup_page.h"
#include "admin/screens/restore_page.h"
#include "forms/scaling.h"

namespace tw {

/// The screen `maintenance`: the backup settings, and the restore. It scales itself by the width of the
/// display, and remembers no layout.
class MaintenanceScreen : public Screen {
public:
    MaintenanceScreen();

    void page_shown(Page& page) override;
    void resized_by_user() override;
    void zoom(double step) override;

private:
    void start_layout() override;
    void scale_to(double factor, const QSize& shown);
    /// Its controls are drawn at its factor, or at the least that keeps their text readable.
    double drawn_factor() const { return std::max(factor_, least_readable_factor_); }

    BackupPage backup_;
    RestorePage restore_;
    QSize design_size_;
    QSize recorded_size_;
    double factor_ = 1;
    double least_readable_factor_ = 1;
    ZoomSteps zoom_steps_;
};

} // namespace tw
