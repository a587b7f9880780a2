#pragma once

#include "platform/base/value.h"

#include <QValidator>

#include <functional>

// How values look and what may be typed for them: shared by the boxes and the grid's cells.
namespace tw::ui {

/// A number's picture, such as "###,###.##": a place for each "#" or "9".
struct Mask {
    int whole_digits = 15;
    int decimals = 0;
    bool has_commas = false;

    static Mask parse(const QString& picture);

    /// A number too wide for the picture is shown whole all the same.
    QString show(const Decimal& number) const;
    /// Whether the text could be the beginning of such a number.
    bool admits(const QString& typed) const;
    /// 0 for an empty text.
    static Decimal read(QString typed);
};

/// Any value as the user reads it.
QString display_text(const Value& value);

/// Whether the tables can hold the text; a limit of 0 allows any length.
bool admits_text(const QString& typed, int limit);
bool admits_date(const QString& typed);

/// Refuses the keystrokes and pastes that the test does not admit. The test may change the text.
QValidator* make_validator(std::function<bool(QString&)> admits, QObject* owner);

} // namespace tw::ui
