#pragma once

#include "forms/form.h"
#include "viewer/notice_tables.h"

namespace tw {

/// What the viewer's pages share. The current item is the current row of `tables.items`.
struct ViewerState {
    QString reference;
    NoticeTables tables;
    /// The option that chooses which items "next" and "prior" stop at.
    int sol_vcr_option = 1;
    QString hardcopy_printer;
};

/// The viewer's status code for something that is worth telling but no failure.
inline constexpr int notice_code = 2;

/// A page of the viewer, with the controls that several pages have.
class ViewerPage : public Page {
public:
    ViewerPage(QString caption, ViewerState& viewer) : Page(std::move(caption)), viewer_(viewer) {}

protected:
    Table& items() const { return viewer_.tables.items; }
    bool has_item() const { return items().place() >= 0; }

    /// A column of the current item, which `load` shows. It is blank when the table lacks the column.
    Binding item_value(const QString& column) const;
    TextBox item_box(const QString& caption, const QString& column) const;
    /// "quantity", with the unit beside it.
    Item quantity_line() const;
    NumberBox estimated_value() const;
    /// "select?", which changes the item at once.
    CheckBox select_box() const;
    /// The group "current item", with any further lines of its form.
    Item current_item(std::vector<Item> more = {}) const;

    ViewerState& viewer_;
};

using ViewerPageFactory = std::function<std::unique_ptr<Page>(ViewerState&)>;

/// What the viewer and the query ask of later folders; the application connects them.
struct ViewerHooks {
    ViewerPageFactory internet_page;
    ViewerPageFactory quote_page;
    std::function<Completion(const NoticeTables& notice)> quote_item;
};

inline ViewerHooks viewer_hooks;

} // namespace tw
