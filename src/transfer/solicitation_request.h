#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

namespace tw {

/// Told the request's reference, and a text for the status line, before anything is sent.
using RequestObserver = std::function<void(const QString& reference, const QString& status)>;

/// Asks the maker for the solicitations whose `selsol_cdj` is true in the library's request table (code cdj).
/// The table stays as it is.
Completion caj_to_upload(const Table& requests, const RequestObserver& observer = {});

} // namespace tw
