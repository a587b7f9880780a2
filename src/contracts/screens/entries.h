#pragma once

#include "contracts/contract_layouts.h"
#include "forms/form.h"

namespace tw {

/// The boxes of a page over a row of one contract table, each declared by its column's stem. They hold
/// copies, so nothing reaches the row before it has been checked.
class Entries {
public:
    explicit Entries(ContractTable table) : table_(table) {}
    Entries(const Entries&) = delete;
    Entries& operator=(const Entries&) = delete;

    /// What the page's next `load` shows.
    void take(const Fields& row) { shown_ = row.values(); }
    /// What the page's last `store` read from the boxes that can be edited.
    const Values& entered() const { return entered_; }

    Binding bind(const QString& stem);
    /// Stored without its outer blanks.
    TextBox text(const QString& caption, const QString& stem);
    /// The same, in upper case.
    TextBox code(const QString& caption, const QString& stem);
    TextBox shown(const QString& caption, const QString& stem);
    NumberBox number(const QString& caption, const QString& stem, const QString& mask = "###,###");
    /// A check box for a "y" or "n".
    CheckBox request(const QString& caption, const QString& stem);

    // The blocks that several pages have.

    Item ship_to();
    Item product();
    /// Read-only: the code, name and address of "pr", "pe" or "st".
    Item address(const QString& title, const QString& party);
    Item contacts();

private:
    ContractTable table_;
    Values shown_;
    Values entered_;
};

inline const QString price_mask = "###,###,###.###";

/// Typed and stored in upper case.
TextBox in_upper_case(TextBox box);

/// The contracting officer and the contract manager; `box` makes the box for a caption and a stem.
Item contact_boxes(const std::function<TextBox(const QString& caption, const QString& stem)>& box);

/// Read-only: the number and release of the list's current contract, followed by those boxes, or else by its
/// date and value.
Item contract_heading(Table& contracts, std::vector<Item> others = {});

/// A drop-down list of the decode table's descriptions of one data element, whose values are the codes.
Combo decode_combo(const QString& caption, const QString& element, Binding binding);

} // namespace tw
