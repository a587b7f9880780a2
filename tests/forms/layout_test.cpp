/*
 * Opens a sample screen at many sizes and checks that its controls, fonts, grid columns and
 * position scale together, stay readable and come back when it is opened again. The layout is kept
 * as one text under the key SAMPLE.rsz, so tests either write that text and look at the screen or
 * use the screen and look at the text. Its first part holds a version, the usable width of the
 * display, the factor, the top and the left; grid entries follow, separated by characters 0 and 1.
 * Below factor 1 the screen scrolls instead of shrinking its text. The last tests reach the same
 * layout code through scripts and tables.
 */
#include "core/interpreter.h"
#include "forms/form.h"
#include "forms/layout_dispatcher.h"
#include "forms/layout_manager.h"
#include "forms/layout_tables.h"
#include "forms/layout_value.h"
#include "platform/ui/screen_frame.h"
#include "support/program/program_folder.h"
#include "support/user.h"

namespace tw::test {
namespace {

using testing::ElementsAre;

Table sample_parts()
{
    Table parts = Table::cursor({column::text("part_no", 20), column::date("due"),
        column::number("price", 12, 4), column::flag("select")});
    // Added out of order, so that a sort by part number visibly moves rows.
    for (const char* number : {"MS35338-44", "AN960-416", "NAS1149", "MS21042L3"})
        parts.append({{"part_no", number}, {"due", QDate(2026, 3, 28)}, {"price", 1250.5_dec}});
    // The part number is the one column with a tag, which is what makes its header sortable.
    parts.add_tag({"part_no"});
    parts.go_top();
    return parts;
}

class FirmPage : public EditPage {
public:
    FirmPage() : EditPage("Firm")
    {
        const Form company{
            text_box("CAGE", setting("cage_x01")).upper_case().chars(8),
            text_box("Company Name", setting("coname_x01").or_default("Harbor Fastener Supply")),
            combo("Terms", setting("terms").or_default("Net 30")).choices({"Net 30", "1% 10"}),
            options("Upload via", {"FTP", "eMail"}).across(),
            check_box("Woman owned"),
        };
        place(Stack{Group{"Company", company}, edit_box("Notes"), save_and_undo()});
    }
};

// A screen of 620x380 with a page of fields and a page with a grid. The grid's path in stored
// layouts is FORM1.PAGEFRAME1.PAGE2.GRID1, because the listing is the second page.
class SampleScreen : public ManagedScreen {
public:
    SampleScreen() : ManagedScreen("sample", {"Sample", {620, 380}}) { place(pages); }

    Table parts = sample_parts();
    Grid list = grid("Parts",
        {
            GridColumn("Part", "part_no", 120),
            GridColumn("Due", "due", 60),
            GridColumn("Price", "price", 80).masked("###,###.##").with_header_colour({179, 255, 179}),
            GridColumn("S", "select", 15).editable(),
        });
    FirmPage firm;
    Page listing{"Listing", Stack{list, Line{stretch, button("Print", {})}}};
    // Refers to the two pages above, so it has to be declared after them.
    PageFrame pages = page_frame({&firm, &listing});

private:
    // The grid gets its table at opening, not while the screen is being built.
    void opened() override { list.show(parts); }
};

using ScreenLayout = ProgramFolder;

TEST_F(ScreenLayout, NothingIsClippedAtAnyFactorOrUnderADarkPalette)
{
    const QPalette usual = QApplication::palette();
    const struct {
        double factor;
        QSize window;
        bool is_dark = false;
    } cases[] = {{0.8, {1366, 700}}, {1, {1366, 700}}, {1.5, {1366, 700}}, {2.4, {1920, 1040}},
        {1, {1366, 700}, true}};
    for (const auto& [factor, window, is_dark] : cases) {
        User user(window);
        QApplication::setPalette(is_dark ? QPalette(QColor(58, 61, 66), QColor(45, 47, 51)) : usual);
        // Removes the layout that the case before has stored, so that each case opens at its
        // design size.
        putkey("SAMPLE.rsz", "");
        SampleScreen screen;
        const QString name = fmt("kit-%1%2", QString::number(factor), is_dark ? "-dark" : "");
        user.visit(screen, [&, factor = factor] {
            const int frame_height = screen.pages.widget().height();
            user.resize_screen(factor);
            EXPECT_NEAR(screen.size().width(), 620 * factor, 1);
            // Below its design size the text would be too small to read, so the screen scrolls instead.
            const double drawn = std::max(factor, 1.0);
            // At 0.8 the window is 496 wide while its content keeps the full 620.
            EXPECT_NEAR(screen.content_size().width(), 620 * drawn, 1);
            if (factor <= 1.5) {
                // The page frame grows in height by 88% of what the factor adds: 1.44 times at a
                // factor of 1.5. The case of 2.4 is left out of this check.
                EXPECT_NEAR(screen.pages.widget().height(), frame_height * (1 + (drawn - 1) * 0.88), 1);
            }
            // Five repeats make the text longer than the status line, which has to cope with it at
            // each size.
            screen.show_status(
                1, QString("A text that needs the second line of the status, and more. ").repeated(5));
            user.look(name + "-form");
            user.click("Listing");
            // Points are cut to whole numbers: 13.5 at 1.5 becomes 13, and 0.8 still gives 9.
            EXPECT_EQ(user.find("Print")->font().pointSize(), static_cast<int>(9 * drawn));
            user.look(name + "-grid");
        });
    }
    // The palette belongs to the whole application, so later tests would inherit the dark one.
    QApplication::setPalette(usual);
}

/// Every font of the screen, its grids' columns among them.
std::vector<int> font_sizes(SampleScreen& screen)
{
    std::vector<int> sizes;
    for (const QWidget* control : screen.widget().findChildren<QWidget*>()) {
        // Containers are skipped, since their fonts are not what the user reads.
        if (ui::kind_of(*control) == ui::Kind::control)
            sizes.push_back(control->font().pointSize());
    }
    // Columns are numbered from 1.
    for (int column = 1; column <= screen.list.column_count(); ++column)
        sizes.push_back(screen.list.column_layout(column).font_size);
    return sizes;
}

TEST_F(ScreenLayout, TextKeepsItsReadableSizeAndZoomingBackGivesEveryFontItsSize)
{
    User user;
    // Each factor gives its fonts a little more than whole points, which a step out and back must not lose.
    for (const char* factor : {"1.3334000", "1.5556000"}) {
        // 9 points times 1.3334 are 12.0006, and times 1.5556 are 14.0004. The slightest loss in a
        // step out and back would cut these to 11 and 13.
        putkey("SAMPLE.rsz", fmt("form_resize,1.1,0,%1,0,0", factor));
        SampleScreen screen;
        user.visit(screen, [&] {
            user.click("Listing");
            const std::vector<int> sizes = font_sizes(screen);
            EXPECT_EQ(sizes.front(), static_cast<int>(9 * QString(factor).toDouble())) << factor;
            for (const Qt::Key key : {Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Plus})
                user.press(key, Qt::ControlModifier);
            EXPECT_EQ(font_sizes(screen), sizes) << factor;

            // Far more steps than are needed to reach the design size, where zooming out has to
            // stop.
            for (int step = 0; step < 12; ++step)
                user.press(Qt::Key_Minus, Qt::ControlModifier);
            EXPECT_GE(screen.layout_manager().factor(), 1);
            EXPECT_THAT(font_sizes(screen), testing::Each(testing::Ge(9)));
            EXPECT_THAT(visual_faults(screen), testing::IsEmpty());
            user.click("Firm");
            EXPECT_THAT(visual_faults(screen), testing::IsEmpty());
        });
    }
}

TEST_F(ScreenLayout, AStepInThatTheWindowCutsShortLeadsBackToTheSameFonts)
{
    // Room for one whole step in and part of the next.
    User user({760, 900});
    SampleScreen screen;
    user.visit(screen, [&] {
        user.click("Listing");
        const std::vector<int> sizes = font_sizes(screen);
        // Two steps already exceed the room, and ten do so by far. As many steps out must still
        // end at exactly 1, whatever part of the steps in had an effect.
        for (const int steps : {2, 10}) {
            for (int step = 0; step < steps; ++step)
                user.press(Qt::Key_Plus, Qt::ControlModifier);
            EXPECT_LE(screen.size().width(), desk().inner_size().width());
            for (int step = 0; step < steps; ++step)
                user.press(Qt::Key_Minus, Qt::ControlModifier);
            EXPECT_EQ(screen.layout_manager().factor(), 1) << steps;
            EXPECT_EQ(font_sizes(screen), sizes) << steps;
        }
    });
}

TEST_F(ScreenLayout, AScreenTooLargeForTheDisplayScrollsRatherThanMakeItsTextSmaller)
{
    // Both sides are smaller than the design size of 620x380, so the factor has to fall to about
    // 520/620, or 0.84.
    User user({520, 300});
    SampleScreen screen;
    user.visit(screen, [&] {
        EXPECT_LT(screen.layout_manager().factor(), 0.9);
        // Its controls are laid out at the window's width; its height scrolls.
        EXPECT_EQ(
            screen.content_size().width(), desk().inner_size().width() - ui::ScreenFrame::border.width());
        EXPECT_LE(screen.size().width(), desk().inner_size().width());
        // The fonts stay at 9 points although the factor is below 1.
        EXPECT_THAT(font_sizes(screen), testing::Each(testing::Ge(9)));
        EXPECT_THAT(visual_faults(screen), testing::IsEmpty());
        user.click("Listing");
        EXPECT_THAT(font_sizes(screen), testing::Each(testing::Ge(9)));
        EXPECT_THAT(visual_faults(screen), testing::IsEmpty());
    });
}

TEST_F(ScreenLayout, ColumnsKeptOnALargerDisplayKeepRoomForTheirReadableText)
{
    User user({520, 300});
    // Kept at the design size on displays far wider than this one, whose factor would make text too small.
    for (const char* usable : {"3000", "2000", "1300"}) {
        // The separators are written as | and ; for reading and then turned into characters 0 and
        // 1. The column is stored with width 120, order 1 and a font of 9 points.
        putkey("SAMPLE.rsz",
            QString("form_resize,1.1,%1,1,0,0,1|1;FORM1.PAGEFRAME1.PAGE2.GRID1;COLUMN1;part_no;120;1;9.000;|")
                .arg(usable)
                .replace('|', QChar(0))
                .replace(';', QChar(1)));
        SampleScreen screen;
        user.visit(screen, [&] {
            user.click("Listing");
            // The width follows the factor at which text is drawn, not the ratio of the old
            // display to this one; otherwise the column would be too narrow for its 9 points.
            EXPECT_NEAR(screen.list.column_layout(1).width, 120 * screen.layout_manager().drawn_factor(), 1)
                << usable;
            EXPECT_EQ(screen.list.column_layout(1).font_size, 9) << usable;
            EXPECT_THAT(visual_faults(screen), testing::IsEmpty());
        });
    }
}

TEST_F(ScreenLayout, SizePositionAndColumnsComeBackAfterARestart)
{
    User user;
    QSize size;
    std::vector<int> widths;
    {
        // The block closes and destroys the screen, so its layout is stored before the restart.
        SampleScreen screen;
        user.visit(screen, [&] {
            user.click("Listing");
            user.widen_column("Part", -40);
            // Puts Price in front of Part, which is checked after the restart as order 1 of column
            // 3.
            user.drag_header("Price", "Part");
            const int before = screen.list.column_layout(1).width;
            user.resize_screen(1.2);
            EXPECT_NEAR(screen.list.column_layout(1).width, before * 1.2, 1);
            screen.move({30, 20});
            size = screen.size();
            for (int column = 1; column <= 4; ++column)
                widths.push_back(screen.list.column_layout(column).width);
        });
    }
    // The top is stored before the left, so a move to x 30 and y 20 gives ",20,30". The 1 after
    // them counts the grid entries.
    EXPECT_THAT(getkey("SAMPLE.rsz"), contains(",20,30,1"));
    ASSERT_TRUE(restart());

    SampleScreen screen;
    user.visit(screen, [&] {
        EXPECT_EQ(screen.size(), size);
        EXPECT_EQ(screen.position(), QPoint(30, 20));
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(screen.list.column_layout(column).width, widths[column - 1]);
        EXPECT_EQ(screen.list.column_layout(3).order, 1);

        // So small a size is refused and the screen keeps the one it had.
        user.resize_screen(0.3);
        EXPECT_EQ(screen.size(), size);
        screen.move({-60, 20});
    });
    // After the refused size and the move to x = -60, the text holds factor 1, top 0 and left 0,
    // so the next opening starts from the upper left corner at design size.
    EXPECT_THAT(getkey("SAMPLE.rsz"), contains(",1,0,0,,"));
}

TEST_F(ScreenLayout, TheOpeningFactorFollowsTheDisplay)
{
    // A screen of 600x400 has a usable width of 1,200 here.
    const struct {
        const char* stored;
        double factor, grid_factor;
        QPoint position;
    } cases[] = {
        {"", 1, 1, {0, 0}},
        {"form_resize,1.1,1200,1.5,10,20", 1.5, 1, {20, 10}},
        {"form_resize,1.1,1200,2.2,10,20", 2, 1, {20, 10}},
        {"form_resize,1.1,960,1.2,10,20", 1.5, 1.25, {1, 1}},
        {"form_resize,1.1,960,0,-1,-1", 1, 1, {1, 1}},
        {"form_resize,1.1,1200,1,10,1150", 1, 1, {1, 1}},
        {"form_resize,1.0,77,1.5,10,20", 1.5, 1, {20, 10}},
    };
    for (const auto& [stored, factor, grid_factor, position] : cases) {
        // A factor of 2.2 would need 1,320 and is cut to 1,200/600 = 2. A layout from a usable
        // width of 960 grows by 1,200/960 = 1.25, so 1.2 becomes 1.5, the grids get 1.25 and the
        // position starts again at 1,1. The same happens to a position too far right. With version
        // 1.0 the stored width of 77 is ignored.
        const OpeningLayout opening =
            get_form_resize_factor(LayoutValue::parse(stored), {600, 400}, {1300, 800});
        EXPECT_DOUBLE_EQ(opening.factor, factor) << stored;
        EXPECT_DOUBLE_EQ(opening.grid_factor, grid_factor) << stored;
        EXPECT_EQ(opening.position, position) << stored;
    }
}

TEST_F(ScreenLayout, OnlyGridLayoutsThatCountTheirEntriesFollowTheDisplay)
{
    const QString entry =
        QString("1;GRID;COLUMN1;part_no;100;1;9.000;|").replace('|', QChar(0)).replace(';', QChar(1));
    // The number before the first separator has to match the entries that follow. With 1 the width
    // grows from 100 to 125; with 2 it does not match the single entry, and the width stays.
    for (const auto& [count, width] : {std::pair{"1", 125}, {"2", 100}}) {
        GridLayouts grids(count + QString(QChar(0)) + entry);
        grids.adjust_for_resolution_change(1.25);
        EXPECT_EQ(grids.find("GRID")->columns.at(0).width, width) << count;
    }
}

TEST_F(ScreenLayout, AStoredColumnComesBackOnlyToTheColumnItWasStoredFrom)
{
    // Each case stores a width of 300 for the part column and 250 for the due column.
    const struct {
        const char* part_source;
        const char* between;
        bool part_comes_back, due_comes_back;
    } cases[] = {
        {"part_no", "", true, true},
        {"part", "", false, false}, // the column's source has been lengthened since
        {"vendor", "", true, true}, // an unrelated source still goes by the column's name
        {"part_no", "COLUMN9;x;90;3;9.000;", true, false}, // nothing after a column that the grid lacks
    };
    User user;
    // Opens the screen with the given layout and returns the widths of the part and due columns.
    const auto widths = [&](const QString& stored) {
        putkey("SAMPLE.rsz", stored);
        SampleScreen screen;
        std::pair<int, int> shown;
        user.visit(screen, [&] {
            user.click("Listing");
            shown = {screen.list.column_layout(1).width, screen.list.column_layout(2).width};
        });
        return shown;
    };
    // The widths without a stored layout, to which a column that does not come back must be equal.
    const auto [part_set_up, due_set_up] = widths("");
    for (const auto& [part_source, between, part_comes_back, due_comes_back] : cases) {
        const QString columns =
            fmt("COLUMN1;%1;300;1;9.000;%2COLUMN2;due;250;2;9.000;", part_source, between);
        // The grid's entry begins with its number of columns, so the extra COLUMN9 has to be
        // counted too.
        QString value = fmt("form_resize,1.1,0,1,0,0,1|%1;FORM1.PAGEFRAME1.PAGE2.GRID1;%2|",
            QString(between).isEmpty() ? 2 : 3, columns);
        const auto [part, due] = widths(value.replace('|', QChar(0)).replace(';', QChar(1)));
        EXPECT_EQ(part, part_comes_back ? 300 : part_set_up) << part_source << between;
        EXPECT_EQ(due, due_comes_back ? 250 : due_set_up) << part_source << between;
    }
}

TEST_F(ScreenLayout, NoStoredValuePutsAScreenOutOfReach)
{
    User user;
    const QString entry = "1|1;FORM1.PAGEFRAME1.PAGE2.GRID1;COLUMN1;part_no;";
    // Taken by value, because the separators are replaced in it. The values hold plain junk,
    // numbers too large for an integer, negative and tiny factors, a wrong count, and columns with
    // an impossible width, order or font.
    for (QString stored :
        QStringList{"junk", ",,1,99999999999999999999,5,5", ",,-4,-3,99999999999,-9", ",,0.0001,1,0,0,99|x|",
            ",,1000,1,0,0," + entry + "-7;999;99999999999;|", ",,0,1,0,0," + entry + "120;1;5.000;|"}) {
        putkey("SAMPLE.rsz", stored.replace('|', QChar(0)).replace(';', QChar(1)));
        SampleScreen screen;
        user.visit(screen, [&] {
            user.click("Listing");
            // The sum of both coordinates. The stored 5,5 is acceptable and gives exactly 10.
            EXPECT_LE(screen.position().manhattanLength(), 10);
            EXPECT_THAT(visual_faults(screen), testing::IsEmpty());
            EXPECT_GE(screen.list.column_layout(1).width, 8);
        });
    }
}

TEST_F(ScreenLayout, AHeaderSortsBothWaysAndKeepsTheCurrentRowOffTheEnds)
{
    User user;
    SampleScreen screen;
    user.visit(screen, [&] {
        user.click("Listing");
        user.double_click_header("Due");
        EXPECT_EQ(user.status(), "Column not sortable.");
        user.double_click_header("Part");
        EXPECT_EQ(user.status(), "");
        EXPECT_THAT(user.column("Part"), ElementsAre("AN960-416", "MS21042L3", "MS35338-44", "NAS1149"));
        // Rows count from 0. The first record, MS35338-44, was current before the sort and still
        // is, now as the third row.
        EXPECT_EQ(user.current_row("Part"), 2);
        // Makes AN960-416 current. Reversing the order would put it last, so the row next to it,
        // MS21042L3, becomes current instead.
        user.click_cell(0, "Part");
        user.press(Qt::Key_F6);
        EXPECT_EQ(user.column("Part").front(), "NAS1149");
        EXPECT_EQ(screen.parts.text("part_no"), "MS21042L3");

        EXPECT_EQ(form_resize_function("shrink", screen), 1);
        EXPECT_EQ(pub.pub_comp.text, "Unknown form_resize_function 'shrink'.");
    });
}

TEST_F(ScreenLayout, AScriptCanHaveTheScalingTraced)
{
    User user;
    Table trace = Table::cursor({column::text("objnam_ceg", 60), column::flag("colmsw_ceg")}, "trace");
    // The variable holds the alias of a table that is already open. Once it is set, scaling writes
    // its steps there.
    interpreter().run("pub_ceg_tab = 'trace'");
    SampleScreen screen;
    user.visit(screen, [&] { user.click("Listing"); });
    ASSERT_TRUE(trace.locate([](const Fields& row) { return row.flag("colmsw_ceg"); }));
    EXPECT_EQ(trace.text("objnam_ceg"), "FORM1.PAGEFRAME1.PAGE2.GRID1");
}

TEST_F(ScreenLayout, AStoredEntryCanBeRetrofittedThroughTables)
{
    // The user's column was stored at factor 2 and hence has a font of 18; the standard entry is
    // at design size and has one column more. The comma in "left(a,2)" would end a field of the
    // stored text, so it is written there as character 2.
    const GridEntry users{"FORM1.GRID1", {{"COLUMN1", "left(a,2)", 50, 2, 18}}};
    const GridEntry standard{"FORM1.GRID1", {{"COLUMN1", "left(a,2)", 30, 1, 9}, {"COLUMN2", "b", 40, 2, 9}}};
    const QString value =
        "form_resize,1.0,900,2,0,0,1" + QString(QChar(0)) + users.text().replace(',', QChar(2)) + QChar(0);
    putkey("OLD.rsz", value);

    Table parts =
        ssymbol_view_to_ch2_tab(pub.pub_inf_tab, "upd_count", "info_type", "ssmemo_q01", "info_value");
    // The grid's entry is in the second row of the split text.
    ASSERT_TRUE(parts.skip());
    const QString entry =
        ch3_to_prmrsz(ch3_retrofit(ch2_row_to_ch3_tab(parts), columns_to_table(standard, "ch3")), parts);
    // The user's own column is kept as it is. The missing COLUMN2 is added from the standard and
    // brought to the stored factor, so its width goes from 40 to 80 and its font from 9 to 18.
    EXPECT_EQ(entry, (GridEntry{"FORM1.GRID1", {users.columns[0], {"COLUMN2", "b", 80, 2, 18}}}.text()));
    // The new entry takes the place of the old one in the full text, ready to be stored.
    EXPECT_THAT(prmrsz_grid_to_ss_value(value, entry, users.text()), contains("COLUMN2"));
}

} // namespace
} // namespace tw::test
