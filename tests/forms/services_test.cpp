/*
 * Tests the services that act on form controls: filling a combo, enlarging a control, sending keys
 * to one and showing a message on a form. The combo test works on a control outside any screen.
 * The other test does everything inside the visit of NotesScreen, and ends each push with a pop.
 */
#include "forms/combo_items.h"
#include "forms/control_services.h"
#include "forms/form.h"
#include "forms/keystrokes.h"
#include "support/testing.h"
#include "support/user.h"

namespace tw::test {
namespace {

struct NotesScreen : Screen {
    NotesScreen() : Screen({"Notes", {500, 300}})
    {
        place(Stack{top, Line{text_box("Beside"), notes}, stretch, bottom});
    }

    TextBox top = text_box("Top").unlabelled();
    EditBox notes = edit_box("Reminders").lines(2);
    TextBox bottom = text_box("Bottom");
};

TEST(FormServices, AComboTakesEachValueOnce)
{
    Combo tools = combo("Tool");
    for (const char* name : {"PKZIP", "WinZip", "PKZIP "})
        add_item_to_combo(tools, name);
    // The trailing blank makes "PKZIP " a repeat of the first entry, so the last new value,
    // WinZip, stays selected.
    EXPECT_EQ(tools.text(), "WinZip");
    new_value_to_combo(tools, "pkzip");
    EXPECT_FALSE(is_value_in_combo(tools, "PK"));
    add_item_to_combo(tools, "pkzip");
    // Case does matter, unlike trailing blanks: "pkzip" joins "PKZIP", but only once for the two
    // calls that pass it.
    EXPECT_THAT(tools.texts(), testing::ElementsAre("PKZIP", "WinZip", "pkzip"));
}

TEST(FormServices, AControlIsEnlargedAndShrunkAndKeysGoOnlyToIt)
{
    User user;
    NotesScreen screen;
    user.visit(screen, [&] {
        const QRect own = screen.notes.widget().geometry();
        EXPECT_EQ(push_pop_object_size(screen.notes, screen.top, screen.bottom), SizeStep::push);
        EXPECT_EQ(screen.notes.widget().geometry().bottom(), screen.bottom.widget().geometry().bottom());
        EXPECT_EQ(push_pop_object_size(screen.notes, screen.top, screen.bottom), SizeStep::pop);
        EXPECT_EQ(screen.notes.widget().geometry(), own);

        // The escaped {TAB} arrives as five typed characters, while the line break leaves nothing
        // in the text.
        EXPECT_TRUE(sendkeys_to_object(literal_keystrokes("a{TAB}\n+"), &screen.bottom.widget()));
        EXPECT_FALSE(sendkeys_to_object("{NOSUCH}", &screen.bottom.widget()));
        EXPECT_EQ(user.text("Bottom"), "a{TAB}+");

        EXPECT_EQ(display_comp_form(&screen, 1, "Careful"), 0);
        EXPECT_EQ(user.status_colour(), Qt::yellow);
        EXPECT_EQ(screen.comp_code_form, 0);
    });
}

} // namespace
} // namespace tw::test
