#pragma once

#include "core/completion.h"

namespace tw {

struct ContractDownload {
    Completion outcome;
    /// Whether an import was begun; one that failed may still have added contracts.
    bool may_have_changed = false;
};

/// "Download Contracts": imports the account's new contract files, oldest first, up to the first failure.
ContractDownload download_contracts();

} // namespace tw
