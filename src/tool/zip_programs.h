#pragma once

#include <QStringList>

// The command-line programs of WinZip and PKZIP, which take the same arguments. Each returns its exit status,
// or throws.
namespace tw {

/// `[-p | -P] [-r] ARCHIVE FILES...` adds files to an archive, after its other members, making it if need be.
/// FILES may end in a pattern. -r looks in the sub-folders too and -p stores their names; -P stores the whole
/// path as it is given, without its leading separator.
int run_zipper(const QStringList& arguments);

/// `[-d] [-o] [-en] ARCHIVE [*.*] [FOLDER]` unpacks into the folder, or the current one. -d keeps the stored
/// folders and -o allows overwriting. Nothing is written unless the whole archive is sound.
int run_unzipper(const QStringList& arguments);

} // namespace tw
