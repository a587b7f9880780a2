#include "intake/screens/notice_list_screen.h"
#include "support/program/program_screens.h"
#include "support/program/sample_notices.h"

namespace tw::test {
namespace {

/// Each screen of the menu, and the viewer, over the notice list and on each of its pages, as small displays
/// show them and after many Ctrl+Minus: nothing of the notice list looks as if it belonged to the screen, no
/// text is too small to read, and whatever does not fit can be scrolled to.
class EveryScreen : public ProgramScreens, public testing::WithParamInterface<QSize> {
protected:
    EveryScreen() : ProgramScreens(GetParam())
    {
        import_sample_notice();
        // The bid board is not asked: the Internet page shows the agency's own text.
        pub.pub_dla_consent_flag = true;
    }

    void look_at_every_page(const QString& name)
    {
        ui::Screen& screen = user.screen();
        const auto look = [&](const QString& where) {
            for (const QString& fault : visual_faults(screen))
                faults << name + ", " + where + ": " + fault;
        };
        look("as it opens");
        for (ui::PageFrame pages : ui::frames_of(screen)) {
            for (int number = 1; number <= pages.page_count(); ++number) {
                const ui::Page& page = pages.page(number);
                if (page.is_enabled() && page.caption() != "Internet") {
                    // The viewer's quote page starts the quote wizard.
                    if (page.caption() == "Quote")
                        user.expect_screen("Quoting", [&] { look_at_every_page("the quote wizard"); });
                    pages.show_page(number);
                    user.settle();
                    look(page.caption());
                }
            }
        }
        for (int step = 0; step < 10; ++step)
            user.press(Qt::Key_Minus, Qt::ControlModifier);
        look("after Ctrl+Minus");
        screen.close();
    }

    QStringList faults;
};

TEST_P(EveryScreen, LetsNothingBelowShowAsItsOwnAndDrawsNoTextTooSmallToRead)
{
    const struct {
        const char* entry;
        bool is_modal;
    } entries[] = {{"Company SetUp", true}, {"Maintenance", true}, {"Diagnostics", true},
        {"Solicitation Query", false}, {"Tarnwick Library", true}, {"Quote Files", true},
        {"Quotation History", false}, {"Older Quote Wizard", true}, {"Contracts Manager", true},
        {"Terms of Payment", false}, {"Contracts Setup", true}};
    user.expect_screen("Tarnwick Solicitation Notices", [&] {
        ui::Screen& notices = user.screen();
        for (const auto& [entry, is_modal] : entries) {
            // With no quote, the quote files say so, and open no screen.
            const bool opens = QString(entry) != "Quote Files";
            if (!opens)
                dialogs.expect("Quote database is empty.");
            if (is_modal && opens)
                user.expect_screen({}, [&, entry = entry] { look_at_every_page(entry); });
            user.choose_menu(entry);
            if (!is_modal)
                look_at_every_page(entry);
        }
        user.expect_screen("Tarnwick solicitation no", [&] { look_at_every_page("the viewer"); });
        user.click("View Notice");
        notices.close();
    });
    NoticeListScreen(" ").run_modal();
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Displays, EveryScreen, testing::Values(QSize(1366, 700), QSize(1024, 700)),
    [](const auto& test) { return fmt("Width%1", test.param.width()).toStdString(); });

} // namespace
} // namespace tw::test
