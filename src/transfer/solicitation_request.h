#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

namespace tw {

/// Told the request's reference, and a text for the status line, before anything is sent.
using RequestObserver = std::function<void(const QString& reference, const QString& status)>;

/// Asks the maker for the solicitations whose `selsol_cdj` is true in the library's request table (code cdj).
/// The table stays as it is: only the copy that is sent gets the password, which is the stored one unless
/// given.
Completion caj_to_upload(
    const Table& requests, const RequestObserver& observer = {}, const std::optional<QString>& password = {});

} // namespace tw
