#pragma once

#include "platform/table/table.h"

// Fresh names for work tables, work files and aliases.
namespace tw {

/// The key-store counter behind a client name, unless another is named.
inline const QString default_counter = "N/A";

/// "_0000000", "_9999999" and on down: unique within the run, and free to draw.
QString session_name();
/// "A0000042", from a key-store counter: unique across runs. Names for the maker's server are the same.
QString client_name(const QString& counter = default_counter);
/// A client name in the temp folder, followed by an ending such as ".txt", or "/" for a folder.
Path client_path(const QString& ending = {}, const QString& counter = default_counter);
/// "__0000001", or the first after it that is no open table's alias.
QString get_unused_view_name();

/// A new, empty work table in the temp folder, whose files go with its last handle.
Table work_table(const Layout& layout, const QString& alias = {});

/// A work file's name. Whatever file bears it is erased when this goes.
class WorkFile {
public:
    explicit WorkFile(Path file) : path_(std::move(file)) {}
    ~WorkFile();
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    const Path& path() const { return path_; }

private:
    Path path_;
};

/// For scripts: "session", "client", "client_name", "server", "seq_no" or "unused"; any other gives 0.
Value name_function(const QString& operation, const QString& counter = default_counter);

/// Draws from the run's counter: 260,000,000 first, then one less each time.
int get_session_seq_no();
/// The eight-character name of a number: "A0000001" up to "Z9999999", and above that such as "AA4ASPA8".
QString seq_no_to_dta_name(qint64 number);
/// The session name of a number.
QString seq_no_to_local_name(qint64 number);
/// The last `length` base-36 digits.
QString seq_no_to_string(qint64 number, int length);
/// 1, 2, 3 and so on through the run.
int unique_integer();
/// The name, "_" and the next `unique_integer`.
QString tmp_name(const QString& name);

/// Whether a file is called like a work file: a session name or a first-form client name, and a
/// three-letter extension.
bool is_temporary_file_name(const QString& name);

} // namespace tw
