#pragma once

#include <QString>

namespace tw {

/// Gives the main window "full_menu", or the reduced "sclient" of the service screen.
void install_menu_bar(const QString& name);

} // namespace tw
