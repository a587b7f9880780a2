/*
 * Goes to the key store at each read and write, keeping only the name.
 */
#include "forms/setting.h"

#include "core/key_store.h"

namespace tw {

ui::Binding setting(const QString& name)
{
    return {[name] { return Value(getkey(name)); },
        [name](const Value& value) { putkey(name, value.text()); }, {}, name};
}

} // namespace tw
