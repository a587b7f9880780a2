#pragma once

#include <QString>

namespace tw {

/// The name of a file or folder. It takes either separator, and finds what exists without regard to
/// letter case, because packages and settings come from systems that ignore it.
class Path {
public:
    Path() = default;
    Path(QString text);
    Path(const char* text) : Path(QString::fromUtf8(text)) {}

    /// As it was given, with the system's separators: the spelling for messages and settings.
    const QString& text() const { return text_; }
    /// The same, ending in a separator.
    QString folder_text() const;
    /// The absolute name with the spelling that is on the disk, as far as it exists: the one to hand to the
    /// system, a library or another program.
    QString resolved() const;

    bool is_empty() const { return text_.isEmpty(); }
    bool exists() const;
    bool is_file() const;
    bool is_folder() const;

    /// "/a/b.dbf" has the folder "/a/", the name "b.dbf", the stem "b" and the extension "dbf".
    Path folder() const;
    QString name() const;
    QString stem() const;
    QString extension() const;
    /// In any letter case.
    bool has_extension(const QString& extension) const;
    Path with_extension(const QString& extension) const;
    Path operator/(const QString& name) const { return folder_text() + name; }

    /// Whether both name the same place, however they are spelt.
    bool is_same_as(const Path& other) const;

private:
    QString text_;
};

inline QString to_text(const Path& path)
{
    return path.text();
}

/// Whether a name from outside stays in the folder that it is joined to: it is not empty, "." or "..",
/// and holds no separator, colon or control character.
bool is_bare_name(const QString& name);

} // namespace tw
