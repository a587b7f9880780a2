/*
 * Looks up and sets script variables under their lower-case names. Bound names go through their
 * getter and setter to program state, and other names live in `own_`.
 */
#include "platform/script/variables.h"

#include "platform/base/text.h"

namespace tw {

void Variables::bind(const QString& name, std::function<Value()> get, std::function<void(const Value&)> set)
{
    bound_.insert_or_assign(lower(name), Binding{std::move(get), std::move(set)});
}

std::optional<Value> Variables::value(const QString& name) const
{
    // Bound names come first here and in `set`, so binding a name hides a script variable already
    // stored under it.
    if (const auto bound = bound_.find(lower(name)); bound != bound_.end())
        return bound->second.get();
    if (const auto own = own_.find(lower(name)); own != own_.end())
        return own->second;
    return std::nullopt;
}

void Variables::set(const QString& name, const Value& value)
{
    if (const auto bound = bound_.find(lower(name)); bound != bound_.end())
        bound->second.set(value);
    else
        own_.insert_or_assign(lower(name), value);
}

QString cell_name(const QString& array, std::span<const Value> subscripts)
{
    QStringList numbers;
    for (const Value& subscript : subscripts) {
        if (subscript.kind() != Value::Kind::number)
            return {};
        // Fractions are cut off, so subscripts 1 and 2.7 name the cell "(1,2)".
        numbers << subscript.number().truncated().to_string();
    }
    return fmt("%1(%2)", array, numbers.join(','));
}

} // namespace tw
