#include "core/decode_table.h"
#include "core/interpreter.h"
#include "core/table_access.h"
#include "platform/table/view.h"
#include "support/program/program_folder.h"

namespace tw::test {
namespace {

class TableAccess : public ProgramFolder {
protected:
    TableAccess()
    {
        parts = Table::create(file, {column::integer("id"), column::text("name", 10), column::memo("notes")});
        parts.add_tag({.name = "id", .unique = true});
        for (int id : {3, 1, 2})
            parts.append({{"id", id}, {"name", fmt("part %1", id)}, {"notes", fmt("notes %1", id)}});
    }

    Path file = folder / "parts.dbf";
    Table parts;
};

TEST_F(TableAccess, CopiesAViewInItsOrderAndLeavesItsRow)
{
    parts.set_order("id");
    parts.go_to(3);
    const Table copy = view_to_table(parts);

    QStringList notes;
    for (Row row : copy.rows())
        notes << row.text("notes");
    EXPECT_EQ(notes.join(','), "notes 1,notes 2,notes 3");
    EXPECT_EQ(parts.record_number(), 3);

    go_recno(parts, 4);
    EXPECT_EQ(parts.integer("id"), 1);
}

TEST_F(TableAccess, CommitsOrRevertsOneViewRow)
{
    Table view = open_view({{parts, "id"}}, {});
    view.set("name", "changed");
    EXPECT_THAT(commit_view_record(view, "delete", "here"), completes(1, "Unknown function delete."));
    EXPECT_EQ(pub.pub_comp.code, 101);
    EXPECT_EQ(view.text("name"), "part 3");

    view.set("id", 1);
    const Completion refused = commit_view_record(view, Commit::update, "here");
    EXPECT_EQ(refused.code(), -1);
    EXPECT_TRUE(refused.text().startsWith("update- here-"));
    EXPECT_EQ(pub.pub_comp.code, static_cast<int>(ErrorNumber::duplicate_key));
    EXPECT_EQ(view.integer("id"), 3);

    EXPECT_THAT(commit_view_record(view, Commit::purge, "here"), completes(0, "purge completed normally."));
    EXPECT_EQ(pub.pub_comp.code, 100);
    EXPECT_EQ(parts.count(), 2);
}

TEST_F(TableAccess, ScriptsReachTablesByAlias)
{
    parts.close();
    Interpreter& script = interpreter();
    script.run("one = open_table('parts.dbf')");
    script.run("two = open_table('parts.dbf', .F.)");
    EXPECT_EQ(script.selected.alias(), script.evaluate("two").text());
    EXPECT_EQ(
        error_of([&] { script.run("open_table('parts.dbf', 'EXCLUSIVE')"); }), ErrorNumber::file_in_use);

    const std::pair<QString, Value> cases[] = {{"is_tag(one, 'ID')", true}, {"is_tag(one, 'i')", false},
        {"is_field_in_view(one, 'note')", false}, {"close_view(7)", false}, {"close_view(two)", true},
        {"is_view(two)", 1}, {"purge_table(two)", false}, {"purge_table(one)", true}};
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(script.evaluate(expression), value) << expression.toStdString();
    EXPECT_FALSE(file.exists() || file.with_extension("fpt").exists() || file.with_extension("cdx").exists());
    EXPECT_EQ(error_of([&] { script.run("closetab(one)"); }), ErrorNumber::no_table);

    script.run(format_open_command(folder / decode_table_name, Access::shared, "codes"));
    EXPECT_TRUE(find_table("codes").is_open());
}

TEST_F(TableAccess, AScriptMakesATableAnewOverOneThatOnlyScriptsHold)
{
    Interpreter& script = interpreter();
    script.run("first = build_c79(pub_temp + 'list.dbf')");
    script.run("second = build_c79(pub_temp + 'list.dbf')");
    EXPECT_FALSE(find_table(script.evaluate("first").text()).is_open());
    EXPECT_TRUE(find_table(script.evaluate("second").text()).is_open());
    // One that the program holds as well is not taken from it.
    const Table held = find_table(script.evaluate("second").text());
    EXPECT_EQ(error_of([&] { script.run("build_c79(pub_temp + 'list.dbf')"); }), ErrorNumber::file_in_use);
    EXPECT_TRUE(held.is_open());
}

TEST_F(TableAccess, ListsOneElementsCodesByDescription)
{
    QStringList codes;
    for (Row row : decode_list("355").rows())
        codes << row.text("decode_e08");
    EXPECT_EQ(codes.join(' '), "GR KG OZ LB TN");

    pub.pub_dec_tab.erase();
    open_decode_table();
    EXPECT_TRUE(decode_list("355").is_empty());
}

} // namespace
} // namespace tw::test
