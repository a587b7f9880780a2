#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

#include <QStringList>

namespace tw {

/// Asks whether these files, which came unsigned and would be run, may be installed.
bool user_accepts_code(const QStringList& names);

/// A package on its way in. It is unpacked into a fresh folder of its own and checked there, so that one
/// which is damaged, refused or declined changes nothing. The folder goes with this object.
class StagedPackage {
public:
    /// Also clears away what an earlier package left behind, which must not pass for part of this one.
    StagedPackage();
    ~StagedPackage();
    StagedPackage(const StagedPackage&) = delete;
    StagedPackage& operator=(const StagedPackage&) = delete;

    /// Where to unpack it.
    const Path& folder() const { return folder_; }
    bool has_control_table() const;

    /// Checks the members, asks the user when there is code among them, and moves them into the program
    /// folder, where they are then safely on the disk. The decode table must be closed.
    Completion move_in();

private:
    void list_members(const QString& sub_folder);
    void check_members();
    void check_new_notices();
    void check_stored_tables() const;
    QStringList code_members() const;
    Path destination(const QString& member) const;
    void move_members();

    Path folder_;
    QStringList members_;
    /// What the control table lists.
    QStringList listed_;
    /// The base names of the tables that go to the waiting folder.
    QStringList waiting_tables_;
};

/// Keeps the decode table closed for as long as it lives, since a package may replace it.
class ClosedDecodeTable {
public:
    ClosedDecodeTable();
    ~ClosedDecodeTable();
    ClosedDecodeTable(const ClosedDecodeTable&) = delete;
    ClosedDecodeTable& operator=(const ClosedDecodeTable&) = delete;
};

} // namespace tw
