#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

// What becomes of a package once its members lie in the program folder.
namespace tw {

/// Imports an award table and leaves it closed. The application connects it to `c66_to_db`.
inline std::function<Completion(const Path& award_table)> award_import;

/// What went wrong without stopping a release, such as " Script FIX.TWS failed: ...". Whoever words the final
/// text of an import ends it with these.
using Remarks = QString;
Completion with_remarks(const Completion& outcome, const Remarks& remarks);

/// Checks each file of the control table against its listed size and acts on it by its kind: a control is
/// filed, an award table imported, a script run, a replacement put in place. The first failure ends it, and
/// what was done until then stays done.
Completion new_rel(const Path& control_file, Remarks& remarks);

/// `new_rel`, then `new_ref` when the package brought notices. The text is that of the last one run.
Completion process_release(Remarks& remarks);

/// The same for a package from disk, whose text includes the remarks. A package that fails is not tried again
/// at the next start.
Completion process_unzipped_release();

} // namespace tw
