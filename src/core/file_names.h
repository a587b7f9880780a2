#pragma once

#include <QString>

// Taking a path apart as text, with either separator. Unlike `Path`, these find the extension after the last
// "." of the whole text, even when that lies in a folder's name.
namespace tw {

/// What follows the last separator.
QString fullname_to_filename(const QString& path);
/// Up to and including the last separator; the path itself when it has none.
QString filename_to_folder(const QString& path);
/// The folder of a file, or the parent of a folder that ends in a separator.
QString fq_name_to_fq_folder(const QString& path);
/// The path without its extension.
QString filename_to_name(const QString& path);
QString filename_to_extention(const QString& path);
/// Without folder and extension.
QString filename_to_unqualified_name(const QString& path);

/// Replaces blanks and every character that a file name should not hold.
QString adj_filename(const QString& text, const QString& replacement = "_");

} // namespace tw
