#pragma once

#include "platform/ui/choices.h"

// Each of these replaces a combo box's entries by the programs of one kind, sorted, and chooses "none".
namespace tw {

void print_to_image_software_to_combo(ui::Combo& combo);
void file_print_software_to_combo(ui::Combo& combo);
void fax_transmission_software_to_combo(ui::Combo& combo);
void image_conversion_software_to_combo(ui::Combo& combo);

} // namespace tw
