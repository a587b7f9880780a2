/*
 * Steps through the account's list of contract downloads, importing one new file after another
 * until none is left or an import fails. Whether an import was begun is reported beside the
 * outcome, because a failed run may still have changed contracts.
 */
#include "contracts/contract_download.h"

#include "intake/download_list.h"

namespace tw {
namespace {

Completion import_new_files(Table list, bool& has_begun)
{
    if (list.is_empty())
        return fail("No new contracts available to download.");
    if (const Completion found = seek_new_download(list); !found)
        return found;

    // Set before the import, so that it holds even when the import fails or throws.
    has_begun = true;
    Remarks remarks;
    for (int files = 1;; ++files) {
        const Completion imported = import_download(list, remarks);
        if (!imported)
            return with_remarks(imported, remarks);
        // One file keeps the importer's own message; from two on, the count replaces it.
        if (!seek_new_download(list))
            return with_remarks(
                files == 1 ? imported : succeed("%1 new contract files download and imported.", files),
                remarks);
    }
}

} // namespace

ContractDownload download_contracts()
{
    const Result<Table> list = dnltyp_to_dnl_view(contract_file);
    if (!list)
        return {list.completion()};
    bool has_begun = false;
    const Completion outcome = or_failure([&] { return import_new_files(*list, has_begun); });
    return {outcome, has_begun};
}

} // namespace tw
