#include "platform/system/registry.h"

#include "platform/base/files.h"
#include "platform/base/word_table.h"
#include "platform/system/machine.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tw {
namespace {

const WordTable<TopKey> top_keys{
    {TopKey::classes_root, "HKEY_CLASSES_ROOT"},
    {TopKey::current_user, "HKEY_CURRENT_USER"},
    {TopKey::local_machine, "HKEY_LOCAL_MACHINE"},
};

/// One JSON object with a member for each key, which in turn has a member for each entry.
Path registry_file()
{
    return user_configuration_folder() / "registry.json";
}

QJsonObject all_keys()
{
    return registry_file().is_file() ? QJsonDocument::fromJson(read_file(registry_file())).object()
                                     : QJsonObject();
}

/// Ends in a backslash, so that it is the beginning of every key below it and of no other.
QString key_name(TopKey top, const QString& sub_key)
{
    QString name = top_keys.text(top) + '\\';
    for (const QString& level : sub_key.split('\\', Qt::SkipEmptyParts))
        name += level.toLower() + '\\';
    return name;
}

} // namespace

bool has_registry_key(TopKey top, const QString& sub_key)
{
    const QString name = key_name(top, sub_key);
    return std::ranges::any_of(all_keys().keys(), [&](const QString& key) { return key.startsWith(name); });
}

std::optional<QString> read_registry(TopKey top, const QString& sub_key, const QString& entry)
{
    const QJsonValue value = all_keys().value(key_name(top, sub_key))[entry.toLower()];
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

void write_registry(TopKey top, const QString& sub_key, const QString& entry, const QString& value)
{
    const QString name = key_name(top, sub_key);
    QJsonObject keys = all_keys();
    QJsonObject entries = keys.value(name).toObject();
    entries.insert(entry.toLower(), value);
    keys.insert(name, entries);
    make_private_folder(user_configuration_folder());
    replace_file(registry_file(), QJsonDocument(keys).toJson(), OpenMode::create_private);
}

} // namespace tw
