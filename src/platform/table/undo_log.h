#pragma once

#include <functional>
#include <memory>

// How the rest of the engine takes part in the open `Transaction`.
namespace tw {

class TableData;

bool is_in_transaction();
/// Has the table's changes written at the outermost commit, and keeps the table until then.
void enlist(std::shared_ptr<TableData> table);

/// Notes what takes back a change in memory. `appended_to` marks a step that takes away every row appended to
/// that table from now on.
void on_rollback(std::function<void()> undo, const TableData* appended_to = nullptr);
/// Whether the innermost transaction's last step is such a one, so that a further row needs none.
bool is_appending_to(const TableData* table);
/// For a change that could not be taken back: the outermost transaction can now only roll back.
void spoil_transaction();

} // namespace tw
