#pragma once

#include "support/program/sample_notices.h"
#include "support/testing.h"

namespace tw::test {

/// A package under construction. Its control table lists every member, in the order of their names.
class Package {
public:
    Package& with(const QString& name, QByteArrayView content = "content");
    /// `changes` alters the notice's row in the new-notice table, and may name the tables of code a11.
    Package& with_notice(const NoticeRows& notice, const Values& changes = {});
    Package& without(const QString& name);
    /// Lists a file with that size, whether or not it is a member.
    Package& listing(const QString& name, int size = 0);

    /// A member, to be changed in place.
    Path operator/(const QString& name) const { return members_ / name; }
    /// Returns the file.
    Path write(const Path& file);

private:
    TempFolder members_;
    QMap<QString, int> sizes_;
};

/// A notice of one item, with that description and text.
NoticeRows notice_of(
    const QString& reference, const QString& description = "GASKET", QDate date = {2026, 3, 9});

/// The references of the notice table, in its order.
QStringList stored_references();
/// The description of the notice's first item. The test fails unless all six tables open and that item's text
/// is the same as its description.
QString first_item_of(const QString& reference);

} // namespace tw::test
