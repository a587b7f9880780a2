#pragma once

#include "core/completion.h"

namespace tw {

/// The way by which a batch goes to the maker; `none` closes it unsent.
enum class Channel { none, ftp, email };

/// As the setting `send_eMail_enabled` says.
Channel upload_channel();

/// The id of the batch's first invoice that requests neither an 810 nor an 856.
std::optional<int> invoice_without_transaction(int idnk03);

/// "Process Batch": closes or sends it, asking before it sends one again, and gives it and its invoices their
/// new statuses. `progress` is told a text for the status line.
Completion process_batch(
    int idnk03, Channel channel, const std::function<void(const QString&)>& progress = {});

} // namespace tw
