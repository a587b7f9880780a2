#pragma once

#include "platform/base/decimal.h"

#include <QDateTime>
#include <QString>

#include <variant>

namespace tw {

/// What a column, a variable or an expression holds. The empty date and time are Qt's invalid ones.
class Value {
public:
    enum class Kind { null, flag, number, text, date, time };

    /// Null.
    Value() = default;
    template <std::same_as<bool> T>
    Value(T flag) : content_(flag)
    {
    }
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Value(T whole) : content_(Decimal(whole))
    {
    }
    Value(Decimal number) : content_(number) {}
    Value(QString text) : content_(std::move(text)) {}
    Value(const char* text) : content_(QString::fromUtf8(text)) {}
    Value(QDate date) : content_(date) {}
    Value(QDateTime time) : content_(std::move(time)) {}

    Kind kind() const { return static_cast<Kind>(content_.index()); }
    bool is_null() const { return kind() == Kind::null; }
    /// Null, false, 0, blanks, or the empty date or time.
    bool is_empty() const;

    // Null reads as the blank of each kind, and a date and a time stand for each other.
    // Any other mismatch throws.
    bool flag() const;
    Decimal number() const;
    int integer() const { return number().to_int(); }
    QString text() const;
    QDate date() const;
    QDateTime time() const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    template <typename T>
    T get() const;

    std::variant<std::monostate, bool, Decimal, QString, QDate, QDateTime> content_;
};

} // namespace tw
