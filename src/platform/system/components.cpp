/*
 * Keeps two separate records: component versions in a map that lasts as long as the process, and
 * delivered controls as copied files with an entry in the registry. The component functions reach
 * the map through versions() with the class name in lower case, and has_component() and
 * require_component() build on component_version(). Registering a control leaves the map alone, so
 * has_component() does not learn of it.
 */
#include "platform/system/components.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/system/machine.h"
#include "platform/system/registry.h"

namespace tw {
namespace {

constexpr auto system_folder = R"(C:\Windows\system\)";
constexpr auto controls_key = R"(SOFTWARE\Tarnwick\Controls)";

/// By class name in lower case.
std::map<QString, QString>& versions()
{
    // Built on the first call, so a registration made while other static objects are being set up
    // finds a finished map.
    static std::map<QString, QString> registered;
    return registered;
}

} // namespace

void register_component(const QString& class_name, const QString& version)
{
    versions()[lower(class_name)] = version;
}

void unregister_component(const QString& class_name)
{
    versions().erase(lower(class_name));
}

bool has_component(const QString& class_name)
{
    return component_version(class_name).has_value();
}

std::optional<QString> component_version(const QString& class_name)
{
    const auto found = versions().find(lower(class_name));
    return found == versions().end() ? std::nullopt : std::optional(found->second);
}

void require_component(const QString& class_name)
{
    if (!has_component(class_name))
        throw Error(ErrorNumber::component, fmt("Class definition %1 is not found.", class_name));
}

Path register_control(const Path& control)
{
    const Path copy = on_this_machine(system_folder) / control.name();
    make_private_folder(drive_c());
    file_system().make_folder(copy.folder());
    replace_with_copy(control, copy);
    // Recorded last, so that an exception during the copying leaves no entry for a missing file.
    write_registry(TopKey::local_machine, controls_key, control.name(), copy.text());
    return copy;
}

Path registered_control(const QString& file_name)
{
    return read_registry(TopKey::local_machine, controls_key, file_name).value_or(QString());
}

} // namespace tw
