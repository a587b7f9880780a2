#pragma once

// What a screen reader is told of the kit's controls. Qt names a drop-down list on Linux by its value, and
// says nothing of a tab that cannot be chosen; here each is named by its label and reports its state.
namespace tw::ui {

/// Once, after the application has been made.
void install_reading();

} // namespace tw::ui
