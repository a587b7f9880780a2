#pragma once

#include "platform/table/table.h"

// The two files of the quote store in the program folder.
namespace tw {

/// For start-up: each opens its table exclusively, with its tags, creating it when it is missing.
/// A line table in the oldest layout is upgraded first.
Table open_qta();
Table open_qtb();

/// An empty table without tags, in place of any of that name.
Table bild_qta(const Path& name);
Table bild_qtb(const Path& name);

} // namespace tw
