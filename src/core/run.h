#pragma once

#include "core/completion.h"
#include "platform/base/path.h"
#include "platform/table/table.h"

// One run of the program: its folder, its hold on that folder, and its end.
namespace tw {

inline const QString marker_name = "mxs_twx.txt";

/// Sets the folders in `pub` from the program folder, and makes that the current folder.
void enter_program_folder(const Path& folder);

/// Takes the single-user marker, a lock that dies with the process, and then opens the journal.
/// False, with nothing changed, when another process holds it.
bool take_program_folder();

/// Closes every table, the contract database and the journal, so that the files can be copied or replaced.
/// The marker stays, and keeps a second copy of the program out meanwhile.
void close_stored_data();
/// Closes the stored data as `close_stored_data` does, for an operation that copies or replaces the files
/// while the run goes on: `take_back` opens the journal, the contract database and each table again, and
/// every handle on them works on. Work tables stay open meanwhile. Once the run is ending, nothing is
/// opened again.
class StoredDataAside {
public:
    StoredDataAside();
    StoredDataAside(const StoredDataAside&) = delete;
    StoredDataAside& operator=(const StoredDataAside&) = delete;
    /// Takes back what it can, quietly, unless `take_back` was called.
    ~StoredDataAside();
    void take_back();

private:
    std::optional<TablesSetAside> tables_;
    bool had_contract_database_ = false;
};

/// The same, and lets go of the marker.
void release_program_folder();

/// Ends the program at once, with no exit backup and no clean-up: after a restore, or an untrapped error.
/// (For the ordinary end, close the main screen.) It returns only in a test.
void end_program(int exit_code = 0);
/// The exit code, once `end_program` has been called in this run.
std::optional<int> program_ended();

} // namespace tw
