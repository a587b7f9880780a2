#pragma once

#include <QHash>
#include <QString>

namespace tw {

/// For a screen that scales itself: the factor still to be applied to each page when it is next shown.
/// Pages go by their full names, in any letter case.
class PageFactors {
public:
    /// 1 for a page that has none.
    double get_page_resize(const QString& page) const { return pending_.value(page.toUpper(), 1); }

    /// Multiplies the page's pending factor; 0 resets it to 1.
    void set_page_resize(const QString& page, double factor)
    {
        pending_[page.toUpper()] = factor == 0 ? 1 : get_page_resize(page) * factor;
    }

private:
    QHash<QString, double> pending_;
};

} // namespace tw
