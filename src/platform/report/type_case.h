#pragma once

#include "platform/report/printout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

#include <map>

namespace tw::report {

/// Every font is made at this one size and scaled, so that text measures the same on every device.
constexpr int master_font_size = 100;

QFont master_font(const Typeface& face);

/// Measures text and breaks it into lines.
class TypeCase {
public:
    double width(QStringView text, const Typeface& face);
    /// Breaks at line ends, then between words, and inside a word only when that alone is too wide.
    QStringList lines(const QString& text, const Typeface& face, double width);

private:
    struct Widths {
        QFontMetricsF metrics;
        QHash<QChar, double> known;

        double of(QChar character);
    };

    Widths& widths_of(const Typeface& face);
    qsizetype fitting_length(QStringView text, const Typeface& face, double width);

    std::map<std::tuple<bool, bool, bool>, Widths> faces_;
};

} // namespace tw::report
