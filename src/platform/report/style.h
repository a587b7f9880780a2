#pragma once

#include "platform/report/printout.h"

#include <QStringList>

namespace tw::report {

enum class Align { left, center, right };

/// What the style words of a layout add up to.
struct Style {
    Typeface face;

    // Of a cell, which starts from its row's.
    Align align = Align::left;
    int span = 1;
    bool shade = false;
    bool stripe = false;
    bool over = false;
    bool under = false;
    bool box = false;

    // Of a row.
    double space = 0;
    bool keep = false;
    bool repeat = false;
    bool heading = false;
    bool always = false;
    bool new_page = false;
    bool new_document = false;

    /// With the words applied in their order. Throws for one that is unknown.
    Style with(const QStringList& words) const;
};

} // namespace tw::report
