/*
 * Reads a `Value` as the kind the caller wants, through `get`, which throws for a kind that does
 * not fit. `kind()` is the index in the variant, so the order of `Kind` and of the variant's types
 * must stay the same.
 */
#include "platform/base/value.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace tw {

template <typename T>
T Value::get() const
{
    if (const T* held = std::get_if<T>(&content_))
        return *held;
    if (!is_null())
        throw Error(ErrorNumber::type_mismatch, "Data type mismatch.");
    return T();
}

bool Value::is_empty() const
{
    switch (kind()) {
    case Kind::null: return true;
    case Kind::flag: return !flag();
    case Kind::number: return number().is_zero();
    case Kind::text: return is_blank(text());
    case Kind::date:
    case Kind::time: return !date().isValid();
    }
    return true;
}

bool Value::flag() const
{
    return get<bool>();
}

Decimal Value::number() const
{
    return get<Decimal>();
}

QString Value::text() const
{
    return get<QString>();
}

QDate Value::date() const
{
    return kind() == Kind::time ? get<QDateTime>().date() : get<QDate>();
}

QDateTime Value::time() const
{
    // A date becomes the first moment of its day in local time.
    return kind() == Kind::date ? get<QDate>().startOfDay() : get<QDateTime>();
}

} // namespace tw
