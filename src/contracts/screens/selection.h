#pragma once

#include "platform/table/table.h"

namespace tw {

/// The lists of the contracts screen. Their current rows form a chain from page to page: the contract, one of
/// its line items, one of that item's shipments. A list whose flag is raised is stale; it is reopened when it
/// is next needed, and keeps its row.
struct Selection {
    /// Contracts, or line items with their contracts.
    Table k01_view_form;
    /// The current contract's line items.
    Table k02_view_form;
    /// The current line item's shipments.
    Table k05_view_form;
    /// The current shipment's invoice and invoice line.
    Table k04_view_inv;
    Table k05_view_inv;
    /// All payment terms.
    Table k06_view_form;

    bool refresh_k01_view_form_flag = false;
    bool refresh_k02_view_form_flag = false;
    bool refresh_k03_view_form_flag = false;
    bool refresh_k05_view_form_flag = false;

    // The Summary page's choices, which count from the next reopening on.
    bool lists_line_items = false;
    bool ordered_only = false;

    void refresh_k01_view_form();
    /// Brings the line items up to date with the current contract.
    void set_k02_to_k01();
    /// Brings the line items, and then the shipments, up to date.
    void set_k05_to_k02();
    /// The same, and then opens the current shipment's invoice and line.
    void open_invoice();
    /// After a change that reaches all the totals.
    void mark_all_stale();
};

/// To the first row with that id, or else to the first of all.
void go_to_id(Table list, const QString& column, int id);
/// Puts the list in the order of that column, on its first row.
Table ordered_by(Table list, const QString& column, Direction direction = Direction::ascending);

} // namespace tw
