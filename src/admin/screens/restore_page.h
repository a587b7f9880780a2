#pragma once

#include "admin/screens/archive_boxes.h"

namespace tw {

/// Restores the latest archive, or one that the user picks, and ends the program.
class RestorePage : public Page {
public:
    RestorePage();

private:
    void activated() override;
    void allow_choice();
    void choose_archive();
    void restore_and_exit();

    ArchiveBoxes chosen_;
    CheckBox not_the_latest_ = check_box("Do not restore the most recent backup");
    Button choose_ = button("Choose a prior backup", [this] { choose_archive(); });
};

} // namespace tw
