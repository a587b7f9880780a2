#pragma once

#include "intake/package_files.h"

// A package arrives unsigned, so nothing in it is trusted. Names are relative to the program folder.
namespace tw {

[[noreturn]] void refuse_release_file(const QString& name);

/// Throws when the name leaves the program folder, leads through a link, or would replace the user's data.
void require_allowed(const QString& name);
/// The same for a new notice's table, which moreover must not be one that the import itself depends on.
void require_allowed(const ArrivingTable& table);
/// Throws when a table of the new notice has the name of another stored notice's, which it would overwrite.
void require_own_tables(const Fields& new_notice);
/// Throws when the file would take the place of a stored notice's table, index or memo file. A notice's own
/// tables reach the table folder through the merge, which asks first.
void require_not_stored_table(const QString& name, const Path& file);

/// Whether the file begins like a program: an ELF, MZ or "#!" file.
bool begins_like_a_program(const Path& file);
/// Whether that content, under that name, would be run or would take the place of something that is.
bool is_code(const QString& name, const Path& content);

} // namespace tw
