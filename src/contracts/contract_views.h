#pragma once

#include "platform/table/table.h"

namespace tw {

// The eighteen views of the contract database. Each opens under a new alias on its first row, and holds its
// rows as they were then. With `nodata` it has none, and serves for adding one. Rows of k02, k04 and k05 are
// stored through roll_ups.h.

/// The pattern that every status and description matches.
inline const QString any_text = "%";

Table status_to_k01_view(const QString& status, bool nodata = false);
Table po_no_rel_no_to_k01_view(const QString& po_no, const QString& rel_no, bool nodata = false);
Table idnk01_to_k01_view(int idnk01, bool nodata = false);

Table idnk01_to_k02_view(int idnk01, bool nodata = false);
Table idnk02_to_k02_view(int idnk02, bool nodata = false);
/// Line items with their contracts, by the line item's status.
Table status_to_clin_view(const QString& status, bool nodata = false);

Table status_to_k03_view(const QString& status, bool nodata = false);
Table idnk03_to_k03_view(int idnk03, bool nodata = false);

Table status_to_k04_view(const QString& status, bool nodata = false);
Table idnk04_to_k04_view(int idnk04, bool nodata = false);
Table idnk03_to_k04_view(int idnk03, bool nodata = false);
/// Invoices with their batches and contracts, by the batch's status.
Table batch_status_to_invoice_view(const QString& status, bool nodata = false);

Table idnk05_to_k05_view(int idnk05, bool nodata = false);
Table idnk04_to_k05_view(int idnk04, bool nodata = false);
/// A line item's invoice lines, with their invoices and batches.
Table idnk02_to_shipclin_view(int idnk02, bool nodata = false);
/// A batch's invoice lines, with their invoices.
Table idnk03_to_shipline_view(int idnk03, bool nodata = false);

Table idnk06_to_k06_view(int idnk06, bool nodata = false);
Table trmdes_to_k06_view(const QString& description, bool nodata = false);

} // namespace tw
