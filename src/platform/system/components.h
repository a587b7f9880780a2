#pragma once

#include "platform/base/path.h"

#include <optional>

// The mail, spreadsheet, imaging and converter layers register here under their class names, so that whoever
// asks whether a component is installed gets a true answer. Class names are matched in any letter case.
namespace tw {

/// Registering again replaces the version text.
void register_component(const QString& class_name, const QString& version = "1.0");
void unregister_component(const QString& class_name);

bool has_component(const QString& class_name);
/// Nothing when it is not registered.
std::optional<QString> component_version(const QString& class_name);
/// What creating the object comes to: throws unless it is registered.
void require_component(const QString& class_name);

/// Files a control that a package delivered: copies it into "C:\Windows\system\", records it in the registry
/// and returns the copy. It is never loaded.
Path register_control(const Path& control);
/// The filed copy of the control with that file name; empty when none is recorded.
Path registered_control(const QString& file_name);

} // namespace tw
