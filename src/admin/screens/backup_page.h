#pragma once

#include "admin/screens/archive_boxes.h"

namespace tw {

/// When the program backs up as it exits, how much, and how many archives it keeps.
class BackupPage : public EditPage {
public:
    BackupPage();

    void set_changed(bool changed) override;

private:
    void fill() override;
    bool save() override;
    void back_up_and_exit();

    NumberBox generations_;
    Combo scope_;
    ArchiveBoxes latest_;
    Button back_up_ = button("BackUp & Exit", [this] { back_up_and_exit(); });
};

} // namespace tw
